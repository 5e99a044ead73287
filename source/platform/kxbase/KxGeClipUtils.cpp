#include "platform/kxbase/KxGeClipUtils.h"

#include <algorithm>
#include <vector>

#include "platform/planar/Orientation.h"
#include "platform/spatial/BoxTree.h"

namespace {

using planar::Vec2;

struct Side {
  Vec2 start, end;

  bool passes(Vec2 point, double reach) const {
    const Vec2 along = end - start, offset = point - start;
    const double advance = dot(offset, along);
    const double fraction = advance > 0 ? std::min(advance / squaredLength(along), 1.0) : 0;
    return squaredLength(offset - along * fraction) <= reach * reach;
  }

  bool separatesEndsOf(const Side& other) const {
    return planar::orientation(start, end, other.start) * planar::orientation(start, end, other.end) < 0;
  }
};

}  // namespace

bool KxGeClipUtils::isPolygonSelfItersections(std::span<const KxGePoint2d> polygon, const KxGeTol& tol) {
  const std::size_t count = polygon.size();
  const double reach = tol.equalPoint();
  const auto after = [count](std::size_t i) { return i + 1 == count ? 0 : i + 1; };
  const auto side = [&](std::size_t i) {
    return Side{{polygon[i].x, polygon[i].y}, {polygon[after(i)].x, polygon[after(i)].y}};
  };
  // Every corner starts a side, so testing starts alone finds every touch, but for a polygon of two sides.
  const auto areApart = [&](std::size_t i, std::size_t j) {
    const Side a = side(i), b = side(j);
    if (after(i) != j && a.passes(b.start, reach)) return false;
    if (after(j) != i && b.passes(a.start, reach)) return false;
    return !a.separatesEndsOf(b) || !b.separatesEndsOf(a);
  };
  if (count < 3) return count == 2;

  std::vector<spatial::Box> boxes(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (const Vec2 end : {side(i).start, side(i).end}) boxes[i].add(spatial::Vec3{end.x, end.y, 0});
    boxes[i] = boxes[i].grown(reach);
  }
  return !spatial::BoxTree(boxes).forEachPair(areApart);
}
