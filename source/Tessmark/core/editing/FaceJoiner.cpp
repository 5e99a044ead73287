/*
 * A removal settles the loop records first, while the old links can still be walked, then links
 * the neighbours past the pair and deletes it. Until `finish` runs, a record may be empty and the
 * outline may sit in any record, so code in between must not take the first one for the outline.
 * Areas are signed by the plane taken at construction, which does not change with the edges.
 */
#include "Tessmark/core/editing/FaceJoiner.h"

#include "Tessmark/core/editing/FaceLoops.h"
#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// How two edges of a face lie to each other and to the first edge of the former's loop.
struct Relation {
  bool shareLoop;
  bool firstIsBetween;  ///< the first edge comes after the former and before the latter
};

/// Walks on from both edges at once, so that it takes only as long as the shorter stretch or the shorter loop.
Relation relate(const Edge& edge, const Edge& opposite, const Edge& first) {
  bool metAfterEdge = false;
  // A first edge that is one of the pair counts as not between, whichever walk ends first.
  // `cutLoop` tests for it separately.
  bool metAfterOpposite = &first == &edge || &first == &opposite;
  for (const Edge *a = edge.next(), *b = opposite.next();; a = a->next(), b = b->next()) {
    if (a == &opposite) return {true, metAfterEdge};
    // Only the stretch after `opposite` has been walked to its end here, so a first edge not met
    // in it must lie in the other. In a loop of edges 0 to 9 with the pair 2 and 9 and first edge
    // 0, the third step ends here, with 0 already met, and gives false.
    if (b == &edge) return {true, !metAfterOpposite};
    if (a == &edge || b == &opposite) return {false, false};
    metAfterEdge |= a == &first;
    metAfterOpposite |= b == &first;
  }
}

/// Leads the neighbours of two opposite edges past them, to each other.
void bypass(const Edge& edge, const Edge& opposite) {
  // If one directly follows the other, there is nothing between them to link on that side.
  if (edge.prev() != &opposite) linkEdges(*edge.prev(), *opposite.next());
  if (edge.next() != &opposite) linkEdges(*opposite.prev(), *edge.next());
}

// Marks the loop and looks for the record whose first edge is marked, since the edges' own loop
// pointers may be out of date. The search has no end test: the loop must have a record on this
// face.
FaceLoop& loopOf(const Face& face, Edge& edge) {
  for (const Edge& member : edgesFrom(&edge)) member.link.set(&member);
  FaceLoop* loop = &face.data().outerLoop();
  while (!loop->firstEdge || !loop->firstEdge->link.isSet()) loop = loop->next;
  for (const Edge& member : edgesFrom(&edge)) member.link.clear();
  return *loop;
}

}  // namespace

bool canCancel(const Edge& edge, const Edge& opposite) {
  if (opposite.vertex() != edge.endVertex() || opposite.endVertex() != edge.vertex()) return false;
  if (edge.vertex() == edge.endVertex()) return false;
  for (const Edge& other : edges(*edge.face()))
    if (&other != &edge && &other != &opposite) return true;
  return false;
}

Edge* FaceJoiner::absorb(FaceLoop& loop, Edge& edge, Edge& opposite) {
  Face& other = *opposite.face();
  for (Edge& member : edges(other)) member.setFace(&face_);
  for (FaceLoop& hole : holes(other)) hole.face = &face_;
  if (other.data().hasHoles()) {
    // Brings the loop to be merged into the outer record, which goes with the face. If `opposite`
    // lies on a hole, the neighbour's outline thereby moves to a hole record and is handed over
    // with the rest.
    std::swap(other.data().outerLoop().firstEdge, loopOf(other, opposite).firstEdge);
    while (lastLoop_->next) lastLoop_ = lastLoop_->next;
    lastLoop_->next = std::exchange(other.data().outerLoop().next, nullptr);
    loopsHaveChanged_ = true;
  }
  body_.unlinkFace(other);
  delete &other;

  // Going on here takes the sweep over the edges gained from the neighbour.
  Edge* const resume = opposite.next();
  if (loop.firstEdge == &edge) loop.firstEdge = resume;
  bypass(edge, opposite);
  deletePair(edge, opposite);
  return resume;
}

