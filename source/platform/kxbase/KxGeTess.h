#pragma once

#include <cstdint>
#include <vector>

#include "platform/kxbase/KxGePoint2d.h"
#include "platform/planar/Polygon.h"

namespace KxGeTess {

/// A step of a walk. It leaves a vertex either along the edge that starts there, or over a bridge.
struct Step {
  std::uint32_t vertex;  ///< in the order of adding
  bool isBridge;
};

using Walk = std::vector<Step>;

/// The host's polygon tessellator: a counter-clockwise outline with clockwise holes, which may touch.
class Contour {
public:
  void addVertex(const KxGePoint2d& point) { polygon_.points.push_back({point.x, point.y}); }
  /// Makes a loop of the vertices added since the last loop, which must be some.
  void closeLoop() { polygon_.closeLoop(); }

  /// A closed walk for each connected piece of the polygon. Together they run along every edge once, and both ways
  /// over the bridges that join the holes to the outline. Loops that cannot be joined, as when a point is not finite,
  /// are a walk each.
  std::vector<Walk> joinLoops() const;

private:
  planar::Polygon polygon_;
};

}  // namespace KxGeTess
