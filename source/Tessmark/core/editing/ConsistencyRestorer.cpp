/*
 * Half-edges are matched by vertex identity first and by place second, which is why faces must
 * share vertices. A new half-edge first joins the ring kept for its two vertices, then looks for
 * its opposite among the half-edges still waiting in `unpaired_`, with both sides split until the
 * pieces agree end to end. Joins are only queued during that walk and carried out after it. The
 * vertices, the waiting half-edges and the rings carry over from one face to the next, so whatever
 * deletes an edge must first take it out of them.
 */
#include "Tessmark/core/editing/ConsistencyRestorer.h"

#include <algorithm>
#include <functional>

#include "Tessmark/core/editing/FaceJoiner.h"
#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/PointOrder.h"
#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {

void relinkFaceLoops(Face& face) {
  for (FaceLoop& loop : loops(face)) {
    if (!loop.firstEdge) throw MurException();
    loop.face = &face;
    for (Edge& edge : edges(loop)) {
      if (!edge.next() || edge.next()->prev() != &edge) throw MurException();
      edge.setFace(&face);
      edge.setLoop(&loop);
    }
  }
}

// A second call with the same body keeps what the earlier faces left, so that later faces can
// still match them.
void BodyInternalConsistencyRestorer::setBody(Body* body, const KxGeTol& tol) {
  if (body != body_) {
    vertices_.clear();
    unpaired_ = EdgeIndex(tol.equalPoint());
    rings_.clear();
  }
  body_ = body;
  tol_ = tol;
}

Vertex* BodyInternalConsistencyRestorer::findOrAddVertex(const Point3d& point) {
  if (!body_) return nullptr;
  // This is the first vertex that is not less than the point. If the point is not less than it
  // either, the two are equal within the tolerance. Inserting at this place keeps the list sorted.
  const auto place = lowerBoundVertex(vertices_.begin(), vertices_.end(), point, tol_.equalPoint());
  if (place != vertices_.end() && !pointLessWithTol(tol_.equalPoint(), point, (*place)->point())) return *place;
  return *vertices_.insert(place, createVertex(body_, point));
}

void BodyInternalConsistencyRestorer::processFace(Face& face) {
  if (!body_) return;
  relinkFaceLoops(face);
  BodyData::editInPlace(*body_);

  // The walk looks ahead, and so passes over the pieces that matching cuts off an edge.
  for (Edge& edge : edges(face)) {
    // A lone edge becomes a ring of one, since `split` and `forgetPair` walk rings.
    if (!edge.ringNext()) edge.setRingNext(&edge);
    // Whatever splits the edge from here on splits every edge between its two vertices.
    takeIntoRing(edge);
    if (!edge.realPartner() && !unpaired_.contains(edge)) match(edge);
  }
  // Joining deletes edges, so it has to wait until the walk over them has ended.
  if (!mergeQueue_.empty()) joinQueuedFaces(face);
}

std::size_t BodyInternalConsistencyRestorer::VertexPairHash::operator()(const VertexPair& pair) const noexcept {
  const std::size_t first = std::hash<const Vertex*>()(pair.first);
  return first ^ (std::hash<const Vertex*>()(pair.second) + 0x9e3779b97f4a7c15U + (first << 6) + (first >> 2));
}

// Orders the vertices by address, so that both directions of an edge give the same key.
// `std::less` orders unrelated pointers too, which a plain comparison does not guarantee.
auto BodyInternalConsistencyRestorer::endsOf(const Edge& edge) -> VertexPair {
  return std::minmax<const Vertex*>(edge.vertex(), edge.endVertex(), std::less<>());
}

void BodyInternalConsistencyRestorer::takeIntoRing(Edge& edge) {
  const auto [found, isFirst] = rings_.try_emplace(endsOf(edge), &edge);
  if (!isFirst && !isInSameRing(*found->second, edge)) found->second->addPartner(&edge);
}

// Must run while both edges still exist. The entry goes only if the ring has no third member.
void BodyInternalConsistencyRestorer::forgetPair(const Edge& edge, const Edge& twin) {
  const auto found = rings_.find(endsOf(edge));
  if (found == rings_.end() || (found->second != &edge && found->second != &twin)) return;
  for (Edge& member : ring(*found->second)) {
    if (&member != &edge && &member != &twin) {
      found->second = &member;
      return;
    }
  }
  rings_.erase(found);
}

void BodyInternalConsistencyRestorer::match(Edge& edge) {
  std::vector<Edge*> candidates = unpaired_.edgesNear(edge);
  // An opposite edge that shares the start vertex would lead away from this edge's line or beyond
  // its start, and likewise at the end, so neither can run back over it.
  std::erase_if(candidates, [&](const Edge* other) {
    return other->realPartner() || other->vertex() == edge.vertex() || other->endVertex() == edge.endVertex();
  });
  for (Edge* other : candidates)
    if (other->vertex() == edge.endVertex() && other->endVertex() == edge.vertex()) return pair(edge, *other);
  resolveOverlaps(edge, overlapsOf(edge, candidates));
}

