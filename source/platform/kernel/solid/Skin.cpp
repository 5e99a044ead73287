/*
 * Turns two faces to look the same way and reverses the first, so that both can close a solid.
 * Each pair of loops is then walked to lay sides between them. Caps and sides index one shared
 * list of points, and the whole is stitched last.
 */
#include "platform/kernel/solid/Skin.h"

#include <cmath>
#include <cstdint>

#include "platform/kernel/solid/Stitch.h"

namespace solid {
namespace {

/// Four triangles about the middle enclose just the volume that the ruled surface does.
void addQuadrilateral(Polyhedron& faces, const Index (&corners)[4]) {
  const Vec3 a = faces.points[corners[0]], b = faces.points[corners[1]];
  const Vec3 c = faces.points[corners[2]], d = faces.points[corners[3]];
  // The distance between the two diagonals, zero for a flat side: a unit square with one corner
  // raised by 0.2 gives about 0.1.
  if (std::abs(dot(normalized(cross(c - a, d - b)), b - a)) <= kTolerance) {
    faces.addFace(corners);
    return;
  }
  const Index middle = faces.addPoint(a + ((b - a) + (c - a) + (d - a)) / 4);
  for (int i = 0; i < 4; ++i) faces.addFace({corners[i], corners[(i + 1) % 4], middle});
}

std::vector<Index> pointsOfLoop(const Polyhedron& cap, Index loop, Index firstPoint) {
  std::vector<Index> points;
  for (const Index corner : cap.cornersOfLoop(loop)) points.push_back(firstPoint + cap.from(corner));
  return points;
}

/// Goes round two loops that run the same way, always stepping on the one that has done the smaller share of its
/// corners.
void joinLoops(Polyhedron& faces, const std::vector<Index>& lower, const std::vector<Index>& upper) {
  const auto pointOf = [](const std::vector<Index>& loop, Index step) { return loop[step % loop.size()]; };
  for (Index i = 0, j = 0; i < lower.size() || j < upper.size();) {
    // Cross-multiplied to compare (i + 1) / lower.size() with (j + 1) / upper.size() without
    // rounding. With 4 corners below and 2 above the products are 2 and 4, so the lower loop steps
    // alone; then 4 and 4 give a quadrilateral.
    const auto lowerShare = std::uint64_t{i + 1} * upper.size(), upperShare = std::uint64_t{j + 1} * lower.size();
    const Index bottom = pointOf(lower, i), top = pointOf(upper, j);
    if (lowerShare == upperShare) {
      addQuadrilateral(faces, {bottom, pointOf(lower, ++i), pointOf(upper, ++j), top});
    } else {
      faces.addFace({bottom, lowerShare < upperShare ? pointOf(lower, ++i) : pointOf(upper, ++j), top});
    }
  }
}

}  // namespace

Polyhedron skin(const Polyhedron& first, Index firstFace, const Polyhedron& second, Index secondFace) {
  const Vec3 direction = fitPlane(second, secondFace).root - fitPlane(first, firstFace).root;
  const Polyhedron bottom = faceTowards(first, firstFace, direction), top = faceTowards(second, secondFace, direction);
  if (bottom.loopCount() != top.loopCount()) throw Failure("the faces differ in their number of loops");

  Polyhedron faces = reversed(bottom);
  append(faces, top);
  for (const Index loop : IndexRange{0, bottom.loopCount()}) {
    // The reversed cap must keep its points in place, since the indices come from `bottom`; those
    // of `top` start after them.
    joinLoops(faces, pointsOfLoop(bottom, loop, 0), pointsOfLoop(top, loop, bottom.pointCount()));
  }
  return stitchSolid(faces, "the skin");
}

}  // namespace solid
