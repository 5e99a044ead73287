/*
 * Finds the first broken link in the topology of a body and reports it as a test result. The lists
 * of faces, vertices and surfaces are gathered into sets first; walking the loops then gathers the
 * edges, and last come partners and rings. Each stage looks its pointers up in the sets of the
 * stages before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Tessmark/core/topology/Traversal.h"

namespace support {

// An open body may have edges without a partner; all other checks apply to both kinds.
enum class Boundary { kClosed, kMayBeOpen };

/// Checks every link of a body against its counterpart. It follows no link before it knows the target to be in the
/// body.
class ConnectivityCheck {
public:
  // The order matters: checkFace() needs the sets from checkLists(), and pairing needs the edges
  // of all faces. After a fault the sets may be incomplete, so pairing is not tried. The pair
  // sizes must be complete before the first ring is walked.
  ConnectivityCheck(const Tolvar::Body& body, Boundary boundary) : boundary_(boundary) {
    checkLists(body);
    for (const Tolvar::Face* face : faces_) checkFace(*face);
    if (!fault_.empty()) return;
    for (const Tolvar::Edge* edge : edges_) ++pairSizes_[endsOf(*edge)];
    for (const Tolvar::Edge* edge : edges_) checkPairing(*edge);
  }

  const std::string& fault() const { return fault_; }

private:
  using Ends = std::pair<const Tolvar::Vertex*, const Tolvar::Vertex*>;

  // Sorts the two vertices by address, so edges running in opposite directions get the same key.
  // The list form of minmax returns values, not references to the temporaries.
  static Ends endsOf(const Tolvar::Edge& edge) { return std::minmax({edge.vertex(), edge.endVertex()}, std::less<>()); }
  static bool isAtRest(const Tolvar::EntityImpl& entity) { return !entity.link.isSet() && !entity.scratch.isSet(); }

  // Keeps the first fault only, as later ones often follow from it. The result lets the caller
  // stop before it uses a bad link.
  bool require(bool condition, const char* fault) {
    if (!condition && fault_.empty()) fault_ = fault;
    return condition;
  }

  template <class T>
  void collect(const T* first, int count, std::set<const T*>& members) {
    const T* previous = nullptr;
    // The exchange moves `entity` on and leaves the one just visited in `previous`, which is null
    // for the first entity.
    for (const T* entity = first; entity; previous = std::exchange(entity, entity->next())) {
      if (!require(members.insert(entity).second, "a list runs in a circle")) return;
      // Lists whose entities have no prev() are linked one way, and skip this check.
      if constexpr (requires { entity->prev(); }) require(entity->prev() == previous, "a list has a wrong back link");
    }
    // cmp_equal compares by value, so a count of -1 cannot match a huge unsigned size.
    require(std::cmp_equal(members.size(), count), "a count differs from the length of its list");
  }

  void checkLists(const Tolvar::Body& body) {
    collect(body.faceList(), body.faceCount(), faces_);
    collect(body.vertexList(), body.vertexCount(), vertices_);
    collect(body.surfaceList(), body.surfaceCount(), surfaces_);
    for (const Tolvar::Surface* surface : surfaces_) require(isAtRest(*surface), "a surface is still marked");
    for (const Tolvar::Vertex* vertex : vertices_) {
      require(isAtRest(*vertex), "a vertex is still marked");
      for (const auto* record = vertex->surfaceNormals(); record; record = record->next)
        require(surfaces_.contains(record->surface), "a vertex has a normal for a foreign surface");
    }
  }

  void checkFace(const Tolvar::Face& face) {
    require(isAtRest(face.data()), "a face is still marked");
    require(!face.surface() || surfaces_.contains(face.surface()), "a face has a foreign surface");
    bool holdsEdgeLoop = false;
    for (const Tolvar::FaceLoop& loop : loops(face)) {
      require(loop.face == &face, "a loop names another face");
      if (!require(loop.firstEdge, "a loop is empty")) return;
      const Tolvar::Edge* edge = loop.firstEdge;
      do {
        // edges_ is shared by all faces, so this catches an edge used by two loops as well as a
        // loop that runs back into its middle, which would otherwise never end.
        if (!require(edges_.insert(edge).second, "an edge is met twice") ||
            !require(edge->next() && edge->next()->prev() == edge, "a loop is broken"))
          return;
        require(edge->face() == &face, "an edge names another face");
        require(vertices_.contains(edge->vertex()), "an edge starts at a foreign vertex");
        require(isAtRest(*edge), "an edge is still marked");
        holdsEdgeLoop |= edge == face.edgeLoop();
        edge = edge->next();
      } while (edge != loop.firstEdge);
    }
    require(holdsEdgeLoop, "edgeLoop() is no edge of its face");
  }

  void checkPairing(const Tolvar::Edge& edge) {
    const Tolvar::Edge* const partner = edge.realPartner();
    require(partner || boundary_ == Boundary::kMayBeOpen, "an edge has no partner");
    if (partner && require(edges_.contains(partner), "an edge has a foreign partner")) {
      require(partner->partner() == &edge, "partners are not mutual");
      require(partner->vertex() == edge.endVertex() && partner->endVertex() == edge.vertex(),
              "partners do not run against each other");
    }
    const Tolvar::Edge* member = &edge;
    // With n edges between the same vertices, the walk must return to its start at step n and no
    // sooner. For n = 2 the first step reaches the other edge and the second comes back; a return
    // at the first step means that one was missed.
    for (int left = pairSizes_[endsOf(edge)]; left > 0; --left) {
      member = member->ringNext();
      // Must come before endsOf(), which reads the member.
      if (!require(edges_.contains(member), "a ring is broken")) return;
      require(endsOf(*member) == endsOf(edge), "a ring holds an edge of other vertices");
      require((member == &edge) == (left == 1), "a ring misses an edge of its vertices");
    }
  }

  Boundary boundary_;
  std::string fault_;
  std::set<const Tolvar::Face*> faces_;
  std::set<const Tolvar::Vertex*> vertices_;
  std::set<const Tolvar::Surface*> surfaces_;
  // Gathered from the loops in checkFace(), not from a list of the body.
  std::set<const Tolvar::Edge*> edges_;
  std::map<Ends, int> pairSizes_;
};

/// Whether all lists, counts, loops, partners and rings of a paired body agree, and no entity is left marked:
/// `EXPECT_TRUE(isWellConnected(body))`. It does not look at geometry.
inline testing::AssertionResult isWellConnected(const Tolvar::Body& body, Boundary boundary = Boundary::kClosed) {
  const ConnectivityCheck check(body, boundary);
  return check.fault().empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << check.fault();
}

}  // namespace support
