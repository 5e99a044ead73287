#pragma once

#include <cstdint>
#include <vector>

#include "platform/planar/Polygon.h"
#include "platform/spatial/Box.h"
#include "platform/spatial/Pairing.h"

namespace planar {

using spatial::Arrow;
using spatial::kNoIndex;

/// What a polygon's loops come to once they are forgotten as loops: equal points are one *vertex*, and edges that have
/// no length or cancel each other are gone. As many edges leave each vertex as reach it.
struct Boundary {
  /// The polygon must be `isInRange`.
  explicit Boundary(const Polygon& polygon);

  std::vector<Vec2> vertices;                ///< in sweep order, so a lower number lies further left
  std::vector<std::uint32_t> vertexCorners;  ///< for each vertex, the first corner there
  std::vector<Arrow> edges;
  std::vector<std::uint32_t> edgeCorners;  ///< for each edge, the corner that it leaves
  bool repeatsPoints = false;              ///< whether some vertex stands for more than one corner
};

/// Whether all coordinates are finite, and small enough that their products are.
bool isInRange(const Polygon& polygon);

/// The box around a segment, in the plane z = 0.
constexpr spatial::Box boxAround(Vec2 a, Vec2 b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y), 0}, {std::max(a.x, b.x), std::max(a.y, b.y), 0}};
}

}  // namespace planar
