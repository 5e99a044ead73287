#include "platform/kernel/solid/Mesh.h"

#include <cstddef>
#include <cstdint>

namespace solid {
namespace {

/// Corners that follow each other at one point of the plane, as a tiny warp can leave them, are one vertex to the
/// triangulation, which uses only one of them. Each run is given back the corners that it skipped: the triangle that
/// arrives at the run from the corner before it is split into a fan over the run, whose extra triangles have no area
/// in the plane. Does nothing to a polygon without such runs, but look at it once.
void restoreRepeatedCorners(const planar::Polygon& polygon, std::vector<planar::Triangle>& triangles) {
  const auto& points = polygon.points;
  std::vector<std::uint32_t> runEnd;  // for each corner, the last corner of its run; empty while there is none
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const std::uint32_t begin = polygon.loopBegin(loop), end = polygon.loopEnds[loop], size = end - begin;
    const auto next = [&](std::uint32_t corner) { return corner + 1 < end ? corner + 1 : begin; };
    for (std::uint32_t corner = begin; corner < end; ++corner) {
      if (points[next(corner)] != points[corner] || next(corner) == corner) continue;
      if (runEnd.empty()) {
        runEnd.resize(points.size());
        for (std::uint32_t k = 0; k < runEnd.size(); ++k) runEnd[k] = k;
      }
      std::uint32_t last = next(corner);
      for (std::uint32_t steps = 1; steps < size && points[next(last)] == points[last]; ++steps) last = next(last);
      runEnd[corner] = last;
    }
  }
  if (runEnd.empty()) return;

  for (planar::Triangle& triangle : triangles) {
    for (std::uint32_t& corner : triangle.corners) corner = runEnd[corner];
  }
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const std::uint32_t begin = polygon.loopBegin(loop), end = polygon.loopEnds[loop];
    const auto next = [&](std::uint32_t corner) { return corner + 1 < end ? corner + 1 : begin; };
    const auto previous = [&](std::uint32_t corner) { return corner > begin ? corner - 1 : end - 1; };
    for (std::uint32_t first = begin; first < end; ++first) {
      const std::uint32_t before = previous(first), last = runEnd[first];
      if (last == first || points[before] == points[first]) continue;  // not where a run starts
      const std::size_t count = triangles.size();
      for (std::size_t at = 0; at < count; ++at) {
        const planar::Triangle arriving = triangles[at];
        std::size_t k = 0;
        while (k < 3 &&
               !(arriving.corners[k] == before && arriving.corners[(k + 1) % 3] == last && arriving.onBoundary[k])) {
          ++k;
        }
        if (k == 3) continue;
        const std::uint32_t apex = arriving.corners[(k + 2) % 3];
        triangles[at] = {{before, first, apex}, {true, false, arriving.onBoundary[(k + 2) % 3]}};
        for (std::uint32_t corner = first; corner != last; corner = next(corner)) {
          const bool isLast = next(corner) == last;
          triangles.push_back(
              {{corner, next(corner), apex}, {true, isLast && arriving.onBoundary[(k + 1) % 3], false}});
        }
        break;
      }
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
  if (keepsEveryCorner) restoreRepeatedCorners(polygon, triangles);
  for (planar::Triangle& triangle : triangles) {
    for (Index& corner : triangle.corners) corner = firstCorner + (kept.empty() ? corner : kept[corner]);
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
