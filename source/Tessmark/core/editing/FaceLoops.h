/// Making faces of loose loops.
#pragma once

#include <vector>

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// A face or a loop of no more than this area encloses nothing.
inline constexpr double kNegligibleArea = 1e-10;

/// Replaces the loop records of the face by the given loops, each named by its first edge. The first that runs
/// counter-clockwise about `normal` becomes the outline, and every other such loop the outline of a new face with the
/// same surface and flags. A clockwise loop becomes the first hole of the smallest outline around it.
/// Returns those that lie in none.
std::vector<Edge*> distributeLoops(BodyData& body, Face& face, const std::vector<Edge*>& loops,
                                   const KxGeVector3d& normal);

/// Drops the edges of the face that have no length or run there and back, and joins the rest into loops anew. That may
/// give further faces. A face without area, or whose edges do not close, is deleted.
void rebuildFaceLoops(Body& body, Face& face);

}  // namespace Tolvar
