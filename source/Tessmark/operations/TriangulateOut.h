#pragma once

#include <array>

#include <Tolvar/Callbacks.h>
#include <Tolvar/Face.h>

#include "Tessmark/ACIS/TMAcisDisplay.h"
#include "Tessmark/operations/FaceTiling.h"
#include "platform/kxbase/KxArray.h"

namespace Tolvar {

/// Receives the polygons of a mesh. Flag k says whether the side from point k onwards is part of the face's boundary.
class TriangulateCallback {
public:
  virtual void outputPolygon(const KxArray<KxGePoint3d>& points, const KxArray<bool>& visible) = 0;

protected:
  ~TriangulateCallback() = default;
};

/// Splits faces into triangles for a client. Simple faces are cut into fans, and all others go to the kernel's mesher.
/// Every piece reaches the client in the same four scratch edges.
class TriangulateOut : public TriangulateCallback, public MeshTriangleSink {
public:
  explicit TriangulateOut(OutputTriangleCallback& callback) : TriangulateOut(callback, false) {}
  TriangulateOut(const TriangulateOut&) = delete;
  TriangulateOut& operator=(const TriangulateOut&) = delete;
  virtual ~TriangulateOut() = default;

  /// A face that nothing can split gives no pieces.
  void processFace(const Face& face);

  void outputTriangle(const KxGePoint3d& p0, const KxGePoint3d& p1, const KxGePoint3d& p2, bool visible01,
                      bool visible12, bool visible20) override;
  /// Passes on triangles only.
  void outputPolygon(const KxArray<KxGePoint3d>& points, const KxArray<bool>& visible) override;

protected:
  TriangulateOut(OutputTriangleCallback& callback, bool joinTriangles);

private:
  static constexpr int kMostCorners = 4;

  bool triangulateOneLoopFace(const Face& face);
  bool triangulateTwoLoopFace(const Face& face);
  void triangulateWithAcis(const Face& face);
  void outputTiling();
  void setCorner(int index, const KxGePoint3d& point, bool sideIsVisible);
  void outputCorners(int count);

  OutputTriangleCallback& callback_;
  std::array<Vertex, kMostCorners> vertices_;
  std::array<Edge, kMostCorners> edges_;
  KxArray<KxGePoint3d> outline_, hole_;
  FaceTiling tiling_;
};

/// Gives convex quadrilaterals where the fans allow. The mesher's faces still arrive as triangles.
class QuadrilateralOut final : public TriangulateOut {
public:
  explicit QuadrilateralOut(OutputTriangleCallback& callback) : TriangulateOut(callback, true) {}
};

}  // namespace Tolvar
