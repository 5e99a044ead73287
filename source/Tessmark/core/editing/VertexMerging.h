#pragma once

#include <Tolvar/Body.h>

namespace Tolvar {

/// How near two vertices must be for `Body::mergeCoincidentVertices` to take them as one, in every coordinate.
inline constexpr double kCoincidentVertexTolerance = 1e-5;

/// `Body::mergeCoincidentVertices` with another tolerance.
bool mergeCoincidentVertices(Body& body, double tolerance);

}  // namespace Tolvar
