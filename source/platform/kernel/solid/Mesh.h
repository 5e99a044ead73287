#pragma once

#include <vector>

#include "platform/kernel/solid/Polyhedron.h"
#include "platform/planar/Triangulation.h"

namespace solid {

/// Replaces `polygon` by the face's loops as `projection` shows them. Its corner k is the face's k-th corner.
void flattenFace(const Polyhedron& polyhedron, Index face, const Projection& projection, planar::Polygon& polygon);

/// Triangles that tile a face and run the way its outline does, in O(n log n). Their corners are the
/// polyhedron's. Every point of the boundary is used and none is added; a bridge is not part of the boundary.
/// The face may be anything that `planar::triangulate` takes, and no flaw in it throws.
///
/// Corners that follow each other at one point of the projection, as a warp of a tolerance can leave them, are one
/// corner to the triangulation, unless `keepsEveryCorner`: then the others come back in triangles that have no area in
/// the projection, so that the triangles of neighbouring faces still meet side to side.
std::vector<planar::Triangle> meshFace(const Polyhedron& polyhedron, Index face, bool keepsEveryCorner = false);

}  // namespace solid
