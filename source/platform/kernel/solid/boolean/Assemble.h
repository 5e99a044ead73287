#pragma once

#include "platform/kernel/solid/boolean/Workpiece.h"

namespace solid {

/// Makes a polyhedron of the live faces: coplanar neighbours are joined, loose half-edges paired, and vertices in the
/// middle of a straight edge dropped. The result is clean exactly when it is closed.
Polyhedron assemble(Workpiece& work);

}  // namespace solid
