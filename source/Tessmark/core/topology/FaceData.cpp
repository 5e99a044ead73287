/*
 * Maintains a face's chain of loop records and derives its plane and area from the corners. The
 * outline is embedded in the data and heads the chain, while holes are separate records. Taking
 * over or clearing loops also updates the cached plane; after other edits to loops or edges,
 * dropping it is up to the caller.
 */
#include "Tessmark/core/topology/FaceData.h"

#include "Tessmark/core/topology/Traversal.h"
#include "platform/kxbase/KxError.h"

namespace Tolvar {
namespace {

bool hasCorners(const Edge* firstEdge) { return firstEdge && firstEdge->vertex(); }

}  // namespace

LoopSums sumsOfLoop(const Edge& firstEdge) {
  LoopSums sums(firstEdge.point());
  // The first corner is already counted by the constructor. A unit square from the origin gives
  // cross products 0, 1 and 1, hence area 1, and offsets summing to (2, 2, 0), hence the mean
  // (0.5, 0.5, 0).
  for (const Edge* edge = firstEdge.next(); edge && edge != &firstEdge; edge = edge->next()) sums.add(edge->point());
  return sums;
}

int FaceData::loopCount() const { return countOf(loops(*outerLoop_.face)); }

FaceLoop* FaceData::loopAt(int n) {
  FaceLoop* loop = n < 0 ? nullptr : &outerLoop_;
  for (; loop && n > 0; --n) loop = loop->next;
  return loop;
}

int FaceData::loopIndexOf(const Edge* edge) {
  if (!hasHoles()) return 0;
  int index = 0;
  for (const FaceLoop& loop : loops(*outerLoop_.face)) {
    for (const Edge& member : edges(loop))
      if (&member == edge) return index;
    ++index;
  }
  return -1;
}

int FaceData::loopEdgeCount(int n) {
  const FaceLoop* const loop = loopAt(n);
  return loop ? countOf(edges(*loop)) : 0;
}

void FaceData::ensureLoopCount(int count) {
  if (count < 1) throw KxError(KxStatus::kInvalidInput);
  // For a count of 3 and a lone outline, the body runs twice and adds two loops. Surplus loops are
  // kept.
  for (FaceLoop* loop = &outerLoop_; --count > 0; loop = loop->next)
    if (!loop->next) insertLoopAfter(*loop);
}

FaceLoop& FaceData::insertLoopAfter(FaceLoop& previous, Edge* firstEdge) {
  FaceLoop& loop = *makeIn<FaceLoop>(pool());
  loop.face = outerLoop_.face;
  loop.firstEdge = firstEdge;
  loop.next = std::exchange(previous.next, &loop);
  return loop;
}

void FaceData::takeLoopsFrom(FaceData& other) {
  // The old hole records must go first, or overwriting the chain's head would leak them.
  dropHoleRecords();
  outerLoop_.firstEdge = std::exchange(other.outerLoop_.firstEdge, nullptr);
  outerLoop_.next = std::exchange(other.outerLoop_.next, nullptr);
  copyPlaneFrom(other);
  other.deletePlane();
  outerLoop_.face->setEdgeLoop(other.outerLoop_.face->edgeLoop());
  other.outerLoop_.face->setEdgeLoop(nullptr);
  // Last, because it walks the chain that has just been moved here.
  claimLoops(*outerLoop_.face);
}

void FaceData::forgetLoopEdges() {
  for (FaceLoop& loop : loops(*outerLoop_.face)) loop.firstEdge = nullptr;
}

void FaceData::clearLoops() {
  // Edges go before the records, through which those of the holes are reached.
  for (Edge& edge : edges(*outerLoop_.face)) delete &edge;
  dropHoleRecords();
  outerLoop_.firstEdge = nullptr;
  outerLoop_.face->setEdgeLoop(nullptr);
  deletePlane();
}

void FaceData::clearVertexLinks() {
  for (const Edge& edge : edges(*outerLoop_.face)) edge.vertex()->link.clear();
}

void FaceData::clearEdgeLinks() {
  for (const Edge& edge : edges(*outerLoop_.face)) edge.link.clear();
}

void FaceData::computePlane() {
  FaceSums sums;
  for (const FaceLoop& loop : loops(*outerLoop_.face)) {
    // Vector areas add up with their signs: an outline of 16 and a hole of 1 that winds the other
    // way give 15.
    if (hasCorners(loop.firstEdge)) sums.add(sumsOfLoop(*loop.firstEdge));
  }
  setPlane(sums);
}

void FaceData::setPlane(const FaceSums& sums) {
  area_ = sums.area();
  plane_ = sums.plane();
  hasPlane_ = true;
}

void FaceData::copyPlaneFrom(const FaceData& other) {
  hasPlane_ = other.hasPlane_;
  plane_ = other.plane_;
  area_ = other.area_;
}

KxGeVector3d loopNormal(const Edge* firstEdge) {
  return hasCorners(firstEdge) ? sumsOfLoop(*firstEdge).vectorArea() : KxGeVector3d::kIdentity;
}

void replaceLoopEdge(const Edge& old, Edge* heir) {
  Face& face = *old.face();
  // The face's current edge may lie in any loop, so it is checked apart from the loops' first
  // edges.
  if (face.edgeLoop() == &old) face.setEdgeLoop(heir);
  for (FaceLoop& loop : loops(face))
    if (loop.firstEdge == &old) loop.firstEdge = heir;
}

void claimLoops(Face& face) {
  for (FaceLoop& loop : loops(face)) loop.face = &face;
  for (Edge& edge : edges(face)) edge.setFace(&face);
}

}  // namespace Tolvar
