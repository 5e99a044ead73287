#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/planar/Polygon.h"

namespace planar {

/// Three corners of a polygon, counter-clockwise. Side k runs from `corners[k]` to the next one.
struct Triangle {
  std::array<std::uint32_t, 3> corners{};
  std::array<bool, 3> onBoundary{};  ///< side k is the polygon's edge that leaves `corners[k]`
};

/// Appends triangles that tile the polygon, in O(n log n). Every point of the boundary is used and none is added.
///
/// Loops may come in any order, have collinear runs and repeated points, and touch themselves and each other. Two edges
/// that join the same two points in opposite directions cancel, so a bridge to a hole may cross anything. A triangle
/// has no area only where a point touches the middle of an edge. Slivers are avoided where a few flips can do so. Where
/// several corners share a point, the triangles of each fan around it, from an edge that leaves the point to the next
/// one that reaches it, name the corner of the edge that leaves.
///
/// Returns false if the loops cross or run the wrong way round. The triangles then still have the loops as their
/// boundary, but may overlap, though only by slivers where rounding has pushed a point across an edge. There are none
/// if a coordinate is not finite or beyond 1e100.
bool triangulate(const Polygon& polygon, std::vector<Triangle>& triangles);

}  // namespace planar
