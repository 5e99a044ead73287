/*
 * Creates vertices, faces and half-edges and links them into a body. Vertices and faces come from
 * the body's pool, and edges from the pool of their face. The edge functions also register the
 * face's surface on the start vertex and drop the caches of the body around the face.
 */
#include "Tessmark/core/topology/Creation.h"

namespace Tolvar {

Vertex* createVertex(Body* body, const Point3d& point) {
  BodyData& data = BodyData::editInPlace(*body);
  Vertex* const vertex = data.pool().make<Vertex>(point);
  data.linkVertex(*vertex);
  return vertex;
}

Face* createFace(Body* body, Surface* surface) {
  return body ? &BodyData::editInPlace(*body).makeFace(surface) : nullptr;
}

Edge* createEdgeInLoop(FaceLoop& loop, Vertex* vertex, bool afterFirst) {
  Face& face = *loop.face;
  FaceData& data = face.data();
  // The stored plane was derived from the loop as it was before this edge.
  data.deletePlane();
  dropCachesAround(face);

  Edge& edge = *makeIn<Edge>(data.pool());
  edge.setFace(&face);
  edge.setVertex(registerFaceSurfaceOnVertex(edge, vertex));
  if (loop.firstEdge) {
    // The loop is circular, so the predecessor of the first edge is the last one. In a, b, c a new
    // edge goes after c, or after a if `afterFirst` is set.
    edge.addAfter(afterFirst ? loop.firstEdge : loop.firstEdge->prev());
  } else {
    // A single edge is its own neighbour, which gives the next call a valid `prev`.
    linkEdges(edge, edge);
    loop.firstEdge = &edge;
  }
  if (!face.edgeLoop()) face.setEdgeLoop(&edge);
  return &edge;
}

Edge* createEdgeInLoop(Face* face, int loopIndex, Vertex* vertex, bool afterFirst) {
  return createEdgeInLoop(*face->data().loopAt(loopIndex), vertex, afterFirst);
}

Edge* createEdgeAfter(Edge& previous, Vertex* vertex) {
  Face& face = *previous.face();
  dropCachesAround(face);
  return makeIn<Edge>(face.data().pool(), registerFaceSurfaceOnVertex(previous, vertex), &face, &previous);
}

}  // namespace Tolvar
