/*
 * A 2D location, kept apart from the vector type: subtracting two points gives a vector, and
 * adding a vector to a point gives a point. Equality goes through a tolerance.
 */
#pragma once

#include "platform/kxbase/KxGeVector2d.h"

class KxGePoint2d {
public:
  double x = 0, y = 0;

  static const KxGePoint2d kOrigin;

  constexpr KxGePoint2d() = default;
  constexpr KxGePoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

  constexpr KxGePoint2d operator+(const KxGeVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr KxGePoint2d operator-(const KxGeVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr KxGeVector2d operator-(const KxGePoint2d& p) const { return {x - p.x, y - p.y}; }
  constexpr KxGePoint2d& operator+=(const KxGeVector2d& v) { return *this = *this + v; }
  constexpr KxGePoint2d& operator-=(const KxGeVector2d& v) { return *this = *this - v; }
  constexpr KxGeVector2d asVector() const { return {x, y}; }

  double distanceTo(const KxGePoint2d& p) const { return (*this - p).length(); }
  KxGePoint2d& transformBy(const KxGeMatrix2d& matrix);

  constexpr bool isEqualTo(const KxGePoint2d& p, const KxGeTol& tol = KxGeContext::gTol) const {
    // Comparing squares avoids the square root, which keeps this constexpr.
    return (*this - p).lengthSqrd() <= tol.equalPoint() * tol.equalPoint();
  }
  /// Equal within the global tolerance.
  constexpr bool operator==(const KxGePoint2d& p) const { return isEqualTo(p); }
};

inline constexpr KxGePoint2d KxGePoint2d::kOrigin{0, 0};
