/*
 * Keeps a box as two corners and expresses emptiness as corners in reversed order, not as a flag.
 * Collecting boxes by minimum and maximum and testing for overlap therefore need no special case
 * for an empty one. Points take the same path, as boxes whose two corners coincide.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "platform/spatial/Vec3.h"

namespace spatial {

/// A closed, axis-parallel box. A new one is empty and overlaps nothing.
struct Box {
  static constexpr double kFar = std::numeric_limits<double>::infinity();

  // The infinities are neutral to min and max, so the first box added to an empty one is taken
  // over exactly.
  Vec3 lower{kFar, kFar, kFar};
  Vec3 upper{-kFar, -kFar, -kFar};

  // Looks at x alone, which is enough for a default box because it is reversed along each axis.
  constexpr bool isEmpty() const { return lower.x > upper.x; }
  // For an empty box this is NaN, as opposite infinities are added, so test `isEmpty` before using
  // the result.
  constexpr Vec3 centre() const { return (lower + upper) * 0.5; }
  constexpr Vec3 size() const { return upper - lower; }

  constexpr void add(const Vec3& point) { add(Box{point, point}); }
  constexpr void add(const Box& box) {
    lower = {std::min(lower.x, box.lower.x), std::min(lower.y, box.lower.y), std::min(lower.z, box.lower.z)};
    upper = {std::max(upper.x, box.upper.x), std::max(upper.y, box.upper.y), std::max(upper.z, box.upper.z)};
  }

  // A finite margin leaves an empty box empty, since it does not change the infinities.
  constexpr Box grown(double margin) const {
    const Vec3 step{margin, margin, margin};
    return {lower - step, upper + step};
  }

  /// The part that lies in the other box as well.
  constexpr Box clipped(const Box& other) const {
    // Boxes apart only in y or z would otherwise give corners in order along x, which `isEmpty`
    // would not recognise. Boxes that merely touch pass and give a flat box.
    if (!overlaps(other)) return {};
    return {{std::max(lower.x, other.lower.x), std::max(lower.y, other.lower.y), std::max(lower.z, other.lower.z)},
            {std::min(upper.x, other.upper.x), std::min(upper.y, other.upper.y), std::min(upper.z, other.upper.z)}};
  }

  constexpr bool overlaps(const Box& other) const {
    return lower.x <= other.upper.x && other.lower.x <= upper.x && lower.y <= other.upper.y &&
           other.lower.y <= upper.y && lower.z <= other.upper.z && other.lower.z <= upper.z;
  }
  constexpr bool contains(const Vec3& point) const { return overlaps({point, point}); }
};

}  // namespace spatial
