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
  std::vector<planar::Triangle> triangles;
  planar::triangulate(polygon, triangles);
  if (keepsEveryCorner) restoreRepeatedCorners(polygon, triangles);
  const Index firstCorner = polyhedron.cornersOfFace(face).first;
  for (planar::Triangle& triangle : triangles) {
    for (Index& corner : triangle.corners) corner += firstCorner;
  }
  return triangles;
}

}  // namespace solid
