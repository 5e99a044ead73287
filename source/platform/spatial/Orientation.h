#pragma once

#include "platform/spatial/Vec3.h"

namespace spatial {

/// 1 if `d` lies on the side from which `a`, `b`, `c` run counter-clockwise, -1 if on the other, 0 if in their plane.
/// Exact for coordinates of size 1e-70 to 1e100, or zero; for others it gives some answer.
int orientation(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

}  // namespace spatial
