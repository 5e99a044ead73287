/// Faces seen as regions in a plane.
#pragma once

#include <vector>

#include <Tolvar/Face.h>

#include "Tessmark/profile2d/profiles/PlacedProfile2D.h"
#include "platform/kxbase/KxGeLine3d.h"

namespace Tolvar {

/// Replaces the profile by a closed, straight contour for the outline and, with `allLoops`, one for each hole. Their
/// vertices are the start points of the edges, in the plane's parameters. If `edgeList` is given, each edge is appended
/// to it, and the data word of its vertex is its position there, counted from 1.
void faceLoopsToProfile(const Face& face, const KxGeSurface& plane, Profile2D& profile, bool allLoops,
                        std::vector<Edge*>* edgeList = nullptr);

/// The same, placed in the given plane or else in that of the face.
void faceToPlacedProfile(const Face& face, PlacedProfile2D& placed, const KxGePlane* plane, bool allLoops);

/// Whether the line pierces the face, whose boundary counts; `point` is then the place, and else the origin. A line in
/// the plane of the face does not, and sets `liesInPlane`.
bool lineIntersectsFace(const Face& face, const KxGeLinearEnt3d& line, KxGePoint3d* point = nullptr,
                        bool* liesInPlane = nullptr);

}  // namespace Tolvar
