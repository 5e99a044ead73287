/*
 * Merges the ends of plane segments into shared vertices and keeps the segments as directed edges
 * between vertex positions. Each way of adding a segment first settles its direction by the
 * normals of face and cut, then passes through `addEdge`. The passes that split, repeat or remove
 * edges rewrite the edge list, while `buildIncidence` stores positions in that list, so they must
 * all be done before it.
 */
#include "Tessmark/operations/section/SegmentGraph3d.h"

#include <algorithm>
#include <utility>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {
namespace {

/// How many times the tolerance two ends may lie apart and still be one vertex.
constexpr double kMergeReach = 3;

}  // namespace

bool SegmentGraph3d::keepsInputOrder(const KxGePoint3d& from, const KxGePoint3d& to, const KxGeVector3d& faceNormal,
                                     const KxGeVector3d& cutNormal) {
  // With `cutNormal` (0, 0, 1) and `faceNormal` (1, 0, 0), `along` is (0, 1, 0). A segment from
  // (0, 0, 0) to (0, 2, 0) gives 2 and keeps its order; the reverse gives -2. A product of exactly
  // 0 counts as not kept.
  const KxGeVector3d along = cutNormal.crossProduct(faceNormal);
  return (along.isZeroLength(gModuleTol) ? faceNormal.dotProduct(cutNormal) : along.dotProduct(to - from)) > 0;
}

void SegmentGraph3d::addSegment(const KxGePoint3d& from, const KxGePoint3d& to, const KxGePlanarEnt& face,
                                const KxGePlanarEnt& cut, Edge* owner, const KxGeTol& tol) {
  const bool keeps = keepsInputOrder(from, to, face.normal(), cut.normal());
  // `keeps` is stored as `inputOrder` as well, which later decides between duplicates in
  // `removeDuplicateEdges`.
  addEdge(keeps ? from : to, keeps ? to : from, owner, keeps, tol);
}

void SegmentGraph3d::addLineSeg(const KxGeLineSeg3d& line, const KxGePlanarEnt& face, const KxGePlanarEnt& cut) {
  addSegment(line.startPoint(), line.endPoint(), face, cut, nullptr, gModuleTol);
}

void SegmentGraph3d::addSegmentOrientedBy(const KxGePoint3d& from, const KxGePoint3d& to, const KxGePoint3d& guideFrom,
                                          const KxGePoint3d& guideTo, const KxGePlanarEnt& face,
                                          const KxGePlanarEnt& cut) {
  const bool keeps = keepsInputOrder(guideFrom, guideTo, face.normal(), cut.normal());
  addEdge(keeps ? from : to, keeps ? to : from, nullptr, false, gModuleTol);
}

void SegmentGraph3d::addEdge(const KxGePoint3d& start, const KxGePoint3d& end, Edge* owner, bool inputOrder,
                             const KxGeTol& tol) {
  const KxGePoint3d endPoint = end;  // it may be a vertex of this graph, which adding the start can move
  // Braces evaluate from left to right, so the start is in the graph before the end is looked up.
  // An end within reach of a new start therefore merges with it, and the edge is dropped below.
  const GraphEdge edge{findOrAddVertex(start, tol), findOrAddVertex(endPoint, tol), false, owner, inputOrder};
  if (edge.start != edge.end) edges_.push_back(edge);
}

int SegmentGraph3d::findOrAddVertex(const KxGePoint3d& point, const KxGeTol& tol) {
  // The first vertex in reach wins, not the nearest, and it never moves, so the order of input
  // matters. With tolerance 0.1, the points 0, 0.25 and 0.5 on a line give vertices at 0 and 0.5,
  // but starting with 0.25 gives just one.
  const KxGeTol reach(kMergeReach * tol.equalPoint());
  for (int i = 0; i < vertexCount(); ++i) {
    if (vertices_[i].point.isEqualTo(point, reach)) return i;
  }
  vertices_.push_back({point, {}});
  return vertexCount() - 1;
}

