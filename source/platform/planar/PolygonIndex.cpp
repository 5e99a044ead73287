/*
 * Answers point and segment questions from a flat copy of a polygon's edges. The constructor fills
 * that copy, its overall bounds and, above a small edge count, a box tree, and the queries only
 * read them. `clip` cuts a segment and passes the middle of each piece to `locate`, which looks
 * for a near edge and otherwise falls back on the parity of `winding`.
 */
#include "platform/planar/PolygonIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/planar/Orientation.h"

namespace planar {
namespace {

/// A loop needs more corners than this to have both an area and edges that cancel.
constexpr std::size_t kMostCornersOfPlainLoop = 4;

}  // namespace

PolygonIndex::PolygonIndex(const Polygon& polygon) {
  // Returning here leaves no edges, so every winding is 0 and every point is outside.
  if (!isInRange(polygon)) return;
  edges_.reserve(polygon.points.size());
  if (polygon.loopCount() == 1 && polygon.points.size() <= kMostCornersOfPlainLoop) {
    const std::span<const Vec2> loop = polygon.loop(0);
    for (std::uint32_t i = 0; i < loop.size(); ++i) edges_.push_back({loop[i], loop[(i + 1) % loop.size()], i});
  } else {
    const Boundary boundary(polygon);
    for (std::size_t i = 0; i < boundary.edges.size(); ++i) {
      const auto [from, to] = boundary.edges[i];
      edges_.push_back({boundary.vertices[from], boundary.vertices[to], boundary.edgeCorners[i]});
    }
  }
  for (const Edge& edge : edges_) bounds_.add(boxAround(edge.start, edge.end));
  if (edges_.size() <= kMostEdgesWithoutTree) return;
  std::vector<spatial::Box> boxes;
  boxes.reserve(edges_.size());
  for (const Edge& edge : edges_) boxes.push_back(boxAround(edge.start, edge.end));
  tree_ = spatial::BoxTree(boxes);
}

int PolygonIndex::winding(Vec2 point) const {
  if (!bounds_.overlaps(boxAround(point, point))) return 0;
  constexpr Vec2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const Vec2 exits[] = {
      {bounds_.upper.x, point.y}, {point.x, bounds_.upper.y}, {bounds_.lower.x, point.y}, {point.x, bounds_.lower.y}};
  // The ray leaves by the nearest side of the bounds, to meet few edges. In bounds from (0, 0) to
  // (10, 4), the point (9, 2) has exits at distances 1, 2, 9 and 2 and goes right. `exits` must
  // keep the order of `kDirections`, as one index serves both.
  const Vec2* const exit = std::min_element(std::begin(exits), std::end(exits), [point](Vec2 a, Vec2 b) {
    return squaredLength(a - point) < squaredLength(b - point);
  });
  const Vec2 direction = kDirections[exit - exits];

  int winding = 0;
  const double level = cross(direction, point);
  forEachEdgeIn(boxAround(point, *exit), [&](const Edge& edge) {
    // An end exactly on the ray's line counts as not above it, so a loop passing through a vertex
    // there is counted once. From (0, 0) towards the right, the edge (2, -1) to (2, 1) has a rise
    // of 1 and the point on its left, which adds 1.
    const int rise = (cross(direction, edge.end) > level) - (cross(direction, edge.start) > level);
    if (rise != 0 && orientation(edge.start, edge.end, point) == rise) winding += rise;
  });
  return winding;
}

Containment PolygonIndex::locate(Vec2 point, double tolerance) const {
  bool isNear = false;
  forEachEdgeIn(boxAround(point, point).grown(tolerance), [&](const Edge& edge) {
    isNear = isNear || distanceToSegment(point, edge.start, edge.end) <= tolerance;
  });
  if (isNear) return Containment::kOnBoundary;
  // The remainder of -1 is -1, so a clockwise loop has an inside too, while a winding of 2 is
  // outside.
  return winding(point) % 2 != 0 ? Containment::kInside : Containment::kOutside;
}

void PolygonIndex::clip(Vec2 start, Vec2 end, double tolerance, std::vector<Stretch>& stretches) const {
  const Vec2 step = end - start;
  // The cross products below are distances multiplied by the segment's length, so the tolerance is
  // scaled alike instead of dividing each of them.
  const double squaredSize = squaredLength(step), reach = tolerance * std::sqrt(squaredSize);

  // The segment is cut wherever the boundary reaches it, and each piece is judged by its middle.
  stretches.assign(1, {0, 1});
  const auto cutAt = [&](Vec2 point) {
    // For a segment of no length this is 0 / 0, and NaN fails both comparisons, so nothing is cut.
    const double parameter = dot(point - start, step) / squaredSize;
    if (parameter > 0 && parameter < 1) stretches.push_back({parameter, 1});
  };
  const spatial::Ray ray({start.x, start.y, 0}, {step.x, step.y, 0});
  const auto isNear = [&](const spatial::Box& box) { return ray.meets(box.grown(tolerance), 1); };
  forEachEdge(isNear, [&](const Edge& edge) {
    const double first = cross(step, edge.start - start), second = cross(step, edge.end - start);
    if (std::abs(first) <= reach) cutAt(edge.start);
    if (std::abs(second) <= reach) cutAt(edge.end);
    if (std::min(first, second) < -reach && std::max(first, second) > reach) {
      // With distances of -2 and 6 the factor is -2 / -8, a quarter of the way along the edge.
      cutAt(edge.start + (edge.end - edge.start) * (first / (first - second)));
    }
  });
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });

  for (std::size_t i = 0; i < stretches.size(); ++i) {
    Stretch& stretch = stretches[i];
    if (i + 1 < stretches.size()) stretch.to = stretches[i + 1].from;
    // Cuts at the same parameter leave empty pieces. They keep the default `kOutside` and are
    // erased below.
    if (stretch.from == stretch.to) continue;
    stretch.containment = locate(start + step * ((stretch.from + stretch.to) / 2), tolerance);
  }
  std::erase_if(stretches, [](const Stretch& stretch) { return stretch.containment == Containment::kOutside; });
}

}  // namespace planar
