#include "platform/kernel/solid/Mesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace solid {
namespace {

/// Corners at one point of the plane, as a tiny warp can leave them, are one vertex to the triangulation: a run of
/// corners that follow each other there, or stretches of the loops that touch there. Each fan of triangles around the
/// point names the corner that its leaving edge starts from, so the edge that reaches the fan may end at another. Each
/// such edge is given back the corners up to the one that it names: its triangle is split into a fan over them, whose
/// extra triangles have no area in the plane. Where stretches touch, the fans at the point pass its corners round in
/// cycles, which are closed by triangles without area too. Corners that are one point in space as well need none of
/// this. A polygon without repeated points costs one look at its triangles.
template <typename IsOnePoint>
void restoreRepeatedCorners(const planar::Polygon& polygon, const IsOnePoint& isOnePoint,
                            std::vector<planar::Triangle>& triangles) {
  const auto& points = polygon.points;
  const auto next = [&](std::uint32_t corner) { return polygon.nextInLoop(corner); };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> links;  // from the last corner of a run to the one its fan names
  // Splits the triangle at `at` if its side k is such an edge.
  const auto isSplit = [&](std::size_t at, std::size_t k) {
    if (!triangles[at].onBoundary[k]) return false;
    const planar::Triangle arriving = triangles[at];
    const std::uint32_t from = arriving.corners[k], named = arriving.corners[(k + 1) % 3], first = next(from);
    if (named == first || isOnePoint(named, first)) return false;
    const std::uint32_t apex = arriving.corners[(k + 2) % 3];
    std::uint32_t last = first;
    while (!isOnePoint(last, named) && next(last) != first && points[next(last)] == points[first]) last = next(last);
    const bool reachesNamed = isOnePoint(last, named), onBoundaryToApex = arriving.onBoundary[(k + 1) % 3];
    triangles[at] = {{from, first, apex}, {true, false, arriving.onBoundary[(k + 2) % 3]}};
    for (std::uint32_t corner = first; corner != last; corner = next(corner)) {
      const bool isLast = next(corner) == last;
      triangles.push_back({{corner, next(corner), apex}, {true, isLast && reachesNamed && onBoundaryToApex, false}});
    }
    if (!reachesNamed) {
      triangles.push_back({{last, named, apex}, {false, onBoundaryToApex, false}});
      links.emplace_back(last, named);
    }
    return true;
  };
  for (std::size_t at = 0; at < triangles.size(); ++at) {
    for (std::size_t k = 0; k < 3;) k = isSplit(at, k) ? 0 : k + 1;
  }
  if (links.empty()) return;

  // Two corners that swap cancel; a longer cycle is closed by a fan from its first corner.
  std::sort(links.begin(), links.end());
  const auto linkFrom = [&](std::uint32_t corner) {
    const auto found = std::lower_bound(links.begin(), links.end(), std::pair(corner, std::uint32_t{0}));
    return found != links.end() && found->first == corner ? static_cast<std::size_t>(found - links.begin())
                                                          : links.size();
  };
  std::vector<bool> isDone(links.size());
  for (std::size_t start = 0; start < links.size(); ++start) {
    std::vector<std::uint32_t> cycle;
    std::size_t at = start;
    while (at < links.size() && !isDone[at]) {
      isDone[at] = true;
      cycle.push_back(links[at].first);
      at = linkFrom(links[at].second);
    }
    if (at != start) continue;  // a chain that does not close comes from loops that cross
    for (std::size_t k = 1; k + 1 < cycle.size(); ++k) {
      triangles.push_back({{cycle[0], cycle[k + 1], cycle[k]}, {false, false, false}});
    }
  }
}

/// A spike whose two ends fall on one point of the plane is folded flat by the projection, as a warp of a tolerance can
/// leave it; its tip is one corner or a run of corners at one point. The triangulation would cancel its sides, which in
/// space lie apart, so each such spike is cut off as a fan of its own, without area in the plane, and its ends then
/// follow each other, as `restoreRepeatedCorners` takes them. Gives the corners of `polygon` that are left, or nothing
/// where there is no such spike.
std::vector<std::uint32_t> cutFoldedSpikes(const Polyhedron& polyhedron, Index firstCorner, planar::Polygon& polygon,
                                           std::vector<planar::Triangle>& triangles) {
  const auto& points = polygon.points;
  // A spike shows as a point that comes again after one corner, or as a run of corners at one point.
  bool mayHaveSpike = false;
  for (std::uint32_t loop = 0; loop < polygon.loopCount() && !mayHaveSpike; ++loop) {
    const std::uint32_t begin = polygon.loopBegin(loop), size = polygon.loopEnds[loop] - begin;
    for (std::uint32_t k = 0; k < size && size > 3 && !mayHaveSpike; ++k) {
      const Vec2& point = points[begin + k];
      mayHaveSpike = point == points[begin + (k + 1) % size] || point == points[begin + (k + 2) % size];
    }
  }
  if (!mayHaveSpike) return {};

  std::vector<std::uint32_t> kept;  // the corners that are left, loop by loop
  planar::Polygon rest;
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const std::uint32_t begin = polygon.loopBegin(loop);
    std::vector<std::uint32_t> corners;
    for (std::uint32_t corner = begin; corner < polygon.loopEnds[loop]; ++corner) corners.push_back(corner);
    // A spike may stand on another, and on the loop's seam: cut until none is left.
    for (bool isCut = true; isCut && corners.size() > 3;) {
      isCut = false;
      for (std::size_t k = 0; k < corners.size() && corners.size() > 3; ++k) {
        const std::size_t size = corners.size(), first = (k + 1) % size;
        std::size_t tipSize = 1;
        while (tipSize + 2 < size && points[corners[(first + tipSize) % size]] == points[corners[first]]) ++tipSize;
        const std::uint32_t start = corners[k], end = corners[(first + tipSize) % size];
        if (points[start] != points[end]) continue;
        // A needle that runs back to the very same place has sides that cancel in space too. A spike that does, over a
        // run, has its last side from the fan's first triangle, and its second end goes too: no side joins a point to
        // itself.
        const bool isClosed = polyhedron.start(firstCorner + start) == polyhedron.start(firstCorner + end);
        if (tipSize == 1 && isClosed) continue;
        for (std::size_t step = 0; step + (isClosed ? 1 : 0) < tipSize; ++step) {
          const std::uint32_t from = corners[(first + step) % size], to = corners[(first + step + 1) % size];
          triangles.push_back({{start, from, to}, {step == 0, true, false}});
        }
        for (std::size_t step = 0; step < tipSize + (isClosed ? 1 : 0); ++step) {
          const std::size_t tip = (k + 1) % corners.size();
          corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(tip));
          if (tip <= k) --k;
        }
        isCut = true;
      }
    }
    for (const std::uint32_t corner : corners) {
      kept.push_back(corner);
      rest.points.push_back(points[corner]);
    }
    rest.closeLoop();
  }
  polygon = std::move(rest);
  return kept;
}

}  // namespace

