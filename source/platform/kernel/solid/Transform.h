#pragma once

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// An affine map, as the images of the three axes and of the origin.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin;

  constexpr Vec3 mapVector(const Vec3& vector) const { return x * vector.x + y * vector.y + z * vector.z; }
  constexpr Vec3 mapPoint(const Vec3& point) const { return mapVector(point) + origin; }
  /// Negative for a map that mirrors.
  constexpr double determinant() const { return dot(cross(x, y), z); }
};

/// The image of the polyhedron. A map that mirrors also reverses the loops, so that normals still point out of the
/// material. Throws `Failure` when the map flattens space or is not finite.
Polyhedron transformed(const Polyhedron& polyhedron, const Affine& map);

}  // namespace solid
