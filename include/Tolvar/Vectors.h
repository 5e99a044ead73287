#pragma once

#include <Tolvar/Coordinates.h>
#include <Tolvar/Export.h>
#include <Tolvar/IntPoints.h>
#include <Tolvar/Tolerances.h>

class KxGeVector2d;
class KxGeVector3d;

namespace Tolvar {

class Transf3d;

/// A direction and length in the plane. `%` is the dot product.
class TOLVAR_API Vector2d : public Coordinates2d<Vector2d, KxGeVector2d> {
public:
  static const Vector2d kNull, kXDir, kYDir;

  using Coordinates2d::Coordinates2d;
  Vector2d(const KxGeVector2d& vector) : Vector2d(cast(vector)) {}

  constexpr Vector2d operator-() const { return {-x, -y}; }
  constexpr Vector2d operator+(const Vector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2d operator-(const Vector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr double operator%(const Vector2d& v) const { return x * v.x + y * v.y; }
  constexpr void operator+=(const Vector2d& v) { *this = *this + v; }
  constexpr void operator-=(const Vector2d& v) { *this = *this - v; }

  /// The tolerance of these two is a squared length.
  constexpr bool isEqual(const Vector2d& other, double tolSqrd = gEpsNorSqrd) const {
    return tolSqrd >= distSqrd(other);
  }
  constexpr bool isNull(double tolSqrd = gEpsNorSqrd) const { return tolSqrd >= lengthSqrd(); }
  constexpr bool isExactNull() const { return x == 0 && y == 0; }

  /// Within the host's global tolerance.
  bool isParallel(const Vector2d& other) const;
  bool isPerpend(const Vector2d& other) const;

  /// This vector turned a quarter to the left.
  constexpr Vector2d perpend() const { return {-y, x}; }
  /// A unit copy; the null vector if the length is at most `kEpsZero`.
  Vector2d normalize() const;
  /// The angle between the two, from 0 to pi.
  double angle(const Vector2d& other) const;
};

/// A direction and length in space. `%` is the dot product, and `*` of two vectors the cross product.
class TOLVAR_API Vector3d : public Coordinates3d<Vector3d, KxGeVector3d> {
public:
  static const Vector3d kNull, kXDir, kYDir, kZDir;

  using Coordinates3d::Coordinates3d;
  Vector3d(const KxGeVector3d& vector) : Vector3d(cast(vector)) {}
  constexpr explicit Vector3d(const Vector2d& v) : Vector3d(v.x, v.y, 0) {}
  constexpr explicit Vector3d(const IntVector3d& v) : Vector3d(v.x, v.y, v.z) {}

  /// Each coordinate is drawn from 0 to 1.
  static Vector3d random();

  using Coordinates3d::operator*;
  using Coordinates3d::operator*=;
  constexpr Vector3d operator-() const { return {-x, -y, -z}; }
  constexpr Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr double operator%(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vector3d operator*(const Vector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  constexpr void operator+=(const Vector3d& v) { *this = *this + v; }
  constexpr void operator-=(const Vector3d& v) { *this = *this - v; }
  /// Applies the linear part.
  void operator*=(const Transf3d& transform);

  /// The tolerance of these two is a squared length.
  constexpr bool isEqual(const Vector3d& other, double tolSqrd = gEpsNorSqrd) const {
    return tolSqrd >= distSqrd(other);
  }
  constexpr bool isNull(double tolSqrd = gEpsNorSqrd) const { return tolSqrd >= lengthSqrd(); }
  constexpr bool isExactNull() const { return x == 0 && y == 0 && z == 0; }

  /// The tolerance of these three is not squared. `isParallelNorm` rejects opposite directions.
  bool isParallel(const Vector3d& other, double tol = gEpsNor) const;
  bool isParallelNorm(const Vector3d& other, double tol = gEpsNor) const;
  bool isPerpend(const Vector3d& other, double tol = gEpsNor) const;

  /// Some vector perpendicular to this one.
  Vector3d perpend() const;
  /// A unit copy. The null vector stays null.
  Vector3d normalize() const;
  /// The angle between the two, from 0 to pi.
  double angle(const Vector3d& other) const;

  /// A view of x and y, in place.
  const Vector2d& toVector2d() const { return reinterpret_cast<const Vector2d&>(*this); }
  constexpr Vector2d toVector2d(int firstAxis, int secondAxis) const {
    return {(*this)[firstAxis], (*this)[secondAxis]};
  }
  /// (y, z) without axis 0, (z, x) without axis 1, otherwise (x, y).
  constexpr Vector2d toVector2d(int droppedAxis) const { return without<Vector2d>(droppedAxis); }

  /// Inert: the outputs stay as they are, and the dominant direction is 0.
  void orthoPlane(int&, int&) const {}
  void orthoPlane(int&, int&, int&) const {}
  int dominantDirection() const { return 0; }
};

}  // namespace Tolvar
