#pragma once

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// Whether no face is farther from its plane than `warp`.
bool isFlat(const Polyhedron& polyhedron, double warp);

/// Cuts the faces that reach into the zone and are warped by more than `warp` into triangles. The result needs welding.
Polyhedron flattened(const Polyhedron& polyhedron, const Box& zone, double warp);

}  // namespace solid
