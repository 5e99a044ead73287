/*
 * Measures loops by summing triangles and locates points by counting the edges that a ray towards
 * greater x crosses.
 */
#include "platform/planar/Polygon.h"

#include <algorithm>

#include "platform/planar/Orientation.h"

namespace planar {

double signedArea(std::span<const Vec2> loop) {
  double twice = 0;
  // A fan of triangles from the first point; fewer than three points give 0.
  for (std::size_t i = 2; i < loop.size(); ++i) twice += cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
  return twice / 2;
}

double signedArea(const Polygon& polygon) {
  double area = 0;
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) area += signedArea(polygon.loop(loop));
  return area;
}

Containment locate(Vec2 point, std::span<const Vec2> loop) {
  bool inside = false;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec2 from = loop[i == 0 ? loop.size() - 1 : i - 1], to = loop[i];
    if (point.y < std::min(from.y, to.y) || point.y > std::max(from.y, to.y)) continue;
    if (point.x > std::max(from.x, to.x)) continue;
    const int side = orientation(from, to, point);
    if (side == 0 && point.x >= std::min(from.x, to.x)) return Containment::kOnBoundary;
    // An end at the ray's own height counts as below it, so a ray through a corner where the loop
    // passes upwards crosses once, not twice, and level edges never count. The second test keeps
    // edges to the right of the point.
    if ((from.y > point.y) != (to.y > point.y) && (side > 0) == (to.y > from.y)) inside = !inside;
  }
  return inside ? Containment::kInside : Containment::kOutside;
}

Containment locate(Vec2 point, const Polygon& polygon) {
  bool inside = false;
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const Containment found = locate(point, polygon.loop(loop));
    if (found == Containment::kOnBoundary) return found;
    // A point inside an outline and its hole flips twice and ends up outside.
    if (found == Containment::kInside) inside = !inside;
  }
  return inside ? Containment::kInside : Containment::kOutside;
}

}  // namespace planar
