/*
 * Carries points and planes through an affine map, and turns the result over where the map
 * mirrors.
 */
#include "platform/kernel/solid/Transform.h"

#include <cmath>

namespace solid {
namespace {

bool keepsDistances(const Affine& map) {
  constexpr double kRounding = 1e-12;
  const Vec3 lengths{squaredLength(map.x) - 1, squaredLength(map.y) - 1, squaredLength(map.z) - 1};
  const Vec3 angles{dot(map.x, map.y), dot(map.y, map.z), dot(map.z, map.x)};
  return length(lengths) + length(angles) <= kRounding;
}

}  // namespace

Polyhedron transformed(const Polyhedron& polyhedron, const Affine& map) {
  const double determinant = map.determinant();
  if (!std::isnormal(determinant) || !isFinite(map.origin)) throw Failure("the transform is singular");

  // The cofactors carry a normal to the one about which the image of its loop runs counter-clockwise.
  const Affine cofactors{cross(map.y, map.z), cross(map.z, map.x), cross(map.x, map.y), {}};
  Polyhedron image = polyhedron;
  for (Vec3& point : image.points) point = map.mapPoint(point);
  // Stretching x by 2 takes a normal along (1, 1, 0) to (1, 2, 0) before normalizing, where
  // `map.mapVector` would give (2, 1, 0).
  for (Plane& plane : image.planes) plane = {map.mapPoint(plane.root), normalized(cofactors.mapVector(plane.normal))};
  // Scaling can bring points within the welding tolerance of each other, so the mark survives only
  // where distances do.
  image.isClean = polyhedron.isClean && keepsDistances(map);
  if (determinant < 0) return reversed(image);
  return image;
}

}  // namespace solid
