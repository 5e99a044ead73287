#include "Tessmark/core/editing/CollinearVertices.h"

#include <algorithm>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/kxbase/KxGeLine3d.h"

namespace Tolvar {
namespace {

/// The corners that one edge has swallowed so far, all of which must stay near it as it grows.
class SwallowedCorners {
public:
  explicit SwallowedCorners(double tolerance) : tolerance_(tolerance) {}

  void clear() {
    corners_.clear();
    deviation_ = 0;
  }

  /// Adds the present end of the edge, if that and the earlier corners lie on the longer segment.
  bool add(const KxGePoint3d& corner, const KxGeLineSeg3d& longer) {
    const double distance = longer.distanceTo(corner);
    if (!(distance <= tolerance_)) return false;
    // No point of the edge moves further than its end does, so the earlier corners seldom need measuring.
    deviation_ += distance;
    if (deviation_ > tolerance_) {
      deviation_ = distance;
      for (const KxGePoint3d& earlier : corners_) deviation_ = std::max(deviation_, longer.distanceTo(earlier));
    }
    corners_.push_back(corner);
    return deviation_ <= tolerance_;
  }

private:
  double tolerance_;
  std::vector<KxGePoint3d> corners_;
  double deviation_ = 0;  // at least the distance of each corner from the edge
};

/// While it runs, the link word of a vertex counts the half-edges that start there, and that of the first edge of a
/// loop names the loop, which goes over to the edge that swallows it. So every loop can be walked, and every plane
/// found, at any time. A swallowed edge may still be the edge loop of its face, so it is kept to the end, without a
/// face and with the edge that swallowed it as its next.
///
/// The edges are filed under their start vertices. That finds the ring that an edge joins when it comes to end where
/// other edges from its start already end.
class Straightener {
public:
  Straightener(BodyData& body, const KxGeTol& tol) : body_(body), corners_(tol.equalPoint()) {}

  void run() {
    if (countDegrees()) {
      for (const Face& face : faces(body_))
        for (FaceLoop& loop : loops(face))
          if (loop.firstEdge) loop.firstEdge->link.set(&loop);
      for (const Face& face : faces(body_))
        for (FaceLoop& loop : loops(face)) straighten(loop);
      deleteSwallowedEdges();
    }
    for (Vertex& vertex : vertices(body_)) {
      if (degreeOf(vertex) == 0) {
        body_.unlinkVertex(vertex);
        delete &vertex;
      } else {
        vertex.link.clear();
        vertex.scratch.clear();
      }
    }
  }

private:
  /// An edge filed under its start vertex, and the place of the edge filed there before it. Places count from 1, and
  /// the scratch word of a vertex holds that of the last edge filed under it; 0 is none.
  struct Start {
    Edge* edge;
    std::size_t previous;
  };

  static std::size_t degreeOf(const Vertex& vertex) { return vertex.link.number(); }

  /// Returns whether any vertex may go. Where all edges come in plain pairs, only one with two edges can.
  bool countDegrees() {
    bool onlyPairs = true;
    starts_.reserve(static_cast<std::size_t>(std::max(body_.edgeCount, 0)));
    for (Edge& edge : edges(body_)) {
      edge.vertex()->link.setNumber(degreeOf(*edge.vertex()) + 1);
      fileByStart(edge);
      onlyPairs &= edge.realPartner() && edge.ringNext() == edge.partner();
    }
    for (const Vertex& vertex : vertices(body_))
      if (!onlyPairs || degreeOf(vertex) == 2) return true;
    return false;
  }

  static Edge* survivorOf(Edge* edge) {
    while (edge && !edge->face()) edge = edge->next();
    return edge;
  }

  void straighten(FaceLoop& loop) {
    Edge* edge = loop.firstEdge = survivorOf(loop.firstEdge);
    if (!edge) return;
    do {
      if (endsAtPlainJoint(*edge)) {
        const Edge* const first = loop.firstEdge;
        lengthen(*edge);
        if (!first->face() && loop.firstEdge == edge) return;
      }
      edge = edge->next();
    } while (edge != loop.firstEdge);
  }

  /// Whether every face that has this edge goes on along the next one, and nothing else meets them there.
  static bool endsAtPlainJoint(Edge& edge) {
    Edge& next = *edge.next();
    const Edge* const opposite = next.realPartner();
    if ((opposite ? opposite->next() : nullptr) != edge.realPartner()) return false;
    if (edge.vertex() == next.endVertex() || !ringsCorrespond(edge, next)) return false;

    std::size_t members = 0;
    for (const Edge& member : ring(edge)) {
      if (member.next()->next() == member.prev()) return false;
      ++members;
    }
    return members == degreeOf(*next.vertex());
  }

  void lengthen(Edge& edge) {
    corners_.clear();
    while (corners_.add(edge.endPoint(), KxGeLineSeg3d(edge.point(), edge.next()->endPoint()))) {
      swallowEndOf(edge);
      if (!endsAtPlainJoint(edge)) return;
    }
  }

  void swallowEndOf(Edge& edge) {
    edge.endVertex()->link.clear();
    for (Edge& member : ring(edge)) {
      const bool runsAlike = member.vertex() == edge.vertex();
      Edge& gone = runsAlike ? *member.next() : *member.prev();
      if (!runsAlike) {
        member.setVertex(gone.vertex());
        fileByStart(member);
      }
      linkEdges(*gone.prev(), *gone.next());
      if (auto* const loop = gone.link.as<FaceLoop>()) {
        loop->firstEdge = &member;
        member.link.set(loop);
      }
      member.face()->deletePlane();
      gone.setFace(nullptr);
      gone.setNext(&member);
      swallowed_.push_back(&gone);
    }
    joinRingsAlong(edge);
  }

  void fileByStart(Edge& edge) {
    starts_.push_back({&edge, edge.vertex()->scratch.number()});
    edge.vertex()->scratch.setNumber(starts_.size());
  }

  /// Where the edge now runs between two vertices that other half-edges already join, it and its ring join theirs, and
  /// all are paired anew.
  void joinRingsAlong(Edge& edge) const {
    bool joined = false;
    for (const bool backwards : {false, true}) {
      const Vertex& from = backwards ? *edge.endVertex() : *edge.vertex();
      const Vertex& to = backwards ? *edge.vertex() : *edge.endVertex();
      for (std::size_t at = from.scratch.number(); at != 0; at = starts_[at - 1].previous) {
        Edge& other = *starts_[at - 1].edge;
        if (other.face() && other.vertex() == &from && other.endVertex() == &to && !isInSameRing(edge, other)) {
          edge.addPartner(&other);
          joined = true;
        }
      }
    }
    if (joined) pairPartnerEdgesByAngle(edge);
  }

  void deleteSwallowedEdges() {
    for (Face& face : faces(body_)) {
      face.setEdgeLoop(survivorOf(face.edgeLoop()));
      for (const FaceLoop& loop : loops(face))
        if (loop.firstEdge) loop.firstEdge->link.clear();
    }
    for (Edge* edge : swallowed_) delete edge;
  }

  BodyData& body_;
  SwallowedCorners corners_;
  std::vector<Edge*> swallowed_;
  std::vector<Start> starts_;
};

}  // namespace

bool ringsCorrespond(Edge& first, Edge& second) {
  for (const Edge& member : ring(second))
    if (!isInSameRing(first, member.vertex() == second.vertex() ? *member.prev() : *member.next())) return false;
  return countOf(ring(first)) == countOf(ring(second));
}

void removeCollinearVertices(BodyData& body, const KxGeTol& tol) { Straightener(body, tol).run(); }

}  // namespace Tolvar
