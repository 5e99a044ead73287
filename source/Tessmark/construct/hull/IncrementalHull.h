#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/spatial/Vec3.h"

namespace Tolvar {

/// Three point indices, counter-clockwise seen from outside the hull.
using HullTriangle = std::array<int, 3>;

/// The exact convex hull of the points that `order` names, grown from the first four that span a volume by adding the
/// others in turn. Triangles come in the order in which they arose. There are none if the points lie in one plane, or
/// if the hull at some time has more than `faceLimit` of them.
std::vector<HullTriangle> growHull(std::span<const spatial::Vec3> points, std::vector<int> order,
                                   std::size_t faceLimit);

}  // namespace Tolvar
