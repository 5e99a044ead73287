#pragma once

#include <Tolvar/BodyEnums.h>
#include <Tolvar/Plane.h>

#include "Tessmark/ACIS/TMAcisBody.h"

namespace Tolvar {

/// Leaves the capped solid behind the plane, if the plane cuts through the body. With `asNewBody` the handle gets a new
/// record for that; otherwise the kernel body is changed in place.
void sectionBodyByPlane(AcisBody* handle, const Plane& plane, bool asNewBody);
/// Of several lumps, cuts only the one nearest to the point among those that the plane cuts through.
void sectionBodyByPlaneNearPoint(AcisBody* handle, const Plane& plane, const Point3d& point, bool asNewBody);

/// Disjoint also when a handle is empty or the kernel fails.
BodyInterferenceType interfereBodies(const AcisBody* first, const AcisBody* second);

/// Outside also when the handle is empty or the kernel fails. For a point on the boundary, `entity` receives a new body
/// that the caller deletes: it holds the face, the two ends of the edge, or the vertex. Otherwise it receives null.
PointInBodyLocation locatePointInBody(const Point3d& point, const AcisBody* handle, Body** entity = nullptr);

}  // namespace Tolvar
