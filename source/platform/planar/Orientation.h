#pragma once

#include <cmath>
#include <limits>

#include "platform/planar/Vec2.h"

/// The tests here are exact for coordinates of size 1e-100 to 1e100, or zero. For others, non-finite ones too, they
/// give some answer. Nearly every call is settled by plain arithmetic and a bound on its error.
namespace planar {

/// `turn` without the quick path.
int exactTurn(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// The sign of cross(b - a, d - c): 1 if the direction from c to d points to the left of that from a to b.
inline int turn(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  constexpr double kRelativeError = 2 * std::numeric_limits<double>::epsilon();
  const double left = (b.x - a.x) * (d.y - c.y);
  const double right = (b.y - a.y) * (d.x - c.x);
  const double bound = kRelativeError * (std::abs(left) + std::abs(right));
  if (left - right > bound) return 1;
  if (right - left > bound) return -1;
  return bound == 0 ? 0 : exactTurn(a, b, c, d);
}

/// 1 if `c` lies to the left of the line from `a` to `b`, -1 if to the right, 0 if on it.
inline int orientation(Vec2 a, Vec2 b, Vec2 c) { return turn(a, b, a, c); }

/// The order of points by x, then by y.
constexpr bool precedesInSweep(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

/// Compares the angles, counter-clockwise from the x axis in [0, 2 pi), at which `a` and `b` are seen from `centre`:
/// -1 if that of `a` is smaller, 0 if they are equal, else 1. The centre itself comes before every other point.
inline int compareAngles(Vec2 centre, Vec2 a, Vec2 b) {
  const auto half = [centre](Vec2 point) {
    if (point.y != centre.y) return point.y > centre.y ? 1 : 2;
    return point.x > centre.x ? 1 : point.x < centre.x ? 2 : 0;
  };
  const int halfOfA = half(a), halfOfB = half(b);
  if (halfOfA != halfOfB) return halfOfA < halfOfB ? -1 : 1;
  return orientation(centre, b, a);
}

/// The same for two directions.
inline int compareAngles(Vec2 a, Vec2 b) { return compareAngles({}, a, b); }

}  // namespace planar
