/*
 * Tells outlines from holes by the sign of their area, gives each outline a face and each hole to
 * the smallest outline around it. A face that touches itself is first rebuilt: opposed edges
 * cancel, the remaining runs become chains, and chains are linked where they share a vertex.
 * Vertex identity decides what meets, and geometry only which way to turn. The vertices' scratch
 * fields are borrowed for marks and numbers, so they must be free on entry and are cleared again
 * before the next step.
 */
#include "Tessmark/core/editing/FaceLoops.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/planar/Polygon.h"

namespace Tolvar {
namespace {

std::vector<planar::Vec2> flatten(Edge* firstEdge, const KxGePlane& plane) {
  std::vector<planar::Vec2> corners;
  for (const Edge& edge : edgesFrom(firstEdge)) {
    const KxGePoint2d corner = plane.paramOf(edge.point());
    corners.push_back({corner.x, corner.y});
  }
  return corners;
}

struct Outline {
  Face* face;
  double area;
  std::vector<planar::Vec2> corners;
};

/// A corner where the hole touches the outline may have been rounded to either side, so the others are asked too.
bool surrounds(const Outline& outline, const std::vector<planar::Vec2>& hole) {
  bool isOutside = false;
  for (const planar::Vec2 corner : hole) {
    const planar::Containment place = planar::locate(corner, outline.corners);
    if (place == planar::Containment::kInside) return true;
    isOutside |= place == planar::Containment::kOutside;
  }
  // With every corner on the border the hole counts as surrounded, such as a diamond whose four
  // corners touch the sides of a square.
  return !isOutside;
}

/// Returns those that lie in no outline.
std::vector<Edge*> placeHoles(const std::vector<Edge*>& holes, const std::vector<Face*>& owners,
                              const KxGeVector3d& normal) {
  std::vector<Edge*> strays;
  if (holes.empty()) return strays;
  // One plane serves for all loops, so that their corners and areas can be compared.
  const KxGePlane plane(holes.front()->point(), normal);
  std::vector<Outline> outlines;
  for (Face* face : owners) {
    std::vector<planar::Vec2> corners = flatten(face->loopFirstEdge(0), plane);
    // Braces evaluate from left to right, so the area is taken before the corners are moved away.
    outlines.push_back({face, planar::signedArea(corners), std::move(corners)});
  }
  for (Edge* hole : holes) {
    const std::vector<planar::Vec2> corners = flatten(hole, plane);
    // Holes run clockwise, so the sign is turned: a hole of -4 needs an outline of at least 4. If
    // outlines of 100 and 25 both surround it, it goes to the one of 25.
    const double area = -planar::signedArea(corners);
    const Outline* smallest = nullptr;
    for (const Outline& outline : outlines)
      if (outline.area >= area && (!smallest || outline.area < smallest->area) && surrounds(outline, corners))
        smallest = &outline;
    if (smallest) {
      smallest->face->data().insertLoop(hole);
    } else {
      strays.push_back(hole);
    }
  }
  return strays;
}

/// Whether the face is one loop that passes no vertex twice, which rebuilding would leave as it is.
bool isSimple(const Face& face) {
  if (face.data().hasHoles()) return false;
  bool repeats = false;
  for (const Edge& edge : edges(face)) {
    // The mark is tested before it is set, so only a second visit finds it.
    repeats |= edge.vertex()->scratch.isSet();
    edge.vertex()->scratch.set(&edge);
  }
  for (const Edge& edge : edges(face)) edge.vertex()->scratch.clear();
  return !repeats;
}

/// Takes the loops of one face apart into chains of the edges that stay, and joins these again.
class LoopRebuilder {
public:
  explicit LoopRebuilder(const Face& face) : normal_(normalOf(face)) {
    collectEdges(face);
    dropOpposedEdges();
    cutChains();
  }

  /// Links the chains into closed loops, and returns false if one of them leads nowhere.
  bool joinChains(std::vector<Edge*>& loops) {
    for (Chain& start : chains_) {
      if (start.isUsed) continue;
      Chain* last = &start;
      start.isUsed = true;
      // The start is already marked as used and cannot follow itself. The walk ends when no unused
      // chain leaves the vertex reached, so it may pass its start vertex and go on from there.
      while (Chain* const next = continuationOf(*last)) {
        linkEdges(*last->last->edge, *next->first->edge);
        next->isUsed = true;
        last = next;
      }
      // Edges linked so far stay relinked, so after a failure the old loops can no longer be used.
      if (last->last->to != start.first->from) return false;
      linkEdges(*last->last->edge, *start.first->edge);
      loops.push_back(start.first->edge);
    }
    return true;
  }

  // Must be the last use of the rebuilder, as `sides_` keeps the pointers to the deleted edges.
  void deleteEdges(bool onlyDropped) {
    for (const Side& side : sides_) {
      if (onlyDropped && !side.isDropped) continue;
      isolateEdge(*side.edge);
      delete side.edge;
    }
  }

private:
  /// An edge, with its vertices numbered within the face.
  struct Side {
    Edge* edge;
    KxGeVector3d direction;
    std::size_t from, to;
    bool startsLoop;
    bool isDropped;

    std::pair<std::size_t, std::size_t> ends() const { return std::minmax(from, to); }
  };
  // A run of neighbouring entries in `sides_`, which must not grow once chains point into it.
  struct Chain {
    const Side* first;
    const Side* last;
    Chain* nextFromSameVertex = nullptr;
    bool isUsed = false;
  };

