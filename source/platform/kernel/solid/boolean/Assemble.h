#pragma once

#include "platform/kernel/solid/boolean/Workpiece.h"

namespace solid {

/// Retires pairs of live pieces that lie on each other, with the same edges, facing opposite ways, wherever such pieces
/// would otherwise leave two facing the same way: those cannot both bound a solid. Nothing enclosed is lost.
void dropDoubledPieces(Workpiece& work);

/// Makes a polyhedron of the live faces: coplanar neighbours are joined, loose half-edges paired, and vertices in the
/// middle of a straight edge dropped. The result is clean exactly when it is closed.
Polyhedron assemble(Workpiece& work);

}  // namespace solid
