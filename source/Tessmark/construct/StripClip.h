#pragma once

#include "platform/kxbase/KxGeLine3d.h"

namespace Tolvar {

/// Sets `clipped` to the part of the segment that, seen from above, lies between the two lines through `a` and `b`
/// across b - a. It keeps its direction. False, leaving `clipped` alone, if there is no such part.
bool clipSegmentToStrip(const KxGeLineSeg3d& segment, const KxGePoint2d& a, const KxGePoint2d& b,
                        KxGeLineSeg3d& clipped);

}  // namespace Tolvar