auto BodyInternalConsistencyRestorer::overlapsOf(const Edge& edge, const std::vector<Edge*>& candidates) const
    -> std::vector<Overlap> {
  const double tolerance = tol_.equalPoint();
  const Vector3d along = edge.unitVector();
  // The cross product with a unit vector is as long as the point's distance from the line.
  const auto isOnLine = [&](const Point3d& point) { return (along * (point - edge.point())).length() < tolerance; };

  std::vector<Overlap> overlaps;
  for (Edge* other : candidates) {
    if (!isOnLine(other->startPoint()) || !isOnLine(other->endPoint())) continue;
    const Overlap overlap{other, (other->endPoint() - edge.point()) % along, (other->point() - edge.point()) % along};
    // For an edge of length 10, one that runs from 12 back to 4 has end 4 and start 12, and
    // overlaps by 10 - 4 = 6. One that runs the same way, from 4 to 12, gives 4 - 12 = -8 and is
    // dropped.
    if (std::min(overlap.start, edge.length()) - std::max(overlap.end, 0.0) > tolerance) overlaps.push_back(overlap);
  }
  std::stable_sort(overlaps.begin(), overlaps.end(), [](const Overlap& a, const Overlap& b) { return a.end < b.end; });
  return overlaps;
}

// Works from the start of the edge to its end. Take length 10, with A running from 4 to 0 and B
// from 12 to 6. A is paired with 0 to 4, the gap from 4 to 6 waits in the index, and B is split at
// 10 so that its second half pairs with 6 to 10.
void BodyInternalConsistencyRestorer::resolveOverlaps(Edge& edge, const std::vector<Overlap>& overlaps) {
  const double length = edge.length();
  Edge* rest = &edge;
  double covered = 0;
  for (const Overlap& overlap : overlaps) {
    // Candidates may overlap each other, so this one can lie wholly in the part already paired.
    if (overlap.start <= covered + tol_.equalPoint()) continue;
    Edge& other = *overlap.edge;

    // First the two are cut to meet where the rest starts, and then where the shorter one stops.
    if (other.endVertex() != rest->vertex()) {
      if (overlap.end < covered) {
        split(other, rest->vertex());
      } else {
        Edge& gap = *rest;
        rest = &split(gap, other.endVertex());
        unpaired_.insert(gap);
      }
    }
    if (other.vertex() == rest->endVertex()) return pair(*rest, other);
    if (overlap.start >= length) return pair(*rest, split(other, rest->endVertex()));
    Edge& shared = *rest;
    rest = &split(shared, other.vertex());
    pair(shared, other);
    covered = overlap.start;
  }
  unpaired_.insert(*rest);
}

Edge& BodyInternalConsistencyRestorer::split(Edge& edge, Vertex* vertex) {
  std::vector<Edge*> members;
  // Collected beforehand, because the split changes the ring that this walks.
  for (Edge& member : ring(edge)) members.push_back(&member);
  // A whole ring leaves its two vertices, and its halves may belong with edges that already end at the new vertex.
  const auto taken = rings_.find(endsOf(edge));
  const bool wasTaken = taken != rings_.end() && std::ranges::find(members, taken->second) != members.end();
  // The key is made of the end vertices, which the split changes, so the entry could not be found
  // by it afterwards.
  if (wasTaken) rings_.erase(taken);
  splitEdgeRingAtVertex(edge, vertex);
  for (Edge* member : members) {
    // The second halves are new edges, and take over the waiting state and the queued join of the
    // first.
    if (unpaired_.contains(*member)) unpaired_.insert(*member->next());
    if (mergeQueue_.contains(member)) mergeQueue_.emplace(member->next(), mergeQueue_.at(member));
  }
  if (wasTaken) {
    takeIntoRing(edge);
    takeIntoRing(*edge.next());
  }
  return *edge.next();
}

void BodyInternalConsistencyRestorer::pair(Edge& edge, Edge& twin) {
  unpaired_.remove(twin);
  makePartners(edge, twin);
  if (!isInSameRing(edge, twin)) edge.addPartner(&twin);
  if (normalOf(*edge.face()).isCodirectionalTo(normalOf(*twin.face()), tol_) &&
      surfacesEqual(edge.surface(), twin.surface(), tol_))
    mergeQueue_.emplace(&edge, twin.face());
}

void BodyInternalConsistencyRestorer::joinQueuedFaces(Face& face) {
  FaceJoiner joiner(body_->data(), face);
  for (FaceLoop* loop = &face.data().outerLoop(); loop; loop = loop->next) {
    sweepLoop(*loop, [&](Edge*& edge) {
      Edge* const twin = edge->realPartner();
      // Taking the entry out also leaves no key that points to a deleted edge.
      const auto queued = mergeQueue_.extract(edge);
      if (!queued || !twin || !canCancel(*edge, *twin)) return false;
      // In a ring of many edges, an earlier join may have given this one a partner that was never matched with it.
      if (twin->face() != &face && twin->face() != queued.mapped()) return false;
      unpaired_.remove(*twin);
      forgetPair(*edge, *twin);
      // Once a neighbour is absorbed, any further edges shared with it have this face on both
      // sides and must be dissolved instead.
      edge = twin->face() == &face ? joiner.dissolve(*loop, *edge, *twin) : joiner.absorb(*loop, *edge, *twin);
      return true;
    });
  }
  mergeQueue_.clear();
  joiner.finish();
  // The joiner moves edges between loops without telling them, so some still name an old loop
  // record.
  relinkFaceLoops(face);
}

}  // namespace Tolvar
