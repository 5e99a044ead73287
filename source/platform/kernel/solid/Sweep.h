#pragma once

#include <optional>
#include <span>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// A straight or circular piece of a path.
struct PathSegment {
  /// An arc runs counter-clockwise about its normal; one whose ends meet is a full circle.
  struct Arc {
    Vec3 centre;
    Vec3 normal;
  };

  Vec3 start;
  Vec3 end;
  std::optional<Arc> arc;
};

/// The clean solid that a planar sheet, which may have holes and several faces, sweeps out along a path.
///
/// The profile stays where it is and is carried along without twist; it may lean, and may face either way. Corners are
/// mitred. Arcs are faceted so that the volume is well within 1% of the smooth solid's. A path that ends where it
/// starts is closed, and gives a solid without caps.
///
/// Throws `Failure` when the profile is not planar or lies along the path, when the segments do not join, and when the
/// solid would cut through itself.
Polyhedron sweep(const Polyhedron& profile, std::span<const PathSegment> path);

/// The same along one vector.
Polyhedron sweep(const Polyhedron& profile, const Vec3& vector);

}  // namespace solid
