/*
 * Binds the contour interface to a vertex store chosen at compile time, and derives a light and a
 * cached contour from that one template. Reads and edits pass straight to the store, while the
 * longer walks are compiled once in the source file. Functions marked `final` behave alike for
 * both stores; those left at `override` are the ones that the cached contour redefines.
 */
#pragma once

#include <memory>
#include <span>

#include "Tessmark/profile2d/contours/CachedContour2DImplData.h"
#include "Tessmark/profile2d/contours/SimpleContour2DImplData.h"

namespace Tolvar {

/// A contour over a vertex store. It holds the walks that run over the store's own segment views.
template <class Data>
class TContour2DImpl : public IContour2D {
public:
  ImplType implType() const final { return Data::kImplType; }
  std::span<const ContourVertex> vertices() const final { return data_.vertices(); }
  bool isClosed() const final { return data_.isClosed(); }
  void setClosed(bool closed) final { data_.setClosed(closed); }
  void reserveVertices(int count) final;
  SegmentTag& tagAtForWrite(int index) final;
  Status2D getSeg(int index, IBulgeSeg2D& out) const final;
  // Built anew from the store's view and returned by value. The index is not checked here, unlike
  // in `getSeg`.
  CachedSeg2D segmentAt(int index) const final { return CachedSeg2D(data_.segmentAt(index)); }

  // The start of the segment one past the last is the total: for lengths 4 and 6 the starts are 0,
  // 4 and 10.
  double length() const final { return data_.runStart(data_.segCount()); }
  Status2D paramToLength(double param, double& length) const override;
  Status2D lengthToParam(double length, double& param) const override;

  Status2D getExtents(KxGeExtents2d& box) const override;
  double area() const override;
  bool isConvex() const override;
  bool isOn(const KxGePoint2d& point, double* param, const KxGeTol& tol) const final;
  double closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const final;
  bool contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const override;

protected:
  // Read access for derived classes; `data_` itself is private, so they change vertices through
  // the interface.
  const Data& data() const { return data_; }

private:
  // These edits are private here and are reached as virtual calls through the interface.
  void assignVertices(std::span<const ContourVertex> vertices) final { data_.assignVertices(vertices); }
  void insertVertices(int index, std::span<const ContourVertex> vertices) final {
    data_.insertVertices(index, vertices);
  }
  void removeVertices(int index, int count) final { data_.removeVertices(index, count); }
  void replaceVertex(int index, const ContourVertex& vertex) final { data_.replaceVertex(index, vertex); }

  Data data_;
};

// Keeps including files from instantiating the template themselves. Another store needs a line
// here and a matching one in the source file.
extern template class TContour2DImpl<SimpleContour2DImplData>;
extern template class TContour2DImpl<CachedContour2DImplData>;

/// The light contour. A new one is empty and open.
class SimpleContour2DImpl final : public TContour2DImpl<SimpleContour2DImplData> {
public:
  std::unique_ptr<IContour2D> clone() const override;
};

/// The cached contour, for one that is asked far more often than it is changed. A new one is empty and open.
class CachedContour2DImpl final : public TContour2DImpl<CachedContour2DImplData> {
public:
  std::unique_ptr<IContour2D> clone() const override;
  Status2D paramToLength(double param, double& length) const override;
  Status2D lengthToParam(double length, double& param) const override;
  Status2D getExtents(KxGeExtents2d& box) const override;
  double area() const override;
  bool isConvex() const override;
  bool contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const override;

private:
  const KxGeExtents2d& extents() const;
};

}  // namespace Tolvar
