#include "platform/kernel/solid/boolean/Flatten.h"

#include "platform/kernel/solid/Mesh.h"

namespace solid {
namespace {

void addFaceLike(Polyhedron& result, const Polyhedron& original, Index face) {
  for (const Index loop : original.loopsOf(face)) {
    for (const Index corner : original.cornersOfLoop(loop)) {
      result.addCorner(original.from(corner), original.corners[corner].attribute);
    }
    result.closeLoop();
  }
  result.closeFace(original.planes[face]);
}

/// The triangles keep every corner of the face, even those that its warp stacks on one point of the projection: they
/// lie apart in space, where a corner left out would leave the sides of its neighbours without partners.
void addTrianglesOf(Polyhedron& result, const Polyhedron& original, Index face) {
  for (const planar::Triangle& triangle : meshFace(original, face, true)) {
    for (const Index side : indicesOf(triangle.corners)) {
      const Corner& corner = original.corners[triangle.corners[side]];
      result.addCorner(corner.point, triangle.onBoundary[side] ? corner.attribute : 0);
    }
    result.closeLoop();
    result.closeFace();
  }
}

}  // namespace

bool isFlat(const Polyhedron& polyhedron, double warp) {
  for (const Index face : polyhedron.faces()) {
    if (!liesIn(polyhedron, face, polyhedron.planes[face], warp)) return false;
  }
  return true;
}

Polyhedron flattened(const Polyhedron& polyhedron, const Box& zone, double warp) {
  Polyhedron result;
  result.points = polyhedron.points;
  for (const Index face : polyhedron.faces()) {
    if (liesIn(polyhedron, face, polyhedron.planes[face], warp) || !faceBox(polyhedron, face).overlaps(zone)) {
      addFaceLike(result, polyhedron, face);
    } else {
      addTrianglesOf(result, polyhedron, face);
    }
  }
  return result;
}

}  // namespace solid
