#pragma once

#include <vector>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// A piece of an edge that is all visible or all hidden.
struct EdgeStretch {
  Index corner = kNone;  ///< the half-edge that it lies on and runs along; of two partners, the first
  Vec3 start;
  Vec3 end;
  bool isVisible = false;
};

/// Divides every edge into the stretches that a viewer infinitely far along `towardsViewer` can and cannot see, edge by
/// edge. Faces hide with both their sides, and with their rims: of edges that fall on each other only the nearest is
/// visible. An edge seen end-on has no stretches. Throws `Failure` for a direction that is zero or not finite.
std::vector<EdgeStretch> findEdgeStretches(const Polyhedron& polyhedron, const Vec3& towardsViewer);

}  // namespace solid
