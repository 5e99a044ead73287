#pragma once

#include <utility>

#include "Tessmark/profile2d/contours/Contour2D.h"
#include "Tessmark/profile2d/profiles/Placement3d.h"

namespace Tolvar {

/// A contour in a plane in space. The constructors take the placement as those of `Placement3d` do.
struct PlacedContour2D {
  Contour2D contour;
  Placement3d placement;

  PlacedContour2D() = default;
  PlacedContour2D(Contour2D source, const KxGeMatrix3d& matrix) : contour(std::move(source)), placement(matrix) {}
  PlacedContour2D(Contour2D source, const KxGeVector3d& xAxis, const KxGeVector3d& yAxis)
      : contour(std::move(source)), placement(xAxis, yAxis, KxGePoint3d::kOrigin) {}
  explicit PlacedContour2D(const KxGePlanarEnt& plane) : placement(plane) {}
  PlacedContour2D(const KxGeVector3d& xAxis, const KxGeVector3d& yAxis, const KxGePoint3d& origin)
      : placement(xAxis, yAxis, origin) {}

  /// The contour's answers in world coordinates. On failure a point is the world's origin and a tangent is zero.
  Status2D pointAt(int index, KxGePoint3d& out) const;
  Status2D evalPoint(double param, KxGePoint3d& out) const;
  Status2D evalTangent(double param, KxGeVector3d& out) const;

  /// Moves the contour within its plane.
  Status2D transformContourBy(const KxGeMatrix2d& matrix);
  /// Moves the plane, and leaves the local coordinates alone.
  Status2D transformBy(const KxGeMatrix3d& transform) { return placement.transformBy(transform); }
};

}  // namespace Tolvar
