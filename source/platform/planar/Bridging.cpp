/*
 * Cuts the polygon into triangles, glues them across diagonals into discs without holes, and then
 * walks the rim of each disc. A diagonal left unglued lies on the rim with both its sides, which
 * makes it a bridge walked in both directions.
 */
#include "platform/planar/Bridging.h"

#include <algorithm>
#include <utility>

#include "platform/planar/Tiling.h"
#include "platform/spatial/UnionFind.h"

namespace planar {
namespace {

/// Glues the triangles along their diagonals, the longest first, but never into a ring. What stays unglued is the
/// boundary and the shortest bridges that the diagonals offer.
std::vector<bool> glueIntoDiscs(const Tiling& tiling) {
  std::vector<std::pair<double, std::uint32_t>> diagonals;
  for (std::uint32_t side = 0; side < tiling.sideCount(); ++side) {
    // A diagonal has two sides and is listed once, from the higher-numbered.
    if (tiling.twin(side) > side) continue;
    // Negated so that the ascending sort puts the longest first: lengths 3 and 1 give -9 and -1.
    // Equal lengths go by side number.
    diagonals.emplace_back(-squaredLength(tiling.start(side) - tiling.start(nextSide(side))), side);
  }
  std::sort(diagonals.begin(), diagonals.end());

  std::vector<bool> isGlued(tiling.sideCount());
  spatial::UnionFind discs(tiling.sideCount() / 3);
  for (const auto& [order, side] : diagonals) {
    isGlued[side] = isGlued[tiling.twin(side)] = discs.unite(side / 3, tiling.twin(side) / 3);
  }
  return isGlued;
}

}  // namespace

std::vector<std::vector<WalkStep>> bridgeHoles(const Polygon& polygon) {
  if (!isInRange(polygon)) return {};
  Tiling tiling(polygon);
  tiling.flipSlivers();
  const std::vector<bool> isGlued = glueIntoDiscs(tiling);

  std::vector<std::vector<WalkStep>> walks;
  // Glued sides count as done from the start, so no walk begins on one.
  std::vector<bool> isDone = isGlued;
  for (std::uint32_t first = 0; first < tiling.sideCount(); ++first) {
    if (isDone[first]) continue;
    std::vector<WalkStep>& walk = walks.emplace_back();
    for (std::uint32_t side = first; !isDone[side];) {
      isDone[side] = true;
      walk.push_back({tiling.corner(side), !tiling.isOnBoundary(side)});
      side = nextSide(side);
      while (isGlued[side]) side = nextSide(tiling.twin(side));
    }
    const auto lowest = std::min_element(walk.begin(), walk.end(), [](const WalkStep& a, const WalkStep& b) {
      return a.corner < b.corner || (a.corner == b.corner && !a.isBridge && b.isBridge);
    });
    std::rotate(walk.begin(), lowest, walk.end());
  }
  return walks;
}

}  // namespace planar
