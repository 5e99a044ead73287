#include "platform/kernel/solid/Mesh.h"

namespace solid {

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

std::vector<planar::Triangle> meshFace(const Polyhedron& polyhedron, Index face) {
  // The loops say which way the face runs, even where its plane does not.
  const Vec3 areaVector = faceAreaVector(polyhedron, face);
  planar::Polygon polygon;
  flattenFace(polyhedron, face, Projection(areaVector == Vec3{} ? polyhedron.planes[face].normal : areaVector),
              polygon);
  std::vector<planar::Triangle> triangles;
  planar::triangulate(polygon, triangles);
  const Index firstCorner = polyhedron.cornersOfFace(face).first;
  for (planar::Triangle& triangle : triangles) {
    for (Index& corner : triangle.corners) corner += firstCorner;
  }
  return triangles;
}

}  // namespace solid
