#pragma once

#include <cmath>

#include <Tolvar/Coordinates.h>
#include <Tolvar/Export.h>
#include <Tolvar/IntPoints.h>
#include <Tolvar/Tolerances.h>
#include <Tolvar/Vectors.h>

class KxGePoint2d;
class KxGePoint3d;

namespace Tolvar {

/// A place in the plane. Its length, and its dot product `%`, are those of the vector from the origin.
class TOLVAR_API Point2d : public Coordinates2d<Point2d, KxGePoint2d> {
public:
  using Coordinates2d::Coordinates2d;
  Point2d(const KxGePoint2d& point) : Point2d(cast(point)) {}

  constexpr Point2d operator-() const { return {-x, -y}; }
  constexpr Point2d operator+(const Point2d& p) const { return {x + p.x, y + p.y}; }
  constexpr Point2d operator+(const Vector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2d operator-(const Point2d& p) const { return {x - p.x, y - p.y}; }
  constexpr Point2d operator-(const Vector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr double operator%(const Vector2d& v) const { return toVector2d() % v; }
  constexpr void operator+=(const Point2d& p) { *this = *this + p; }
  constexpr void operator+=(const Vector2d& v) { *this = *this + v; }
  constexpr void operator-=(const Point2d& p) { *this -= p.toVector2d(); }
  constexpr void operator-=(const Vector2d& v) { *this = *this - v; }

  /// The tolerance is a squared distance.
  constexpr bool isEqual(const Point2d& other, double tolSqrd = gEpsAbsSqrd) const {
    return tolSqrd >= distSqrd(other);
  }
  bool isValid() const { return std::abs(x) < kMaxReal && std::abs(y) < kMaxReal; }

  constexpr Vector2d toVector2d() const { return {x, y}; }
};

/// A place in space. Its length, and its dot product `%`, are those of the vector from the origin.
class TOLVAR_API Point3d : public Coordinates3d<Point3d, KxGePoint3d> {
public:
  static const Point3d kNull;  ///< the origin

  using Coordinates3d::Coordinates3d;
  Point3d(const KxGePoint3d& point) : Point3d(cast(point)) {}
  constexpr explicit Point3d(const Point2d& p) : Point3d(p.x, p.y, 0) {}
  constexpr explicit Point3d(const IntPoint3d& p) : Point3d(p.x, p.y, p.z) {}

  using Coordinates3d::operator*=;
  constexpr Point3d operator-() const { return {-x, -y, -z}; }
  constexpr Point3d operator+(const Point3d& p) const { return {x + p.x, y + p.y, z + p.z}; }
  constexpr Point3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3d operator-(const Point3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  constexpr Point3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr double operator%(const Vector3d& v) const { return toVector3d() % v; }
  constexpr void operator+=(const Point3d& p) { *this = *this + p; }
  constexpr void operator+=(const Vector3d& v) { *this = *this + v; }
  constexpr void operator-=(const Point3d& p) { *this -= p.toVector3d(); }
  constexpr void operator-=(const Vector3d& v) { *this = *this - v; }
  void operator*=(const Transf3d& transform);

  /// A transformed copy.
  Point3d project(const Transf3d& transform) const;

  /// The tolerance is a squared distance.
  constexpr bool isEqual(const Point3d& other, double tolSqrd = gEpsAbsSqrd) const {
    return tolSqrd >= distSqrd(other);
  }
  bool isValid() const { return toPoint2d().isValid() && std::abs(z) < kMaxReal; }
  /// True if this point lies on the segment from `a` to `b`, within the host's global tolerance.
  bool isBetween(const Point3d& a, const Point3d& b) const;

  constexpr Vector3d toVector3d() const { return {x, y, z}; }
  constexpr Point2d toPoint2d() const { return {x, y}; }
  constexpr Point2d toPoint2d(int firstAxis, int secondAxis) const { return {(*this)[firstAxis], (*this)[secondAxis]}; }
  /// (y, z) without axis 0, (z, x) without axis 1, otherwise (x, y).
  constexpr Point2d toPoint2d(int droppedAxis) const { return without<Point2d>(droppedAxis); }
};

}  // namespace Tolvar
