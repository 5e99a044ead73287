/*
 * Edits faces through a separate data record, which holds the loops and the cached plane and area.
 * Calls that add or remove edges or assign another face end by dropping that plane and the caches
 * around the face. Reversal turns the plane over instead, since the corners stay the same.
 */
#include <Tolvar/Face.h>

#include <Tolvar/ErrorCode.h>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// Each edge keeps its start vertex, and so comes to stand for the segment before it. The flags follow the segments.
void reverseLoop(const FaceLoop& loop) {
  if (!loop.firstEdge) return;
  // Read before any relinking. With edges a, b, c from A, B, C and flags 1, 2, 3, the new order is
  // a, c, b: a now runs A to C and takes 3, b takes 1 and c takes 2.
  std::uint32_t carried = loop.firstEdge->prev()->flags();
  for (Edge& edge : edges(loop)) {
    Edge* const next = edge.next();
    edge.setNext(edge.prev());
    edge.setPrev(next);
    const std::uint32_t own = edge.flags();
    edge.setFlags(std::exchange(carried, own));
  }
}

void noteNewShape(Face& face) {
  face.deletePlane();
  dropCachesAround(face);
}

}  // namespace

Face::Face() : data_(new FaceData(*this)) { setTagCode(TagCode::kDefault); }

Face::Face(EntityPool& pool) : data_(pool.make<FaceData>(*this)) { setTagCode(TagCode::kDefault); }

// The default constructor runs first because assignment writes into an existing data record.
Face::Face(const Face& other) : Face() { *this = other; }

Face& Face::operator=(const Face& other) {
  if (this == &other) return *this;
  Entity::operator=(other);
  edgeLoop_ = other.edgeLoop_;
  surface_ = other.surface_;
  next_ = other.next_;
  prev_ = other.prev_;
  attrib_ = other.attrib_;
  color_ = other.color_;

  FaceLoop* last = &data_->outerLoop();
  last->firstEdge = other.loopFirstEdge(0);
  // Edges are shared, not copied. New hole records go in ahead of the old ones, which the loop
  // below then frees.
  for (const FaceLoop& hole : holes(other)) last = &data_->insertLoopAfter(*last, hole.firstEdge);
  while (last->next) data_->removeLoopAfter(*last);
  noteNewShape(*this);
  return *this;
}

// Works for heap and pool records alike, since the word before the record tells where it came
// from.
Face::~Face() { delete data_; }

void Face::setColor(Color color, bool edgesToo, bool ringsToo) {
  color_ = color;
  if (!edgesToo) return;
  for (Edge& edge : edges(*this)) {
    edge.setColor(color);
    if (ringsToo && edge.ringNext()) edge.ringNext()->setColor(color);
  }
}

int Face::edgeCount() const { return countOf(edges(*this)); }

Edge* Face::edge(int n) const {
  if (n < 0) return nullptr;
  for (Edge& member : edges(*this))
    if (n-- == 0) return &member;
  return nullptr;
}

Edge* Face::loopFirstEdge(int n) const {
  const FaceLoop* const loop = data_->loopAt(n);
  return loop ? loop->firstEdge : nullptr;
}

double Face::area() const {
  // Recomputes even if a plane is cached, so the area follows corners that have moved; `plane()`
  // answers from the cache when there is one.
  data_->computePlane();
  return data_->area();
}

Plane Face::plane() const { return Plane(Point3d(planeOf(*this).pointOnPlane()), Vector3d(normalOf(*this))); }

void Face::evaluatePlane() { data_->computePlane(); }

void Face::deletePlane() { data_->deletePlane(); }

void Face::addEdge(Edge* edge, Edge* after) {
  if (!edge) return;
  FaceLoop& outline = data_->outerLoop();
  // Without `after`, the edge follows the one added last, so repeated calls build the loop in call
  // order.
  if (!after) after = edgeLoop_ ? edgeLoop_ : outline.firstEdge;
  if (after) {
    edge->addAfter(after);
  } else {
    linkEdges(*edge, *edge);
    outline.firstEdge = edge;
  }
  edge->setFace(this);
  edgeLoop_ = edge;
  noteNewShape(*this);
}

void Face::removeEdge(Edge* edge) {
  if (!edge || edge->face() != this) return;
  Edge* const successor = edge->next() == edge ? nullptr : edge->next();
  // Must come before the edge's face is cleared, because the face is found through the edge. A
  // null successor leaves the loop empty.
  replaceLoopEdge(*edge, successor);
  if (successor && edge->prev()) linkEdges(*edge->prev(), *successor);
  isolateEdge(*edge);
  edge->setPartner(edge);
  edge->setNext(nullptr);
  edge->setPrev(nullptr);
  edge->setFace(nullptr);
  noteNewShape(*this);
}

void Face::negate() {
  for (const FaceLoop& loop : loops(*this)) reverseLoop(loop);
  data_->negatePlane();
  dropCachesAround(*this);
}

void Face::insertHoles(const std::vector<Face*>& holeFaces, Body* body, std::vector<Face*>& result) {
  if (!body) throw eBodyPointerIsNull;
  // On success, all faces of the body are appended to `result`, which is not cleared first.
  if (!BodyData::insertHoles(*body, this, holeFaces)) throw eBadPlane;
  // This face may be gone by now.
  for (Face& face : faces(*body)) result.push_back(&face);
}

}  // namespace Tolvar
