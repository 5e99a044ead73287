#pragma once

#include <vector>

#include <Tolvar/Plane.h>

#include "Tessmark/ACIS/TMAcisBody.h"

namespace Tolvar {

/// Appends the loops of the planar slice, as `Body::slice` describes them. True when there was one.
bool sliceBodyByPlane(const AcisBody* handle, const Plane& plane, std::vector<Point3d>& points,
                      std::vector<int>& loops);

}  // namespace Tolvar
