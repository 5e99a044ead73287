/// A sweep carries a profile through a list of *stations*. A *step* runs from one station to the next.
#pragma once

#include <cstddef>
#include <span>

#include "platform/kxbase/KxGeCircArc3d.h"
#include "platform/kxbase/KxGeMatrix3d.h"

namespace Tolvar {

/// One station.
struct SweepPlacement {
  /// From the profile's plane to the world. The stations of a solid that faces outwards advance along their z axes.
  KxGeMatrix3d matrix;
  /// Gives the axis of a revolution. Either all stations have one or none has; it is not owned.
  const KxGeCircArc3d* arc = nullptr;
  /// The two steps that meet here share an unspecified surface.
  bool isSmooth = false;

  KxGePoint3d place(const KxGePoint2d& point) const { return matrix * KxGePoint3d(point.x, point.y, 0); }
};

struct SweepOptions {
  /// A last step returns to the first station, and there are no caps.
  bool closedPath = false;
  /// Each segment of the profile gets one unspecified surface for all its steps, if it has several.
  bool unspecifiedPerSegment = false;
  /// Each step gets one unspecified surface for all segments. With the option above, one serves the whole body.
  bool unspecifiedPerStep = false;
  /// The surfaces of the first step serve all steps. Overrides `unspecifiedPerStep`.
  bool uniformSteps = false;
};

/// At least two stations, and what to make of them.
struct SweepPath {
  std::span<const SweepPlacement> stations;
  SweepOptions options;

  std::size_t stepCount() const { return options.closedPath ? stations.size() : stations.size() - 1; }
  /// The station at which a step ends.
  std::size_t endOf(std::size_t step) const { return step + 1 == stations.size() ? 0 : step + 1; }
};

}  // namespace Tolvar
