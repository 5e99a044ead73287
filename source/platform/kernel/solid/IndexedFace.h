#pragma once

#include <vector>

#include "platform/kernel/solid/Polyhedron.h"
#include "platform/planar/PolygonIndex.h"

namespace solid {

/// A face prepared for questions about points and segments in its plane. Margins are measured in its `Projection`.
class IndexedFace {
public:
  IndexedFace(const Polyhedron& polyhedron, Index face, const Vec3& normal);

  const planar::PolygonIndex& polygon() const { return polygon_; }

  planar::Containment locate(const Vec3& point, double margin) const {
    return polygon_.locate(project_(point), margin);
  }
  bool surrounds(const Vec3& point, double margin) const {
    return locate(point, margin) == planar::Containment::kInside;
  }

  /// The pieces of a segment that lie inside the face, clear of its boundary.
  std::vector<Segment> insideOf(const Segment& segment, double margin) const;

  /// Calls `visit(corner)` for each edge that may come within `margin` of the point. A bridge is not an edge.
  template <class Visit>
  void forEachEdgeNear(const Vec3& point, double margin, Visit&& visit) const {
    const Vec2 flat = project_(point);
    polygon_.forEachEdgeIn(planar::boxAround(flat, flat).grown(margin),
                           [&](const planar::PolygonIndex::Edge& edge) { visit(firstCorner_ + edge.corner); });
  }

private:
  Projection project_;
  Index firstCorner_;
  planar::PolygonIndex polygon_;
};

/// How far the face's corners reach behind and in front of a plane.
struct Reach {
  double behind = 0;
  double inFront = 0;

  double farthest() const { return std::max(behind, inFront); }
  double nearest() const { return std::min(behind, inFront); }
};
Reach reachOf(const Polyhedron& polyhedron, Index face, const Plane& plane);

}  // namespace solid
