#pragma once

#include <cstdint>
#include <vector>

#include "platform/planar/Boundary.h"
#include "platform/planar/Polygon.h"
#include "platform/spatial/BoxTree.h"

namespace planar {

/// A polygon prepared for many questions about points and segments, each of which looks only at the edges near it and
/// along one short ray. Edges that cancel each other, as those of a bridge do, are no part of the boundary.
class PolygonIndex {
public:
  struct Edge {
    Vec2 start;
    Vec2 end;
    std::uint32_t corner = 0;
  };

  /// A piece of a segment, whose parameter runs from 0 to 1.
  struct Stretch {
    double from = 0;
    double to = 0;
    Containment containment = Containment::kOutside;
  };

  PolygonIndex() = default;
  /// Copies the edges, in O(n log n). A polygon that is not `isInRange` counts as empty.
  explicit PolygonIndex(const Polygon& polygon);

  const std::vector<Edge>& edges() const { return edges_; }

  /// Calls `visit(edge)` for each edge whose box overlaps `box`, which lies in the plane z = 0.
  template <class Visit>
  void forEachEdgeIn(const spatial::Box& box, Visit&& visit) const {
    forEachEdge([&box](const spatial::Box& other) { return box.overlaps(other); }, visit);
  }

  /// How often the loops run counter-clockwise round a point that is not on them.
  int winding(Vec2 point) const;

  /// On the boundary within `tolerance`; otherwise inside where the winding is odd.
  Containment locate(Vec2 point, double tolerance) const;

  /// Replaces `stretches` by the pieces of the segment that are not outside, in order. Neighbouring pieces may be of
  /// the same kind. Where the segment merely crosses the boundary there is no piece on it.
  void clip(Vec2 start, Vec2 end, double tolerance, std::vector<Stretch>& stretches) const;

private:
  /// Up to this many edges are quicker to run through than to put into a tree.
  static constexpr std::size_t kMostEdgesWithoutTree = 12;

  template <class Accepts, class Visit>
  void forEachEdge(Accepts&& accepts, Visit&& visit) const {
    if (edges_.size() > kMostEdgesWithoutTree) {
      tree_.forEachAccepted(accepts, [&](std::uint32_t edge) { visit(edges_[edge]); });
      return;
    }
    for (const Edge& edge : edges_) {
      if (accepts(boxAround(edge.start, edge.end))) visit(edge);
    }
  }

  std::vector<Edge> edges_;
  spatial::Box bounds_;
  spatial::BoxTree tree_;
};

}  // namespace planar