  void collectEdges(const Face& face) {
    std::size_t count = 0;
    const auto numberOf = [&count](const Vertex* vertex) {
      // The stored numbers start at 1 and the returned ones at 0, to serve as indexes.
      if (!vertex->scratch.isSet()) vertex->scratch.setNumber(++count);
      return vertex->scratch.number() - 1;
    };
    for (const FaceLoop& loop : loops(face)) {
      for (Edge& edge : edges(loop)) {
        const std::size_t from = numberOf(edge.vertex()), to = numberOf(edge.endVertex());
        // An edge that ends where it starts is dropped at once.
        sides_.push_back({&edge, edge.vector(), from, to, &edge == loop.firstEdge, from == to});
      }
    }
    // Clearing the start vertices is enough, because in a closed loop each end vertex is the start
    // of the next edge.
    for (const Side& side : sides_) side.edge->vertex()->scratch.clear();
    firstChainFrom_.resize(count);
  }

  /// Edges cancel in pairs, bridges first: one that is left over is a true boundary.
  void dropOpposedEdges() {
    std::vector<Side*> order;
    for (Side& side : sides_)
      if (!side.isDropped) order.push_back(&side);
    const auto key = [](const Side* side) {
      // Sorts by vertex pair, then direction, then bridges first. The address comes last and keeps
      // equal sides in loop order.
      return std::tuple(side->ends(), side->from, !side->edge->isBridge(), side);
    };
    std::sort(order.begin(), order.end(), [&](const Side* a, const Side* b) { return key(a) < key(b); });

    for (auto group = order.begin(); group != order.end();) {
      const Side& first = **group;
      const auto end = std::find_if(group, order.end(), [&](const Side* side) { return side->ends() != first.ends(); });
      const auto opposed = std::find_if(group, end, [&](const Side* side) { return side->from != first.from; });
      // Pairs off the two directions until one runs out. Three edges from 2 to 5 and one from 5 to
      // 2 lose one pair, and two edges stay. Without an opposed edge nothing is dropped.
      for (auto there = group, back = opposed; there != opposed && back != end; ++there, ++back)
        (*there)->isDropped = (*back)->isDropped = true;
      group = end;
    }
  }

  void cutChains() {
    for (const Side& side : sides_) {
      if (side.isDropped) continue;
      // A chain also ends where a side was dropped. In a loop of sides 0 to 5 without 2, the
      // chains are 0 to 1 and 3 to 5. Links inside a chain are already right, so only its ends
      // need joining.
      if (side.startsLoop || chains_.empty() || chains_.back().last + 1 != &side) chains_.push_back({&side, &side});
      chains_.back().last = &side;
    }
    // Waits until all chains exist, since growing the vector would move them. Going backwards
    // leaves each vertex's list in loop order, so the earlier chain wins a tie.
    for (auto chain = chains_.rbegin(); chain != chains_.rend(); ++chain)
      chain->nextFromSameVertex = std::exchange(firstChainFrom_[chain->first->from], &*chain);
  }

  /// The unused chain that leaves the end of this one with the sharpest turn to the left.
  Chain* continuationOf(const Chain& chain) const {
    const KxGeVector3d back = -chain.last->direction;
    Chain* sharpest = nullptr;
    double smallest = std::numeric_limits<double>::infinity();
    for (Chain* next = firstChainFrom_[chain.last->to]; next; next = next->nextFromSameVertex) {
      if (next->isUsed) continue;
      // Measured about the normal from the new direction to the way back. On arriving eastwards, a
      // left turn gives 90 degrees, straight on 180 and a right turn 270.
      const double angle = next->first->direction.angleTo(back, normal_);
      if (angle < smallest) {
        smallest = angle;
        sharpest = next;
      }
    }
    return sharpest;
  }

  KxGeVector3d normal_;
  std::vector<Side> sides_;
  std::vector<Chain> chains_;
  std::vector<Chain*> firstChainFrom_;
};

}  // namespace

// The first outline keeps the given face and further ones get new faces with its surface and
// flags. If no loop is an outline, the face is left without loops and all of them are returned.
// The caller must deal with the returned loops.
std::vector<Edge*> distributeLoops(BodyData& body, Face& face, const std::vector<Edge*>& loops,
                                   const KxGeVector3d& normal) {
  std::vector<Face*> owners;
  std::vector<Edge*> holes;
  face.data().forgetLoopEdges();
  face.data().clearLoops();
  for (Edge* loop : loops) {
    // Written so that an area of zero counts as a hole too.
    if (!(loopNormal(loop).dotProduct(normal) > 0)) {
      holes.push_back(loop);
      continue;
    }
    Face& owner = owners.empty() ? face : body.makeFace(face.surface());
    owner.setFlags(face.flags());
    owner.data().outerLoop().firstEdge = loop;
    owner.setEdgeLoop(loop);
    owners.push_back(&owner);
  }
  std::vector<Edge*> strays = placeHoles(holes, owners, normal);
  for (Face* owner : owners) claimLoops(*owner);
  return strays;
}

// May delete the face, so the caller must not use it afterwards without checking.
void rebuildFaceLoops(Body& body, Face& face) {
  if (face.area() <= kNegligibleArea) return body.deleteFace(&face);
  if (isSimple(face)) return face.setEdgeLoop(face.loopFirstEdge(0));

  const KxGeVector3d normal = normalOf(face);
  LoopRebuilder rebuilder(face);
  std::vector<Edge*> loops;
  const bool closes = rebuilder.joinChains(loops);
  // The records may start at an edge that is about to be deleted.
  face.data().forgetLoopEdges();
  // If a chain led nowhere, all edges of the face go, not just the cancelled ones.
  rebuilder.deleteEdges(closes);
  if (closes)
    for (Edge* stray : distributeLoops(body.data(), face, loops, normal)) deleteLoopEdges(stray);
  if (!face.loopFirstEdge(0)) body.deleteFace(&face);
}

}  // namespace Tolvar
