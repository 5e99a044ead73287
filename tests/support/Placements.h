#pragma once

#include <array>

#include <Tolvar/Line3d.h>
#include <Tolvar/Transf3d.h>

namespace support {

struct Placement {
  const char* name;
  Tolvar::Transf3d transform;
};

/// Three rigid motions under which a result must hold: none, a turn that leaves no coordinate exact, and that turn at a
/// site 1e6 from the origin. Uses the public interface only.
inline std::array<Placement, 3> placements() {
  using namespace Tolvar;
  const Transf3d tilt = Transf3d::rotation(Line3d(Point3d(0.3, -0.2, 0.1), Vector3d(1, 2, 3)), 0.7);
  const Transf3d site = Transf3d::translation(Vector3d(1e6 + 0.1, -7e5 - 0.3, 350.7));
  return {{{"upright", Transf3d()}, {"tilted", tilt}, {"far from the origin", site * tilt}}};
}

}  // namespace support
