#pragma once

#include <Tolvar/Export.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Points.h>
#include <Tolvar/Vectors.h>

namespace Tolvar {

/// A circle in space. The normal may have any length, and the radius may be negative.
class TOLVAR_API Circle3d {
public:
  Point3d centre;
  Vector3d normal;
  double radius = 0;

  constexpr Circle3d() = default;
  constexpr Circle3d(const Line3d& axis, double size) : centre(axis.point), normal(axis.direction), radius(size) {}
  /// The circle through two points whose centre, seen from the tip of the normal, lies left or right of the chord from
  /// `p1` to `p2`. It is not valid if the points coincide or the radius is too small for them.
  Circle3d(const Point3d& p1, const Point3d& p2, const Vector3d& planeNormal, double size, bool leftCentre);
  /// Inert: the result is not valid.
  constexpr Circle3d(const Point3d&, const Point3d&, const Point3d&, double) {}

  constexpr bool isValid() const { return radius != 0 && normal.lengthSqrd() > gEpsNorSqrd; }
  /// Circles with opposite normals are not equal.
  bool isEqual(const Circle3d& other) const;

  /// The direction of the tangent at a point of the circle.
  Vector3d tangentAt(const Point3d& p) const;

  /// Divides the circle into `count` equal parts, at most 128. Writes `start`, the divisions that lie on the
  /// counter-clockwise arc from `start` to `end` (last first unless `ascending`), and `end`; returns how many points
  /// that is. `points` has room for `count + 2`. Below 4, raises `eApproximationMustBeAtLeastFour` and returns 0.
  int tessellate(int count, bool ascending, const Point3d& start, const Point3d& end, Point3d* points) const;

  void operator*=(const Transf3d& transform);
};

/// The bulges of the two arcs of this radius from `p1` to `p2`, the greater first; both have the sign of the radius.
/// A bulge is the tangent of a quarter of the arc's angle. False if the points coincide or the radius is too small.
TOLVAR_API bool radiusToBulges(const Point3d& p1, const Point3d& p2, double radius, double& bulge1, double& bulge2);

/// Of those two, the one whose centre lies left or right of the chord.
TOLVAR_API bool radiusToBulge(const Point3d& p1, const Point3d& p2, double radius, bool leftCentre, double& bulge);

/// Of those two, the one whose arc has the circle's centre.
TOLVAR_API bool circleToBulge(const Point3d& p1, const Point3d& p2, const Circle3d& circle, double& bulge);

}  // namespace Tolvar
