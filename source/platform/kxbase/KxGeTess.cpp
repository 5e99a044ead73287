#include "platform/kxbase/KxGeTess.h"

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

}  // namespace

std::vector<Walk> Contour::joinLoops() const {
  std::vector<Walk> walks;
  for (const std::vector<planar::WalkStep>& steps : planar::bridgeHoles(polygon_)) {
    Walk& walk = walks.emplace_back();
    for (const auto& [corner, isBridge] : steps) walk.push_back({corner, isBridge});
  }
  return walks.empty() ? separateLoops(polygon_) : walks;
}

}  // namespace KxGeTess
