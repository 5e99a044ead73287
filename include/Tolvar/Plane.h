#pragma once

#include <cmath>

#include <Tolvar/Export.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Points.h>
#include <Tolvar/Vectors.h>

namespace Tolvar {

/// The points p with `p % normal + d == 0`. A constructor that computes the plane gives it a unit normal; where there
/// is no plane the normal is null, and the plane is not valid.
class TOLVAR_API Plane {
public:
  Vector3d normal;
  double d = 0;

  constexpr Plane() = default;
  /// Stores both as they are.
  constexpr Plane(const Vector3d& unitNormal, double offset) : normal(unitNormal), d(offset) {}
  Plane(const Point3d& point, const Vector3d& anyNormal);
  /// The normal is the side from which the points run counter-clockwise.
  Plane(const Point3d& p1, const Point3d& p2, const Point3d& p3);
  /// The normal is along `u * v`.
  Plane(const Point3d& origin, const Vector3d& u, const Vector3d& v);
  /// The plane that holds all the points. In the other two forms the last argument is ignored.
  Plane(const Point3d points[], int count);
  Plane(const Point3d points[], int count, const Vector3d&) : Plane(points, count) {}
  static Plane fromPoints(const Point3d points[], int count, bool) { return {points, count}; }

  /// The same plane, facing the other way.
  constexpr Plane operator-() const { return {-normal, -d}; }

  /// True if the normal is a unit vector.
  bool isValid() const { return std::abs(normal.length() - 1) < gEpsNor; }
  /// Opposite planes are not equal.
  constexpr bool isEqual(const Plane& other) const {
    return normal.isEqual(other.normal) && isZeroWithTol(d - other.d, gEpsAbs);
  }

  /// The signed distance, positive on the side of the normal.
  constexpr double dist(const Point3d& p) const { return p % normal + d; }

  constexpr Point3d project(const Point3d& p) const { return p - normal * dist(p); }
  constexpr Vector3d project(const Vector3d& v) const { return v - normal * (v % normal); }
  constexpr Line3d project(const Line3d& line) const { return {project(line.point), project(line.direction)}; }

  /// The intersection; `Line3d::kNull` or `Point3d::kNull` if the operands are parallel.
  Line3d operator*(const Plane& other) const;
  Point3d operator*(const Line3d& line) const;

  /// Inert: the outputs stay as they are.
  void orthoPlane(int&, int&) const {}
  void orthoPlane(int&, int&, int&) const {}
};

/// True if the points lie in one plane, within the host's global tolerance.
TOLVAR_API bool areCoplanar(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& p4);

}  // namespace Tolvar
