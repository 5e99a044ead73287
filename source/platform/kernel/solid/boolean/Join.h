#pragma once

#include "platform/kernel/solid/boolean/Workpiece.h"

namespace solid {

/// Replaces live faces that are neighbours in one plane by a single face, which keeps the plane of the largest.
/// Slits vanish in the same way, as edges between a face and itself, but for those that other faces stand on from both
/// sides: these divide their faces. Two faces that meet along an edge where other faces stand behind them, in the
/// material that they bound, stay apart, however else they are linked. Nor is a face joined with another along a slit
/// of the other, which has that face on either side.
void joinCoplanarFaces(Workpiece& work);

}  // namespace solid
