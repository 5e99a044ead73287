/// How builders make the entities of a body. Each is in its list and counted when it is returned, and the body has
/// dropped its caches. When all faces are complete, `body.data().setPartnerEdges()` finishes the body.
#pragma once

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// A vertex at the end of the list, in constant time.
Vertex* createVertex(Body* body, const Point3d& point);

/// A face with one empty loop, right after the first face: the list runs first, last, ..., second. Null for a null
/// body.
Face* createFace(Body* body, Surface* surface = nullptr);

/// A half-edge from the vertex, at the end of the loop or else right after its first edge. It is its own partner and in
/// no ring. The face's surface is registered on the vertex.
Edge* createEdgeInLoop(FaceLoop& loop, Vertex* vertex, bool afterFirst = false);

/// The same in a loop that exists already. Finding it takes `loopIndex` steps: for many holes, use the form above with
/// `FaceData::insertLoopAfter`.
Edge* createEdgeInLoop(Face* face, int loopIndex, Vertex* vertex, bool afterFirst = false);

/// A half-edge of colour 0 from the vertex, right after `previous` in its loop and on its face. It has no partner and
/// is alone in its ring.
Edge* createEdgeAfter(Edge& previous, Vertex* vertex);

}  // namespace Tolvar
