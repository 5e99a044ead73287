#pragma once

#include "platform/spatial/Box.h"

namespace spatial {

/// The straight piece between two points.
struct Segment {
  Vec3 start;
  Vec3 end;

  constexpr Vec3 direction() const { return end - start; }
  /// The point that is at the start for 0 and at the end for 1.
  constexpr Vec3 at(double parameter) const { return start + direction() * parameter; }
  constexpr Vec3 middle() const { return (start + end) * 0.5; }

  constexpr Box box() const {
    Box box{start, start};
    box.add(end);
    return box;
  }

  /// The shortest step from the segment to the point.
  constexpr Vec3 offsetOf(const Vec3& point) const {
    const Vec3 along = direction(), fromStart = point - start;
    const double progress = dot(fromStart, along), total = squaredLength(along);
    if (progress <= 0) return fromStart;
    if (progress >= total) return point - end;
    return fromStart - along * (progress / total);
  }

  constexpr bool isWithin(double distance, const Vec3& point) const {
    return squaredLength(offsetOf(point)) <= distance * distance;
  }
};

constexpr bool areWithin(double distance, const Vec3& a, const Vec3& b) {
  return squaredLength(a - b) <= distance * distance;
}

}  // namespace spatial