Edge* FaceJoiner::dissolve(FaceLoop& loop, Edge& edge, Edge& opposite) {
  const auto [shareLoop, firstIsBetween] = relate(edge, opposite, *loop.firstEdge);
  Edge* const resume = shareLoop ? cutLoop(loop, edge, opposite, firstIsBetween) : joinLoops(loop, edge, opposite);
  bypass(edge, opposite);
  deletePair(edge, opposite);
  loopsHaveChanged_ = true;
  return resume;
}

// With edges 0 to 9 and the pair 2 and 5, edges 3 and 4 get a new record right after this one,
// where the caller's walk over the records finds it, and 6 to 1 stay. Had the loop started at 4,
// it would now start at 6.
Edge* FaceJoiner::cutLoop(FaceLoop& loop, const Edge& edge, const Edge& opposite, bool firstIsBetween) {
  Edge* const between = edge.next() == &opposite ? nullptr : edge.next();
  Edge* const beyond = opposite.next() == &edge ? nullptr : opposite.next();
  Edge* const resume = beyond ? beyond : between;
  const bool splits = between && beyond;
  if (splits) face_.data().insertLoopAfter(loop, between);
  if (loop.firstEdge == &edge || loop.firstEdge == &opposite || (splits && firstIsBetween)) loop.firstEdge = resume;
  return resume;
}

// A loop that started at `edge` now starts at the edge after it, and the sweep must go on there
// too. From `opposite.next()` it would stop on reaching that new start.
Edge* FaceJoiner::joinLoops(FaceLoop& loop, const Edge& edge, Edge& opposite) {
  loopOf(face_, opposite).firstEdge = nullptr;
  return loop.firstEdge == &edge ? loop.firstEdge = edge.next() : opposite.next();
}

Edge* FaceJoiner::dropCollapsed(FaceLoop& loop, Edge& edge) {
  Edge* const resume = edge.next();
  if (loop.firstEdge == &edge) loop.firstEdge = resume;
  linkEdges(*edge.prev(), *resume);
  isolateEdge(edge);
  delete &edge;
  hasChanged_ = true;
  return resume;
}

void FaceJoiner::deletePair(Edge& edge, Edge& opposite) {
  const bool wereAlone = edge.ringNext() == &opposite && opposite.ringNext() == &edge;
  if (!wereAlone) {
    edge.removePartner();
    opposite.removePartner();
    leaveRing(opposite);
    // The rest of the ring is paired anew, so other edges may get a different partner.
    if (Edge* const rest = leaveRing(edge)) pairPartnerEdgesByAngle(*rest);
  }
  delete &edge;
  delete &opposite;
  hasChanged_ = true;
}

void FaceJoiner::finish() {
  if (!hasChanged_) return;
  if (loopsHaveChanged_) settleLoops();
  face_.deletePlane();
  Edge* const outline = face_.data().outerLoop().firstEdge;
  face_.setEdgeLoop(outline ? outline->prev() : nullptr);
}

void FaceJoiner::settleLoops() {
  FaceData& data = face_.data();
  if (!data.hasHoles()) return;

  FaceLoop* outline = &data.outerLoop();
  double largest = -kMaxReal;
  int pieces = 0;
  for (FaceLoop& loop : loops(face_)) {
    if (!loop.firstEdge) continue;
    // Outlines count positive and holes negative. Loops of 100, -4 and 9 make two pieces, with 100
    // as the outline.
    const double area = loopNormal(loop.firstEdge).dotProduct(plane_.normal());
    if (area > kNegligibleArea) ++pieces;
    if (area >= largest) {
      largest = area;
      outline = &loop;
    }
  }
  // If the outer record was empty, this moves the gap to a later record, which the next loop can
  // drop.
  std::swap(data.outerLoop().firstEdge, outline->firstEdge);
  for (FaceLoop* loop = &data.outerLoop(); loop; loop = loop->next)
    while (loop->next && !loop->next->firstEdge) data.removeLoopAfter(*loop);

  if (pieces < 2) return;
  std::vector<Edge*> allLoops;
  for (const FaceLoop& loop : loops(face_)) allLoops.push_back(loop.firstEdge);
  // A loop that lies in no piece stays on this face as a hole.
  for (Edge* stray : distributeLoops(body_, face_, allLoops, plane_.normal())) data.insertLoop(stray);
}

}  // namespace Tolvar
