#pragma once

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

enum class Operation { kUnite, kSubtract, kIntersect };

/// The union, difference or intersection of two solids, which need not be welded and may be one and the same.
/// The result is clean. Its faces keep the planes that they came from, and coplanar neighbours are joined.
/// Throws `Failure` when an operand is not closed, or when no sound result is found.
Polyhedron combine(const Polyhedron& blank, const Polyhedron& tool, Operation operation);

enum class Clash { kApart, kTouching, kSharingVolume };

/// How two solids lie to each other. Throws as `combine` does.
Clash clash(const Polyhedron& first, const Polyhedron& second);

}  // namespace solid
