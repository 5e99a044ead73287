#include "platform/kxbase/KxGeTess.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/planar/Bridging.h"

namespace KxGeTess {
namespace {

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

/// Puts back the edges that the bridging passes over, since they have no length in the plane: where the face is warped
/// by a tolerance, an edge that runs across it is flattened to a point, but in space it is still there, and a face on
/// its other side has it. They go just before the edge that leaves their point, after any bridge from there, which the
/// bridging names after the point's first corner: the first of them, unless they run round the seam of their loop.
void addEdgesWithoutLength(const planar::Polygon& polygon, Walk& walk) {
  const auto& points = polygon.points;
  const auto followsOnePoint = [&](const Step& step) {
    return !step.isBridge && points[polygon.previousInLoop(step.vertex)] == points[step.vertex];
  };
  if (std::none_of(walk.begin(), walk.end(), followsOnePoint)) return;
  Walk all;
  for (const Step& step : walk) {
    if (followsOnePoint(step)) {
      const std::size_t at = all.size();
      for (std::uint32_t vertex = polygon.previousInLoop(step.vertex);
           vertex != step.vertex && points[vertex] == points[step.vertex]; vertex = polygon.previousInLoop(vertex)) {
        all.push_back({vertex, false});
      }
      std::reverse(all.begin() + static_cast<std::ptrdiff_t>(at), all.end());
    }
    all.push_back(step);
  }
  walk = std::move(all);
}

}  // namespace

std::vector<Walk> Contour::joinLoops() const {
  std::vector<Walk> walks;
  for (const std::vector<planar::WalkStep>& steps : planar::bridgeHoles(polygon_)) {
    Walk& walk = walks.emplace_back();
    for (const auto& [corner, isBridge] : steps) walk.push_back({corner, isBridge});
    addEdgesWithoutLength(polygon_, walk);
  }
  return walks.empty() ? separateLoops(polygon_) : walks;
}

}  // namespace KxGeTess
