#pragma once

#include <Tolvar/Intervals.h>
#include <Tolvar/Plane.h>

namespace Tolvar {

/// Whether the plane passes through the box or comes within 1e-10 of it. False for an empty box.
bool boxIntersectsPlane(const Plane& plane, const Interval3d& box);

}  // namespace Tolvar
