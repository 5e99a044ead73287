#pragma once

#include "Tessmark/construct/Polygons.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// Makes `profile` one open contour of the points in the frame `worldToPlane(planeNormal)`, with bulges for the arcs.
/// Returns the elevation: the z of the first point in that frame.
double polygonToProfile(const ClientPolygon& polygon, const Vector3d& planeNormal, Profile2D& profile);

/// The same as a region: the contour is closed, and runs counter-clockwise.
double polygonToRegion(const ClientPolygon& polygon, const Vector3d& planeNormal, Profile2D& profile);

}  // namespace Tolvar
