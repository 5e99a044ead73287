#pragma once

#include <cmath>

#include "platform/planar/Vec2.h"
#include "platform/spatial/Vec3.h"

namespace solid {

using planar::Vec2;
using spatial::Vec3;

/// A plane is held by a point near its face rather than by an offset, which would lose digits far from the origin.
struct Plane {
  Vec3 root;
  Vec3 normal;  ///< of unit length

  /// Positive in front of the plane.
  constexpr double distanceTo(const Vec3& point) const { return dot(point - root, normal); }
  constexpr Plane reversed() const { return {root, -normal}; }
  friend constexpr bool operator==(const Plane&, const Plane&) = default;
};

/// Flattens space by dropping the coordinate along which a normal is longest. That rounds nothing, and what runs
/// counter-clockwise about the normal still does. Lengths in the plane shrink by a factor of at most the root of 3.
class Projection {
public:
  explicit Projection(const Vec3& normal) {
    const double x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (x > y && x > z) {
      *this = normal.x > 0 ? Projection(&Vec3::y, &Vec3::z) : Projection(&Vec3::z, &Vec3::y);
    } else if (y > z) {
      *this = normal.y > 0 ? Projection(&Vec3::z, &Vec3::x) : Projection(&Vec3::x, &Vec3::z);
    } else {
      *this = normal.z > 0 ? Projection(&Vec3::x, &Vec3::y) : Projection(&Vec3::y, &Vec3::x);
    }
  }

  Vec2 operator()(const Vec3& point) const { return {point.*first_, point.*second_}; }

  /// The point that is flattened to `point` and has zero as its dropped coordinate.
  Vec3 lift(Vec2 point) const {
    Vec3 lifted;
    lifted.*first_ = point.x;
    lifted.*second_ = point.y;
    return lifted;
  }
  /// The coordinate axis, or its reverse, that lies nearest to the normal.
  Vec3 droppedAxis() const { return cross(lift({1, 0}), lift({0, 1})); }

private:
  using Coordinate = double Vec3::*;
  Projection(Coordinate first, Coordinate second) : first_(first), second_(second) {}

  Coordinate first_ = nullptr;
  Coordinate second_ = nullptr;
};

}  // namespace solid
