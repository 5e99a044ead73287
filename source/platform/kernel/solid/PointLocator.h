#pragma once

#include <memory>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

enum class Place { kOutside, kAtVertex, kOnEdge, kOnFace, kInside };

struct Location {
  Place place = Place::kOutside;
  Index face = kNone;    ///< on the boundary: the first face that holds the point
  Index corner = kNone;  ///< at a vertex or on an edge: that face's corner there, or the one that the edge leaves
};

/// Tells where points lie against a polyhedron, to `kTolerance`. Building it takes O(n log n); a query then looks only
/// at the faces and edges near one ray. It copies what it needs, so it can be kept as long as the body is unchanged.
///
/// The polyhedron need not be welded. A bridge is not an edge. Nothing is inside an open sheet, and everything far away
/// is inside a solid that is inside out.
class PointLocator {
public:
  /// Throws as `weld` does.
  explicit PointLocator(const Polyhedron& polyhedron);
  /// The same, told whether the solid is inside out, which the sign of a volume within the tolerance does not say.
  PointLocator(const Polyhedron& polyhedron, bool isInsideOut);
  PointLocator(PointLocator&&) noexcept;
  PointLocator& operator=(PointLocator&&) noexcept;
  ~PointLocator();

  Location locate(const Vec3& point) const;

  /// Looks at one face alone, so the answer is never `kInside`.
  Location locateOnFace(const Vec3& point, Index face) const;

private:
  class Faces;
  std::unique_ptr<const Faces> faces_;
};

}  // namespace solid
