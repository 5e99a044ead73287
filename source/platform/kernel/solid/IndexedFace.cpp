/*
 * Flattens a face into an indexed polygon once, so that later questions are answered in its plane.
 * `insideOf` clips there but cuts its pieces from the segment itself, so they keep their place in
 * space.
 */
#include "platform/kernel/solid/IndexedFace.h"

#include <algorithm>

#include "platform/kernel/solid/Mesh.h"

namespace solid {

IndexedFace::IndexedFace(const Polyhedron& polyhedron, Index face, const Vec3& normal)
    : project_(normal), firstCorner_(polyhedron.cornersOfFace(face).first) {
  planar::Polygon flat;
  flattenFace(polyhedron, face, project_, flat);
  polygon_ = planar::PolygonIndex(flat);
}

std::vector<Segment> IndexedFace::insideOf(const Segment& segment, double margin) const {
  std::vector<planar::PolygonIndex::Stretch> stretches;
  polygon_.clip(project_(segment.start), project_(segment.end), margin, stretches);
  std::vector<Segment> pieces;
  for (const auto& [from, to, containment] : stretches) {
    if (containment == planar::Containment::kInside) pieces.push_back({segment.at(from), segment.at(to)});
  }
  return pieces;
}

Reach reachOf(const Polyhedron& polyhedron, Index face, const Plane& plane) {
  Reach reach;
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    const double distance = plane.distanceTo(polyhedron.start(corner));
    // Both sides start at 0, so neither turns negative: corners at distances 1, 2 and 5 give 0
    // behind and 5 in front.
    reach = {std::max(reach.behind, -distance), std::max(reach.inFront, distance)};
  }
  return reach;
}

}  // namespace solid
