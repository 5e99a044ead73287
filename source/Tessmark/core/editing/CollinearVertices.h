#pragma once

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// Whether the two rings are of one size, and each half-edge in that of `second` has its neighbour at the start of
/// `second` in that of `first`. The edges follow each other.
bool ringsCorrespond(Edge& first, Edge& second);

/// Makes one edge of each run of edges that stays within the tolerance of a straight line on all the faces that share
/// it, and deletes the vertices that are then unused. A vertex stays if any other edge meets it, or if a loop would be
/// left with less than three corners.
void removeCollinearVertices(BodyData& body, const KxGeTol& tol);

/// The same, to the tolerance by which coplanar faces are merged.
void removeCollinearVertices(BodyData& body);

}  // namespace Tolvar