void flattenFace(const Polyhedron& polyhedron, Index face, const Projection& projection, planar::Polygon& polygon) {
  polygon.clear();
  polygon.points.reserve(polyhedron.cornersOfFace(face).size());
  for (const Index loop : polyhedron.loopsOf(face)) {
    for (const Index corner : polyhedron.cornersOfLoop(loop)) {
      polygon.points.push_back(projection(polyhedron.start(corner)));
    }
    polygon.closeLoop();
  }
}

std::vector<planar::Triangle> meshFace(const Polyhedron& polyhedron, Index face, bool keepsEveryCorner) {
  // The loops say which way the face runs, even where its plane does not.
  const Vec3 areaVector = faceAreaVector(polyhedron, face);
  planar::Polygon polygon;
  flattenFace(polyhedron, face, Projection(areaVector == Vec3{} ? polyhedron.planes[face].normal : areaVector),
              polygon);
  const Index firstCorner = polyhedron.cornersOfFace(face).first;
  std::vector<planar::Triangle> spikes, triangles;
  const std::vector<std::uint32_t> kept =
      keepsEveryCorner ? cutFoldedSpikes(polyhedron, firstCorner, polygon, spikes) : std::vector<std::uint32_t>{};
  planar::triangulate(polygon, triangles);
  const auto cornerOf = [&](std::uint32_t corner) { return firstCorner + (kept.empty() ? corner : kept[corner]); };
  if (keepsEveryCorner) {
    const auto isOnePoint = [&](std::uint32_t a, std::uint32_t b) {
      return polyhedron.start(cornerOf(a)) == polyhedron.start(cornerOf(b));
    };
    restoreRepeatedCorners(polygon, isOnePoint, triangles);
  }
  for (planar::Triangle& triangle : triangles) {
    for (Index& corner : triangle.corners) corner = cornerOf(corner);
  }
  if (kept.empty()) return triangles;
  for (planar::Triangle& spike : spikes) {
    for (Index& corner : spike.corners) corner += firstCorner;
    triangles.push_back(spike);
  }
  // Where a spike was cut off, the side that joins its ends is no longer the face's edge.
  for (planar::Triangle& triangle : triangles) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Index corner = triangle.corners[k];
      triangle.onBoundary[k] =
          triangle.onBoundary[k] && polyhedron.end(corner) == polyhedron.start(triangle.corners[(k + 1) % 3]);
    }
  }
  return triangles;
}

}  // namespace solid
