/*
 * Copies chosen faces of two bodies into a new one over one shared vertex map. The constructor
 * fills the map first, because each new edge looks up its start there; faces can then be added one
 * by one, and finish pairs the edges, so it has to come after the last face.
 */
#include "Tessmark/operations/FacetAssembly.h"

#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {

FacetAssembly::FacetAssembly(const Body& blank, const Body& tool) {
  for (const Body* source : {&blank, &tool})
    for (const Vertex& vertex : vertices(*source)) copies_[&vertex] = createVertex(&result_, vertex.point());
}

Face& FacetAssembly::copyFace(const Face& source, Sense sense) {
  Face& face = *createFace(&result_);
  FaceLoop* loop = &face.data().outerLoop();
  copyLoop(source.data().outerLoop(), *loop, sense);
  for (const FaceLoop& hole : holes(source)) {
    loop = &face.data().insertLoopAfter(*loop);
    copyLoop(hole, *loop, sense);
  }
  return face;
}

void FacetAssembly::copyFacesExcept(const Body& source, std::array<const Face*, 2> excluded, Sense sense) {
  for (const Face& face : faces(source))
    if (&face != excluded[0] && &face != excluded[1]) copyFace(face, sense);
}

void FacetAssembly::addHole(Face& face, const Face& source, Sense sense) {
  copyLoop(source.data().outerLoop(), face.data().insertLoop(nullptr), sense);
}

void FacetAssembly::addSide(const Edge& first, const Edge& opposite) {
  // The starts run from the end of first to opposite, along it, and back to the start of first.
  // Both given edges thus keep their own direction in the new face.
  FaceLoop& loop = createFace(&result_)->data().outerLoop();
  addEdge(loop, first.endVertex(), first.next()->flags());
  addEdge(loop, opposite.vertex(), opposite.flags());
  addEdge(loop, opposite.endVertex(), opposite.next()->flags());
  addEdge(loop, first.vertex(), first.flags());
}

Body FacetAssembly::finish(BodyKind kind) {
  result_.data().setPartnerEdges();
  result_.data().kind = kind;
  return result_;
}

void FacetAssembly::addEdge(FaceLoop& loop, const Vertex* start, std::uint32_t flags) {
  createEdgeInLoop(loop, copies_.at(start))->setFlags(flags);
}

void FacetAssembly::copyLoop(const FaceLoop& source, FaceLoop& target, Sense sense) {
  // Backwards, a loop A, B, C comes out as A, C, B: the copy leaving A takes the flags of CA, the
  // one leaving C those of BC, and the one leaving B those of AB.
  const Edge* edge = source.firstEdge;
  for (int remaining = countOf(edges(source)); remaining > 0; --remaining) {
    // Backwards, the copy that leaves a vertex lies along the edge that arrived there.
    const bool forwards = sense == Sense::kForwards;
    addEdge(target, edge->vertex(), (forwards ? edge : edge->prev())->flags());
    edge = forwards ? edge->next() : edge->prev();
  }
}

}  // namespace Tolvar
