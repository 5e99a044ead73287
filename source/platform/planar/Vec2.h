/*
 * Double-precision vector arithmetic in the plane, on small values passed by copy; the distance to
 * a segment is built from the operators, dot and cross.
 */
#pragma once

#include <cmath>

namespace planar {

/// A point or a direction in the plane.
struct Vec2 {
  double x = 0, y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` points to the left of `a`.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr double squaredLength(Vec2 a) { return dot(a, a); }
inline double length(Vec2 a) { return std::sqrt(squaredLength(a)); }

inline double distanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
  const Vec2 step = end - start, offset = point - start;
  // This is the squared length of `step` times the fraction of the way along it, so choosing the
  // nearest part needs no division. A segment of no length gives 0 and leaves at the next line,
  // before anything is divided by its length.
  const double along = dot(offset, step);
  if (along <= 0) return length(offset);
  // From (0, 0) to (4, 0) with the point (1, 3), `along` is 4, below 16, so the result is 12 / 4 =
  // 3.
  return along >= squaredLength(step) ? length(point - end) : std::abs(cross(step, offset)) / length(step);
}

}  // namespace planar
