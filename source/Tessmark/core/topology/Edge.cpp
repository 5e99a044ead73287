/*
 * Maintains the three cyclic structures a half-edge belongs to: its loop, its partner cycle and
 * the ring of half-edges between the same two vertices. The geometric queries derive from the
 * start points of neighbouring edges and the normal of the face.
 */
#include <Tolvar/Edge.h>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// The edge whose partner is `edge`, or null if the partner links do not lead back to it.
Edge* precedingPartner(const Edge& edge) {
  // The slow walker is caught up with in a cycle that `edge` only points into.
  Edge* slow = edge.partner();
  // The slow walker moves on every second step, so the fast one meets it in any cycle and the
  // search ends.
  bool slowMoves = false;
  for (Edge* fast = slow; fast; slowMoves = !slowMoves) {
    if (fast->partner() == &edge) return fast;
    fast = fast->partner();
    if (fast == slow) break;
    if (slowMoves) slow = slow->partner();
  }
  return nullptr;
}

}  // namespace

Edge::Edge(Vertex* vertex, Face* face, Edge* previous)
    : vertex_(vertex), next_(this), prev_(this), face_(face), partner_(nullptr), ringNext_(this), color_(0) {
  if (previous) addAfter(previous);
}

Edge::Edge(Vertex* vertex, Face* face, Edge* previous, Edge* partner, Curve*) : Edge(vertex, face, previous) {
  if (partner) makePartners(*this, *partner);
}

Surface* Edge::surface() const { return face_->surface(); }

void Edge::addAfter(Edge* edge) {
  // The old successor is linked first, because the second call overwrites `edge->next_`.
  linkEdges(*this, edge->next_ ? *edge->next_ : *edge);
  linkEdges(*edge, *this);
}

void Edge::removePartner() {
  if (!realPartner()) return;
  // Closes the gap: removing b from a, b, c leaves a leading to c. In a pair, a becomes its own
  // partner.
  if (Edge* const preceding = precedingPartner(*this)) preceding->partner_ = partner_;
  partner_ = this;
}

void Edge::addPartner(Edge* edge) {
  // Swapping the two successors merges separate rings: a, b and c, d become a, d, c, b. Both edges
  // must come from different rings, since within one ring the same swap splits it.
  Edge* const following = ringNext_ ? ringNext_ : this;
  ringNext_ = edge->ringNext_ ? edge->ringNext_ : edge;
  edge->ringNext_ = following;
}

bool Edge::isEulerEdge() {
  // Leaves exactly one flagged edge in the ring. This edge keeps a flag it has; otherwise the
  // first flagged member keeps its own and later ones lose theirs. If none is flagged, this edge
  // takes the flag.
  bool found = eulerFlag();
  for (Edge& member : traversal::Ring(ringNext_)) {
    if (&member == this || !member.eulerFlag()) continue;
    member.setEulerFlag(!found);
    found = true;
  }
  if (!found) setEulerFlag(true);
  return eulerFlag();
}

Vector3d Edge::unitVector() const { return vector().normalize(); }

double Edge::length() const { return vector().length(); }

Line3d Edge::line() const { return {point(), vector()}; }

Plane Edge::plane() const { return face_->plane(); }

// With face normal (0, 0, 1) and edge direction (1, 0, 0) this is (0, 1, 0), the side of the
// face's interior for a counter-clockwise loop.
Vector3d Edge::normal() const { return normalOf(*face_).crossProduct(vector()).normal(); }

double Edge::angleBetweenEdges() const {
  // Measured from this edge to the direction back to the previous vertex, with the face normal as
  // reference to tell a reflex corner from a convex one.
  return KxGeVector3d(vector()).angleTo(prev_->point() - point(), normalOf(*face_));
}

double Edge::angleBetweenFaces() const { return realPartner() ? wedgeAngle(*this, *partner_->face_) : 0; }

bool Edge::hasIrregularRing() const {
  if (!ringNext_ || ringNext_ == this) return false;
  // Regular means a ring of two with a real partner. In a ring of three, the successor's successor
  // is not this edge.
  return !realPartner() || ringNext_->ringNext_ != this;
}

void Edge::detachLinks() {
  // Neighbours that point here keep their links, so they must be relinked separately.
  vertex_ = nullptr;
  face_ = nullptr;
  loop_ = nullptr;
  next_ = prev_ = partner_ = ringNext_ = nullptr;
}

}  // namespace Tolvar
