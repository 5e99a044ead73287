#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/planar/Vec2.h"

namespace planar {

/// Closed loops in the plane, stored one after the other. A *corner* is a position in `points`; it also names the edge
/// that leaves it. Outlines run counter-clockwise and holes clockwise, so the inside lies to the left of every edge.
struct Polygon {
  std::vector<Vec2> points;
  std::vector<std::uint32_t> loopEnds;  ///< for each loop, one past its last corner

  std::uint32_t loopCount() const { return static_cast<std::uint32_t>(loopEnds.size()); }
  std::uint32_t loopBegin(std::uint32_t loop) const { return loop == 0 ? 0 : loopEnds[loop - 1]; }
  std::span<const Vec2> loop(std::uint32_t loop) const {
    return std::span(points).subspan(loopBegin(loop), loopEnds[loop] - loopBegin(loop));
  }
  /// The loop that holds the corner, in O(log n).
  std::uint32_t loopOf(std::uint32_t corner) const {
    return static_cast<std::uint32_t>(std::upper_bound(loopEnds.begin(), loopEnds.end(), corner) - loopEnds.begin());
  }
  /// The corners after and before this one in its loop.
  std::uint32_t nextInLoop(std::uint32_t corner) const {
    const std::uint32_t loop = loopCount() == 1 ? 0 : loopOf(corner);
    return corner + 1 < loopEnds[loop] ? corner + 1 : loopBegin(loop);
  }
  std::uint32_t previousInLoop(std::uint32_t corner) const {
    const std::uint32_t loop = loopCount() == 1 ? 0 : loopOf(corner);
    return corner > loopBegin(loop) ? corner - 1 : loopEnds[loop] - 1;
  }

  /// Makes a loop of the points added since the last loop.
  void closeLoop() { loopEnds.push_back(static_cast<std::uint32_t>(points.size())); }
  void clear() {
    points.clear();
    loopEnds.clear();
  }
};

/// The area inside a loop: positive if it runs counter-clockwise.
double signedArea(std::span<const Vec2> loop);

/// The sum over all loops.
double signedArea(const Polygon& polygon);

enum class Containment { kOutside, kOnBoundary, kInside };

/// Where a point lies, exactly and in O(n). It is inside if a ray from it crosses an odd number of edges, so the
/// direction of the loops does not matter.
Containment locate(Vec2 point, std::span<const Vec2> loop);
Containment locate(Vec2 point, const Polygon& polygon);

}  // namespace planar
