#pragma once

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// Removes pairs of opposite half-edges from the loops of one face. A pair with a neighbouring face makes that face
/// part of this one; a pair within one loop splits it, and a pair between two loops joins them.
///
/// Meanwhile the loop records are kept, though some fall empty and the outline may move to another. `finish` tidies up.
class FaceJoiner {
public:
  FaceJoiner(BodyData& body, Face& face)
      : body_(body), face_(face), plane_(planeOf(face)), lastLoop_(&face.data().outerLoop()) {}

  /// The plane that the face had at the start.
  const KxGePlane& plane() const { return plane_; }

  // Each of these deletes `edge`, which lies in `loop`, and returns the edge at which a walk along that loop goes on
  // without missing any. It is null if the loop is now empty.

  /// `opposite` lies on another face, which is deleted.
  Edge* absorb(FaceLoop& loop, Edge& edge, Edge& opposite);
  /// `opposite` lies on this face.
  Edge* dissolve(FaceLoop& loop, Edge& edge, Edge& opposite);
  /// For an edge without length that has neighbours.
  Edge* dropCollapsed(FaceLoop& loop, Edge& edge);

  /// Puts the outline first and drops empty loops. Should the face have fallen apart, each piece becomes a face.
  void finish();

private:
  // These two see to the loop records, before the edges are relinked.
  Edge* cutLoop(FaceLoop& loop, const Edge& edge, const Edge& opposite, bool firstIsBetween);
  Edge* joinLoops(FaceLoop& loop, const Edge& edge, Edge& opposite);
  void deletePair(Edge& edge, Edge& opposite);
  void settleLoops();

  BodyData& body_;
  Face& face_;
  KxGePlane plane_;
  FaceLoop* lastLoop_;  // or an earlier one
  bool hasChanged_ = false;
  bool loopsHaveChanged_ = false;
};

/// Whether the two run against each other and can be taken out together. The only two edges of a face cannot.
bool canCancel(const Edge& edge, const Edge& opposite);

/// Offers each edge of the loop to `remove`, which says whether it removed the edge and then sets where to go on.
template <class Remove>
void sweepLoop(FaceLoop& loop, Remove&& remove) {
  for (Edge* edge = loop.firstEdge; edge;) {
    if (remove(edge)) continue;
    edge = edge->next();
    if (edge == loop.firstEdge) return;
  }
}

}  // namespace Tolvar