void SegmentGraph3d::splitEdgesAtVertices(const KxGeTol& tol) {
  // The old list is moved out first, so that the pieces can be appended to `edges_` during the
  // loop. Each piece is a copy and keeps the owner and the flags.
  for (GraphEdge edge : std::exchange(edges_, {})) {
    const KxGeLineSeg3d line(vertices_[edge.start].point, vertices_[edge.end].point);
    std::vector<std::pair<double, int>> stops{{1, edge.end}};
    for (int i = 0; i < vertexCount(); ++i) {
      const KxGePoint3d& point = vertices_[i].point;
      if (i != edge.start && i != edge.end && line.isOn(point, tol)) stops.emplace_back(line.paramOf(point), i);
    }
    // Sorted by parameter, the stops give pieces that run on from each other. If edge 0 to 1
    // passes vertex 2 at 0.7 and vertex 3 at 0.3, it becomes 0 to 3, 3 to 2 and 2 to 1. Without
    // stops between, it returns unchanged.
    std::ranges::sort(stops);
    for (const auto& [parameter, vertex] : stops) {
      edge.end = vertex;
      edges_.push_back(edge);
      edge.start = vertex;
    }
  }
}

void SegmentGraph3d::repeatUnownedEdges() {
  // The count is taken beforehand, because the copies have no owner either and would be copied in
  // turn without end.
  const int count = edgeCount();
  for (int i = 0; i < count; ++i) {
    if (edges_[i].owner == nullptr) edges_.push_back(edges_[i]);
  }
}

void SegmentGraph3d::removeOppositeEdgePairs() {
  for (auto edge = edges_.begin(); edge != edges_.end();) {
    const auto opposite = std::find_if(edge + 1, edges_.end(), [&](const GraphEdge& e) { return e.isOpposite(*edge); });
    if (opposite == edges_.end()) {
      ++edge;
    } else {
      // The later edge goes first, which leaves the iterator to the earlier one valid. Of A to B,
      // B to A, A to B, the first two cancel and the third stays.
      edges_.erase(opposite);
      edge = edges_.erase(edge);
    }
  }
}

void SegmentGraph3d::removeDuplicateEdges(bool dropped) {
  for (auto edge = edges_.begin(); edge != edges_.end();) {
    const auto twin = std::find_if(edge + 1, edges_.end(), [&](const GraphEdge& e) { return e.isSame(*edge); });
    if (twin == edges_.end()) {
      // An edge is compared again after each twin it loses, so triples shrink to one too. With
      // `dropped` true and input orders true, false, true, the first yields to the second, which
      // then removes the third.
      ++edge;
    } else if (edge->inputOrder == dropped && twin->inputOrder != dropped) {
      edge = edges_.erase(edge);
    } else {
      edges_.erase(twin);
    }
  }
}

void SegmentGraph3d::buildIncidence() {
  // This appends without clearing, so a second call would list each edge twice.
  for (int i = 0; i < edgeCount(); ++i) vertices_[edgeStart(i)].outEdges.push_back(i);
}

void SegmentGraph3d::dropReturnIncidences() {
  for (GraphVertex& vertex : vertices_) {
    for (auto out = vertex.outEdges.begin(); out != vertex.outEdges.end();) {
      std::vector<int>& onwards = vertices_[edgeEnd(*out)].outEdges;
      const auto back = std::ranges::find_if(onwards, [&](int edge) { return follows(edge, *out); });
      if (back == onwards.end()) {
        ++out;
      } else {
        // The two lists belong to different vertices, since no edge starts where it ends. Erasing
        // from `onwards` thus leaves `out` valid.
        onwards.erase(back);
        out = vertex.outEdges.erase(out);
      }
    }
  }
}

void SegmentGraph3d::clear() {
  // The incidence lists go with their vertices, so a refilled graph can have `buildIncidence`
  // called again.
  edges_.clear();
  vertices_.clear();
}

void SegmentGraph3d::reserve(std::size_t count) {
  edges_.reserve(count);
  vertices_.reserve(count);
}

void SegmentGraph3d::clearUsedFlags() {
  for (int i = 0; i < edgeCount(); ++i) clearUsed(i);
}

}  // namespace Tolvar
