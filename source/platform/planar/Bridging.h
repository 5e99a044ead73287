#pragma once

#include <cstdint>
#include <vector>

#include "platform/planar/Polygon.h"

namespace planar {

/// A step of a walk: from a corner along the edge that leaves it, or over a bridge.
struct WalkStep {
  std::uint32_t corner;
  bool isBridge;
};

/// Joins holes to their outline, in O(n log n). Returns one closed walk for each connected piece of the polygon: it
/// starts at its lowest corner, runs once along every edge that has a length and does not cancel, and both ways along
/// each bridge. Bridges join corners, and cross neither an edge nor each other; loops that touch are joined where they
/// touch. A bridge may still run where an edge does, when the loops pass that edge more than once. Takes what
/// `triangulate` takes. If the loops cross, every edge is still in a walk, but bridges may cross.
std::vector<std::vector<WalkStep>> bridgeHoles(const Polygon& polygon);

}  // namespace planar
