/*
 * Sorts the corners so that equal points become neighbours, numbers the distinct points as
 * vertices, and rewrites each edge in those numbers. Until the last loop, an edge's index is its
 * corner; after it, `edgeCorners` holds that link.
 */
#include "platform/planar/Boundary.h"

#include <algorithm>
#include <cmath>

#include "platform/planar/Orientation.h"

namespace planar {

Boundary::Boundary(const Polygon& polygon) {
  struct Placed {
    Vec2 point;
    std::uint32_t corner;
  };
  const std::uint32_t cornerCount = polygon.loopBegin(polygon.loopCount());
  std::vector<Placed> sorted(cornerCount);
  for (std::uint32_t corner = 0; corner < cornerCount; ++corner) sorted[corner] = {polygon.points[corner], corner};
  std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) {
    // Ties go by corner, so the first of a run of equal points is the lowest corner, the one
    // `vertexCorners` records.
    return a.point == b.point ? a.corner < b.corner : precedesInSweep(a.point, b.point);
  });

  vertices.reserve(cornerCount);
  vertexCorners.reserve(cornerCount);
  edges.resize(cornerCount);
  for (const auto& [point, corner] : sorted) {
    if (vertices.empty() || vertices.back() != point) {
      vertices.push_back(point);
      vertexCorners.push_back(corner);
    } else {
      repeatsPoints = true;
    }
    edges[corner].from = static_cast<std::uint32_t>(vertices.size() - 1);
  }
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const std::uint32_t begin = polygon.loopBegin(loop), end = polygon.loopEnds[loop];
    for (std::uint32_t corner = begin; corner < end; ++corner) {
      // Reads the `from` of the next corner, so the loop above must have set them all. The last
      // corner wraps to its loop's first.
      edges[corner].to = edges[corner + 1 < end ? corner + 1 : begin].from;
    }
  }

  const std::vector<std::uint32_t> twins = spatial::pairOpposites(edges, vertices.size());
  edgeCorners.reserve(cornerCount);
  for (std::uint32_t corner = 0; corner < cornerCount; ++corner) {
    if (twins[corner] != kNoIndex) continue;
    // Compacts in place: the target index never exceeds `corner`, so no unread edge is
    // overwritten.
    edges[edgeCorners.size()] = edges[corner];
    edgeCorners.push_back(corner);
  }
  edges.resize(edgeCorners.size());
}

bool isInRange(const Polygon& polygon) {
  constexpr double kLargest = 1e100;
  // NaN fails both comparisons, so it is rejected like an infinity.
  return std::all_of(polygon.points.begin(), polygon.points.end(),
                     [](Vec2 point) { return std::abs(point.x) <= kLargest && std::abs(point.y) <= kLargest; });
}

}  // namespace planar
