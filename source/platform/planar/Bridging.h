#pragma once

#include <cstdint>
#include <vector>

#include "platform/planar/Polygon.h"

namespace planar {

/// Joins holes to their outline, in O(n log n). Returns one closed walk of corners for each connected piece of the
/// polygon: it starts at its lowest corner, runs once along every edge that does not cancel, and both ways along each
/// bridge. Bridges join corners, and cross neither an edge nor each other; loops that touch are joined where they
/// touch. Takes what `triangulate` takes. If the loops cross, every edge is still in a walk, but bridges may cross.
std::vector<std::vector<std::uint32_t>> bridgeHoles(const Polygon& polygon);

}  // namespace planar
