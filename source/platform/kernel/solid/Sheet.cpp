#include "platform/kernel/solid/Sheet.h"

#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/planar/Nesting.h"

namespace solid {
namespace {

/// Each loop as a face. Welding makes loops that touch share their points exactly, and takes bridges out.
Polyhedron weldLoops(std::span<const std::vector<Vec3>> loops) {
  Polyhedron all;
  for (const std::vector<Vec3>& loop : loops) {
    Polyhedron single;
    for (const Vec3& point : loop) single.addCorner(single.addPoint(point));
    single.closeLoop();
    single.closeFace();
    requireSound(single, "a wire");
    if (!planeOfSheet(single)) throw Failure("a wire encloses no planar area");
    append(all, single);
  }
  return weld(all);
}

Vec3 centroidOfLoopTimesArea(const Polyhedron& sheet, Index loop, const Vec3& origin, const Vec3& normal) {
  Vec3 sum;
  for (const Index corner : sheet.cornersOfLoop(loop)) {
    const Vec3 from = sheet.start(corner) - origin, to = sheet.end(corner) - origin;
    sum += (from + to) * dot(cross(from, to), normal);
  }
  return sum / 6;
}

}  // namespace

Polyhedron cover(std::span<const std::vector<Vec3>> loops) {
  const Polyhedron wires = weldLoops(loops);
  const std::optional<Plane> plane = planeOfSheet(wires);
  if (!plane) throw Failure("the wires do not lie in one plane");

  const Projection project(plane->normal);
  planar::Polygon flat;
  for (const Index corner : indicesOf(wires.corners)) flat.points.push_back(project(wires.start(corner)));
  flat.loopEnds.assign(wires.loopStarts.begin() + 1, wires.loopStarts.end());
  const auto isCounterClockwise = [&flat](Index loop) { return planar::signedArea(flat.loop(loop)) > 0; };

  Polyhedron sheet;
  sheet.points = wires.points;
  const auto addLoop = [&](Index loop, bool counterClockwise) {
    const IndexRange corners = wires.cornersOfLoop(loop);
    const Index stride = isCounterClockwise(loop) == counterClockwise ? 1 : corners.size() - 1;
    for (Index i = 0, at = 0; i < corners.size(); ++i, at = (at + stride) % corners.size()) {
      sheet.addCorner(wires.from(corners.first + at));
    }
    sheet.closeLoop();
  };
  const std::vector<planar::Region> regions = planar::nestLoops(flat);
  for (const planar::Region& region : regions) {
    const bool sense = isCounterClockwise(regions.front().outline);
    addLoop(region.outline, sense);
    for (const Index hole : region.holes) addLoop(hole, !sense);
    sheet.closeFace();
  }
  requireSound(sheet, "the cover");
  return sheet;
}

std::optional<Plane> planeOfSheet(const Polyhedron& sheet) {
  if (sheet.corners.empty()) return std::nullopt;
  const Vec3& origin = sheet.start(0);
  Vec3 areaVector, moment;
  for (const Index face : sheet.faces()) {
    const Vec3 own = faceAreaVector(sheet, face);
    areaVector += dot(own, areaVector) < 0 ? -own : own;
    for (const Index loop : sheet.loopsOf(face))
      moment += centroidOfLoopTimesArea(sheet, loop, origin, normalized(own));
  }
  const double size = length(areaVector);
  if (!(size > 0)) return std::nullopt;

  // The area vectors of slivers, such as a cut through a thin wall leaves, point a little askew, and so does the plane
  // that they give; that of an area within the rounding of its corners, as a cut through a needle leaves, points
  // anywhere. The plane that the first face keeps does not: the centroid is then moved into that one.
  const Vec3 centroid = origin + moment / size;
  const Plane& kept = sheet.planes.front();
  const Vec3 keptNormal = dot(kept.normal, areaVector) < 0 ? -kept.normal : kept.normal;
  const bool hasClearArea = size > kTolerance * length(boundingBox(sheet).size()) / 2;
  const bool keepsANormal = squaredLength(kept.normal) > 0.5;  // which a face without area does not
  const std::optional<Plane> candidates[] = {
      hasClearArea ? std::optional(Plane{centroid, areaVector / size}) : std::nullopt,
      keepsANormal ? std::optional(Plane{centroid - keptNormal * dot(centroid - kept.root, keptNormal), keptNormal})
                   : std::nullopt};
  for (const std::optional<Plane>& plane : candidates) {
    bool isInPlane = plane.has_value();
    for (const Index face : sheet.faces()) isInPlane = isInPlane && liesIn(sheet, face, *plane, kTolerance);
    if (isInPlane) return plane;
  }
  return std::nullopt;
}

}  // namespace solid
