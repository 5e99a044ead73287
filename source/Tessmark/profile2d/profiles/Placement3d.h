#pragma once

#include "Tessmark/profile2d/segments/Status2D.h"
#include "platform/kxbase/KxGeMatrix2d.h"
#include "platform/kxbase/KxGeMatrix3d.h"
#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {

/// The coordinate system of a plane in space: the local point (x, y) is the image of (x, y, 0). It keeps its matrix
/// together with the inverse. A new one is the identity, and so is one whose constructor's arguments are refused.
class Placement3d {
public:
  Placement3d() = default;
  explicit Placement3d(const KxGeMatrix3d& matrix) { setMatrix(matrix); }
  /// Local coordinates are the plane's parameters.
  explicit Placement3d(const KxGePlanarEnt& plane) : Placement3d(plane.uAxis(), plane.vAxis(), plane.pointOnPlane()) {}
  Placement3d(const KxGeVector3d& xAxis, const KxGeVector3d& yAxis, const KxGePoint3d& origin) {
    setFromAxes(xAxis, yAxis, origin);
  }

  /// These three refuse a nearly singular matrix with `kSingularMatrix`, and then change nothing.
  Status2D setMatrix(const KxGeMatrix3d& matrix);
  /// The two axes keep their lengths; the third is their unit normal.
  Status2D setFromAxes(const KxGeVector3d& xAxis, const KxGeVector3d& yAxis, const KxGePoint3d& origin);
  Status2D transformBy(const KxGeMatrix3d& transform) { return setMatrix(transform * matrix_); }
  void swap(Placement3d& other) noexcept;

  /// Local to world.
  const KxGeMatrix3d& matrix() const { return matrix_; }
  const KxGeMatrix3d& inverseMatrix() const { return inverse_; }
  /// The plane through the origin whose normal is the z axis.
  KxGePlane& plane(KxGePlane& out) const { return out.set(matrix_.origin(), matrix_.axis(2)); }

  KxGePoint3d& toWorldPoint(const KxGePoint2d& point, KxGePoint3d& out) const {
    return out = matrix_ * KxGePoint3d(point.x, point.y, 0);
  }
  KxGeVector3d& toWorldVector(const KxGeVector2d& vector, KxGeVector3d& out) const {
    return out = matrix_ * KxGeVector3d(vector.x, vector.y, 0);
  }
  /// These two project what leaves the plane, and say so with `kOffPlane`.
  Status2D toLocalPoint(const KxGePoint3d& point, KxGePoint2d& out) const;
  Status2D toLocalVector(const KxGeVector3d& vector, KxGeVector2d& out) const;

  /// Whether both lie in one plane, facing either way. If so, `thisToOther` takes this placement's local points to
  /// those of `common`, which is the matrix of `other` or one equal to it. If not, they are the identity and this
  /// placement's matrix.
  bool isSamePlane(const Placement3d& other, KxGeMatrix3d& common, KxGeMatrix2d& thisToOther) const;

private:
  KxGeMatrix3d matrix_;
  KxGeMatrix3d inverse_;
};

}  // namespace Tolvar
