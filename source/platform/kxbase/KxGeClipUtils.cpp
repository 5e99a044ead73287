/*
 * Finds out whether a closed polygon meets itself by testing pairs of its sides, which a box tree
 * narrows down to those lying near each other. Touches are found by distance and proper crossings
 * by orientation.
 */
#include "platform/kxbase/KxGeClipUtils.h"

#include <vector>

#include "platform/planar/Orientation.h"
#include "platform/spatial/BoxTree.h"
#include "platform/spatial/Segment.h"

namespace {

using spatial::Segment;

bool separatesEnds(const Segment& side, const Segment& other) {
  const auto sideOf = [&side](const spatial::Vec3& point) {
    return planar::orientation({side.start.x, side.start.y}, {side.end.x, side.end.y}, {point.x, point.y});
  };
  // Strictly negative, so an end exactly on the line through `side` does not count; areApart
  // catches such touches by distance.
  return sideOf(other.start) * sideOf(other.end) < 0;
}

}  // namespace

bool KxGeClipUtils::isPolygonSelfItersections(std::span<const KxGePoint2d> polygon, const KxGeTol& tol) {
  const std::size_t count = polygon.size();
  const double reach = tol.equalPoint();
  const auto after = [count](std::size_t i) { return i + 1 == count ? 0 : i + 1; };
  const auto side = [&](std::size_t i) {
    return Segment{{polygon[i].x, polygon[i].y, 0}, {polygon[after(i)].x, polygon[after(i)].y, 0}};
  };
  // Every corner starts a side, so testing starts alone finds every touch, but for a polygon of two sides.
  const auto areApart = [&](std::size_t i, std::size_t j) {
    const Segment a = side(i), b = side(j);
    // Neighbouring sides share a corner, so that corner is left out here; the other start is still
    // tested.
    if (after(i) != j && a.isWithin(reach, b.start)) return false;
    if (after(j) != i && b.isWithin(reach, a.start)) return false;
    return !separatesEnds(a, b) || !separatesEnds(b, a);
  };
  if (count < 3) return count == 2;

  std::vector<spatial::Box> boxes(count);
  // Without the margin, sides that nearly touch could have disjoint boxes and escape the test.
  for (std::size_t i = 0; i < count; ++i) boxes[i] = side(i).box().grown(reach);
  return !spatial::BoxTree(boxes).forEachPair(areApart);
}
