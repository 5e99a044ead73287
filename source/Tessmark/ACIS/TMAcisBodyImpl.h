#pragma once

#include <memory>
#include <vector>

#include "Tessmark/ACIS/TMAcisMeshManager.h"
#include "platform/kernel/model/Body.h"
#include "platform/kxbase/KxGePoint3d.h"

namespace Tolvar {

/// A visible segment, in model coordinates.
struct CachedPolyline {
  KxGePoint3d start;
  KxGePoint3d end;
};

/// The record behind an `AcisBody`: a kernel body, its hidden lines for one view direction, and its mesh.
class AcisBodyImpl {
public:
  explicit AcisBodyImpl(std::unique_ptr<BODY> body) : body_(std::move(body)) {}
  ~AcisBodyImpl();

  BODY* body() const { return body_.get(); }
  std::unique_ptr<BODY> detachBody();

  /// Whether there are polylines, and they were computed for this direction.
  bool isCacheValid(const KxGeVector3d& direction) const { return direction == viewDirection_ && !polylines_.empty(); }
  /// Drops the polylines of the earlier direction.
  void setViewDirection(const KxGeVector3d& direction);
  void addCachedPolyline(const CachedPolyline& polyline) { polylines_.push_back(polyline); }
  const std::vector<CachedPolyline>& cachedPolylines() const { return polylines_; }

  const mesh_manager* mesh() const { return mesh_.get(); }
  void setMesh(std::unique_ptr<mesh_manager> mesh) { mesh_ = std::move(mesh); }

  /// To be called whenever the kernel body has changed.
  void resetCache(bool keepMesh);

private:
  std::unique_ptr<BODY> body_;
  KxGeVector3d viewDirection_;
  std::vector<CachedPolyline> polylines_;
  std::unique_ptr<mesh_manager> mesh_;
};

}  // namespace Tolvar
