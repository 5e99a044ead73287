#pragma once

#include <span>
#include <vector>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// Half-edges that join the same two points, whichever way they run, in rising order.
using Bundle = std::span<const Index>;

/// Some half-edges of a polyhedron, sorted into bundles.
class Bundles {
public:
  Bundles(const Polyhedron& polyhedron, std::span<const Index> corners);

  IndexRange indices() const { return {0, sizeOf(starts_) - 1}; }
  Bundle operator[](Index bundle) const {
    return Bundle(corners_).subspan(starts_[bundle], starts_[bundle + 1] - starts_[bundle]);
  }

private:
  std::vector<Index> corners_;
  std::vector<Index> starts_;
};

/// Makes partners of the given half-edges. Where more than two meet, those are paired that have material between them,
/// but for a face and its twin that lie on another face there, which are paired with each other.
/// Partners come to share an attribute, that of the earlier one if it has any. Returns the half-edges of the bundles
/// that are not run as often forwards as backwards; these stay without partners.
std::vector<Index> pairHalfEdges(Polyhedron& polyhedron, std::span<const Index> corners);

/// Sorts points by their progress along a direction.
void sortAlong(const Polyhedron& polyhedron, const Vec3& direction, std::span<Index> points);

/// Sorts points that lie on a half-edge from its start to its end: exactly the reverse of its partner's order.
void sortAlongEdge(const Polyhedron& polyhedron, Index corner, std::span<Index> points);

}  // namespace solid
