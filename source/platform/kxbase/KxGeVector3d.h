#pragma once

#include <cmath>

#include "platform/kxbase/KxGeTol.h"

class KxGeMatrix3d;

class KxGeVector3d {
public:
  double x = 0, y = 0, z = 0;

  static const KxGeVector3d kIdentity;  ///< the zero vector
  static const KxGeVector3d kXAxis, kYAxis, kZAxis;

  constexpr KxGeVector3d() = default;
  constexpr KxGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

  constexpr KxGeVector3d operator+(const KxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr KxGeVector3d operator-(const KxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr KxGeVector3d operator-() const { return {-x, -y, -z}; }
  constexpr KxGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr KxGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr KxGeVector3d& operator+=(const KxGeVector3d& v) { return *this = *this + v; }
  constexpr KxGeVector3d& operator-=(const KxGeVector3d& v) { return *this = *this - v; }
  constexpr KxGeVector3d& operator*=(double factor) { return *this = *this * factor; }
  friend constexpr KxGeVector3d operator*(double factor, const KxGeVector3d& v) { return v * factor; }

  constexpr double dotProduct(const KxGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr KxGeVector3d crossProduct(const KxGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  constexpr double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }

  /// A unit copy. A vector of zero length comes back as it is.
  KxGeVector3d normal(const KxGeTol& tol = KxGeContext::gTol) const {
    return isZeroLength(tol) ? *this : *this / length();
  }
  KxGeVector3d& normalize(const KxGeTol& tol = KxGeContext::gTol) { return *this = normal(tol); }
  /// A unit vector perpendicular to this one: the x axis of the arbitrary-axis rule. Zero for a zero vector.
  KxGeVector3d perpVector() const;
  /// Turns counter-clockwise about `axis`.
  KxGeVector3d& rotateBy(double angle, const KxGeVector3d& axis);
  /// Applies the linear part of the matrix.
  KxGeVector3d& transformBy(const KxGeMatrix3d& matrix);

  /// The angle between the two vectors, in [0, pi].
  double angleTo(const KxGeVector3d& v) const;
  /// The angle from this vector to `v`, counter-clockwise about `reference`, in [0, 2 pi).
  double angleTo(const KxGeVector3d& v, const KxGeVector3d& reference) const;

  constexpr bool isZeroLength(const KxGeTol& tol = KxGeContext::gTol) const {
    return lengthSqrd() <= tol.equalVector() * tol.equalVector();
  }
  constexpr bool isEqualTo(const KxGeVector3d& v, const KxGeTol& tol = KxGeContext::gTol) const {
    return (*this - v).isZeroLength(tol);
  }
  /// These three compare directions, and are false for a vector of zero length. Parallel means in either sense.
  bool isParallelTo(const KxGeVector3d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  bool isCodirectionalTo(const KxGeVector3d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  bool isPerpendicularTo(const KxGeVector3d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  /// Equal within the global tolerance.
  constexpr bool operator==(const KxGeVector3d& v) const { return isEqualTo(v); }
};

inline constexpr KxGeVector3d KxGeVector3d::kIdentity{0, 0, 0};
inline constexpr KxGeVector3d KxGeVector3d::kXAxis{1, 0, 0};
inline constexpr KxGeVector3d KxGeVector3d::kYAxis{0, 1, 0};
inline constexpr KxGeVector3d KxGeVector3d::kZAxis{0, 0, 1};

/// Normalises every vector but the exactly zero one.
inline constexpr KxGeTol kKxExact{0};
