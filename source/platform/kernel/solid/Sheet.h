#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// Covers closed loops in one plane with faces: a loop inside an odd number of others is a hole, whichever way it runs.
/// The faces come in the order of their outlines, and all run the way the first outline does. A loop need not repeat
/// its first point. Throws `Failure` when there is no loop, or the loops have no area, leave the plane or cross.
Polyhedron cover(std::span<const std::vector<Vec3>> loops);

/// The plane of a polyhedron whose faces all lie in one, with the normal of the first face and the centroid of their
/// area as its root. Nothing for any other polyhedron, or one without area.
std::optional<Plane> planeOfSheet(const Polyhedron& sheet);

}  // namespace solid
