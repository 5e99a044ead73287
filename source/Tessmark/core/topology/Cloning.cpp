/*
 * Copies selected entities into a target body in dependency order: surfaces, vertices, then faces
 * with their loops and edges. Each copy is recorded in the link word of its source, where `copyOf`
 * finds it when a later entity refers to it. Partners and rings follow in a second pass, since
 * they can lead to faces not yet copied. Finally the link words are cleared.
 */
#include "Tessmark/core/topology/Cloning.h"

#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

template <class T>
T* copyOf(const T* source) {
  // Null means that there is no source or that it was not copied, so references out of the
  // selection become null.
  return source ? source->link.template as<T>() : nullptr;
}

void cloneSurfaceInto(BodyData& target, const Surface& surface) {
  Surface& copy = *surface.copy();
  target.linkSurface(copy);
  surface.link.set(&copy);
}

void cloneVertexInto(BodyData& target, const Vertex& vertex) {
  Vertex& copy = *target.pool().make<Vertex>(vertex.point());
  copy.setFlags(vertex.flags());
  copy.setSurfaceNormals(VertexSurfaceNormal::cloneList(vertex.surfaceNormals()));
  target.linkVertex(copy);
  vertex.link.set(&copy);
}

void cloneLoopInto(EntityPool& pool, FaceLoop& copy, const FaceLoop& loop) {
  Edge* previous = nullptr;
  for (const Edge& edge : edges(loop)) {
    // Passing the previous copy makes the constructor insert the new edge behind it, which
    // preserves the order of the loop.
    previous = pool.make<Edge>(copyOf(edge.vertex()), copy.face, previous);
    previous->setFlags(edge.flags());
    previous->setColor(edge.color());
    edge.link.set(previous);
  }
  copy.firstEdge = copyOf(loop.firstEdge);
  if (previous) copy.face->setEdgeLoop(previous);
}

void cloneFaceInto(BodyData& target, const Face& face) {
  EntityPool& pool = target.pool();
  Face& copy = target.makeFace(copyOf(face.surface()));
  copy.setFlags(face.flags());
  copy.setColor(face.color());
  copy.data().copyPlaneFrom(face.data());

  FaceLoop* loop = &copy.data().outerLoop();
  cloneLoopInto(pool, *loop, face.data().outerLoop());
  for (const FaceLoop& hole : holes(face)) {
    // Inserting behind the latest copy keeps the holes in order without searching from the outer
    // loop.
    loop = &copy.data().insertLoopAfter(*loop);
    cloneLoopInto(pool, *loop, hole);
  }
}

void clonePairing(const Edge& edge) {
  Edge& copy = *copyOf(&edge);
  copy.setPartner(copyOf(edge.partner()));
  // Skips ring members that have no copy: in a ring a, b, c with b outside the selection, the copy
  // of a leads to that of c. In a closed ring the search ends at the latest at `edge` itself,
  // which has a copy.
  const Edge* following = edge.ringNext();
  while (following && !following->link.isSet()) following = following->ringNext();
  copy.setRingNext(copyOf(following));
}

}  // namespace

void cloneInto(BodyData& target, const EntitySelection& selection) {
  for (const Surface* surface : selection.surfaces) cloneSurfaceInto(target, *surface);
  for (const Vertex* vertex : selection.vertices) cloneVertexInto(target, *vertex);
  for (const Face* face : selection.faces) cloneFaceInto(target, *face);
  for (const Face* face : selection.faces)
    for (const Edge& edge : edges(*face)) clonePairing(edge);

  // Left set, these links would pass for marks in other code, such as
  // `BodyData::deleteUnusedVertices`.
  for (const Surface* surface : selection.surfaces) surface->link.clear();
  for (const Vertex* vertex : selection.vertices) vertex->link.clear();
  for (const Face* face : selection.faces) face->data().clearEdgeLinks();
}

}  // namespace Tolvar
