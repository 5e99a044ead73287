#pragma once

#include <cmath>

#include "platform/kxbase/KxGeTol.h"

class KxGeMatrix2d;

class KxGeVector2d {
public:
  double x = 0, y = 0;

  static const KxGeVector2d kIdentity;  ///< the zero vector
  static const KxGeVector2d kXAxis, kYAxis;

  constexpr KxGeVector2d() = default;
  constexpr KxGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

  constexpr KxGeVector2d operator+(const KxGeVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr KxGeVector2d operator-(const KxGeVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr KxGeVector2d operator-() const { return {-x, -y}; }
  constexpr KxGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr KxGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr KxGeVector2d& operator+=(const KxGeVector2d& v) { return *this = *this + v; }
  constexpr KxGeVector2d& operator-=(const KxGeVector2d& v) { return *this = *this - v; }
  constexpr KxGeVector2d& operator*=(double factor) { return *this = *this * factor; }
  friend constexpr KxGeVector2d operator*(double factor, const KxGeVector2d& v) { return v * factor; }

  constexpr double dotProduct(const KxGeVector2d& v) const { return x * v.x + y * v.y; }
  /// Positive when `v` points to the left of this vector.
  constexpr double crossProduct(const KxGeVector2d& v) const { return x * v.y - y * v.x; }
  constexpr double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }

  /// This vector turned a quarter turn counter-clockwise.
  constexpr KxGeVector2d perpVector() const { return {-y, x}; }
  /// A unit copy. A vector of zero length comes back as it is.
  KxGeVector2d normal(const KxGeTol& tol = KxGeContext::gTol) const {
    return isZeroLength(tol) ? *this : *this / length();
  }
  KxGeVector2d& normalize(const KxGeTol& tol = KxGeContext::gTol) { return *this = normal(tol); }
  KxGeVector2d& rotateBy(double angle);
  /// Applies the linear part of the matrix.
  KxGeVector2d& transformBy(const KxGeMatrix2d& matrix);

  /// The polar angle, in [0, 2 pi).
  double angle() const;
  /// The angle between the two vectors, in [0, pi].
  double angleTo(const KxGeVector2d& v) const;

  constexpr bool isZeroLength(const KxGeTol& tol = KxGeContext::gTol) const {
    return lengthSqrd() <= tol.equalVector() * tol.equalVector();
  }
  constexpr bool isEqualTo(const KxGeVector2d& v, const KxGeTol& tol = KxGeContext::gTol) const {
    return (*this - v).isZeroLength(tol);
  }
  /// These three compare directions, and are false for a vector of zero length. Parallel means in either sense.
  bool isParallelTo(const KxGeVector2d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  bool isCodirectionalTo(const KxGeVector2d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  bool isPerpendicularTo(const KxGeVector2d& v, const KxGeTol& tol = KxGeContext::gTol) const;
  /// Equal within the global tolerance.
  constexpr bool operator==(const KxGeVector2d& v) const { return isEqualTo(v); }
};

inline constexpr KxGeVector2d KxGeVector2d::kIdentity{0, 0};
inline constexpr KxGeVector2d KxGeVector2d::kXAxis{1, 0};
inline constexpr KxGeVector2d KxGeVector2d::kYAxis{0, 1};
