/*
 * Generates solids from a seed for tests that need many coincident faces, edges and corners. Small
 * whole numbers drawn from one generator set position, size and lean, and the last draw of next()
 * picks the shape. The same seed and order of calls repeat the same solids.
 */
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <Tolvar/Body.h>

#include "support/Placements.h"

namespace support {

inline Tolvar::Body placed(Tolvar::Body body, const Tolvar::Transf3d& placement) { return body.transform(placement); }

inline Tolvar::Body prism(const std::vector<Tolvar::Point3d>& base, const Tolvar::Vector3d& direction) {
  // The first three points set the normal, so they must not lie on one line, and their turn must
  // agree with that of the whole outline.
  const Tolvar::Vector3d normal = Tolvar::Plane(base[0], base[1], base[2]).normal;
  return Tolvar::Body::extrusion(base.data(), nullptr, static_cast<int>(base.size()), normal, direction);
}

/// Boxes, leaning prisms and cylinders on so small a lattice that they share faces, edges and corners all the time.
class LatticeSolids {
public:
  explicit LatticeSolids(std::uint32_t seed) : random_(seed) {}

  int between(int lowest, int highest) {
    // Both ends are included: between(-1, 1) takes the remainder by 3, giving 0 to 2, and shifts
    // it to -1 to 1. `highest` must not be below `lowest`.
    return lowest + static_cast<int>(random_() % static_cast<std::uint32_t>(highest - lowest + 1));
  }
  Tolvar::Vector3d vector(int lowest, int highest) {
    // Separate declarators are evaluated from left to right, which fixes which draw becomes which
    // coordinate.
    const double x = between(lowest, highest), y = between(lowest, highest), z = between(lowest, highest);
    return {x, y, z};
  }
  Tolvar::Point3d point(int lowest, int highest) { return Tolvar::Point3d::kNull + vector(lowest, highest); }

  Tolvar::Body next() {
    using Tolvar::Vector3d;
    const Tolvar::Point3d corner = point(0, 2);
    const Vector3d size = vector(1, 3), lean = vector(-1, 1);
    const Vector3d x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z), up(lean.x, lean.y, size.z);
    switch (between(0, 4)) {
      case 0: return prism({corner, corner + x, corner + y}, up);
      // With unit steps the outline is (0,0), (2,0), (2,1), (1,1), (0,2), which is concave at
      // (1,1).
      case 1: return prism({corner, corner + x * 2, corner + x * 2 + y, corner + x + y, corner + y * 2}, up);
      case 2: return Tolvar::Body::cylinder({corner, lean.z < 0 ? x : lean.z > 0 ? y : z}, 1, lean.x < 0 ? 12 : 8);
      default: return Tolvar::Body::box(corner, size);
    }
  }

private:
  std::mt19937 random_;
};

}  // namespace support
