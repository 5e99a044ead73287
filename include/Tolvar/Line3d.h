#pragma once

#include <Tolvar/Export.h>
#include <Tolvar/Points.h>
#include <Tolvar/Vectors.h>

namespace Tolvar {

/// An infinite line. Its direction may have any length.
class TOLVAR_API Line3d {
public:
  static const Line3d kNull, kXAxis, kYAxis, kZAxis;

  Point3d point;
  Vector3d direction;

  constexpr Line3d() = default;
  constexpr Line3d(const Point3d& through, const Vector3d& along) : point(through), direction(along) {}
  constexpr Line3d(const Point3d& from, const Point3d& to) : point(from), direction(to - from) {}

  constexpr bool isValid() const { return direction.lengthSqrd() > gEpsNorSqrd; }
  /// True for the same point and the same direction, of the same length.
  constexpr bool isEqual(const Line3d& other) const {
    return point.isEqual(other.point) && direction.isEqual(other.direction);
  }
  /// True if both lines hold the same points and, if `sameDirection` is set, run the same way.
  bool isCoincident(const Line3d& other, bool sameDirection) const;

  double dist(const Point3d& p) const;
  /// The point of the line that is closest to `p`.
  Point3d project(const Point3d& p) const;
  /// Sets `meeting` and returns true if the lines meet in one point.
  bool intersect(const Line3d& other, Point3d& meeting) const;

  void operator*=(const Transf3d& transform);
};

/// Where two infinite lines of the plane meet. If they do not, `found` is false and the result is (0, 0).
TOLVAR_API Point2d intersect(const Point2d& p1, const Vector2d& d1, const Point2d& p2, const Vector2d& d2, bool& found);

/// True if the segment from `a1` to `a2` meets the segment from `b1` to `b2` in one point.
TOLVAR_API bool doIntersect(const Point2d& a1, const Point2d& a2, const Point2d& b1, const Point2d& b2);

}  // namespace Tolvar
