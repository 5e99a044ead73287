#include "platform/kxbase/KxGeTess.h"

#include <cstddef>
#include <numeric>

#include "platform/planar/Bridging.h"

namespace KxGeTess {
namespace {

std::vector<std::uint32_t> successors(const planar::Polygon& polygon) {
  std::vector<std::uint32_t> next(polygon.points.size());
  std::iota(next.begin(), next.end(), 1);
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    next[polygon.loopEnds[loop] - 1] = polygon.loopBegin(loop);
  }
  return next;
}

std::vector<Walk> separateLoops(const planar::Polygon& polygon) {
  std::vector<Walk> walks;
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    Walk& walk = walks.emplace_back();
    for (std::uint32_t vertex = polygon.loopBegin(loop); vertex < polygon.loopEnds[loop]; ++vertex) {
      walk.push_back({vertex, false});
    }
  }
  return walks;
}

}  // namespace

std::vector<Walk> Contour::joinLoops() const {
  const std::vector<std::uint32_t> next = successors(polygon_);
  std::vector<Walk> walks;
  for (const std::vector<std::uint32_t>& corners : planar::bridgeHoles(polygon_)) {
    Walk& walk = walks.emplace_back();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Places are compared, since the walk changes loops where two of them touch.
      const std::uint32_t from = corners[i], to = corners[(i + 1) % corners.size()];
      walk.push_back({from, polygon_.points[to] != polygon_.points[next[from]]});
    }
  }
  return walks.empty() ? separateLoops(polygon_) : walks;
}

}  // namespace KxGeTess
