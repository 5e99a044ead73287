#pragma once

#include <Tolvar/Points.h>
#include <Tolvar/PolygonVertexData.h>

#include "Tessmark/ACIS/TMAcisBody.h"

// Arc data may be null, and so may their entries. A handle that is returned is new, and the caller's to release with
// `releaseAcisTwin`; null means failure.

namespace Tolvar {

/// Sweeps a planar profile along a path of lines and arcs. A profile that does not hold the first point of the path is
/// moved so that its centroid lies there; the twin itself is only read.
AcisBody* extrudeAlongPath(const AcisBody* profile, const Point3d* path, PolygonVertexData* const* arcData, int count,
                           bool closed);

/// The solid between a polygon and its image: scaled about `base`, turned by `twist` about the direction through
/// `base`, and moved by the direction.
AcisBody* loftProfiles(const Point3d* points, PolygonVertexData* const* arcData, int count, const Vector3d& normal,
                       const Vector3d& direction, const Point3d& base, double scale, double twist);

}  // namespace Tolvar
