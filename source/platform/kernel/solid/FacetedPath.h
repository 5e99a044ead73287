#pragma once

#include <span>
#include <vector>

#include "platform/kernel/solid/Sweep.h"

namespace solid {

/// A path as straight pieces. An arc becomes a polygon of tangents, so it starts and ends in its true directions.
class FacetedPath {
public:
  /// Throws `Failure` for segments that do not join, and for a path without length.
  explicit FacetedPath(std::span<const PathSegment> segments);

  bool isClosed() const { return isClosed_; }
  Index pieceCount() const { return sizeOf(knots_) - 1; }
  /// Piece k runs from point k to the next. The last point of a closed path repeats the first.
  const Vec3& point(Index knot) const { return knots_[knot].point; }
  Vec3 direction(Index piece) const { return normalized(point(piece + 1) - point(piece)); }

  /// The mitre of a sharp corner can swallow the short piece with which an arc begins or ends. This lengthens those of
  /// the given pieces that are such, as far as the volume allows, and facets the path anew. Returns whether any grew.
  bool lengthen(std::span<const Index> pieces);

private:
  struct Leg {
    PathSegment segment;
    double angle = 0;              ///< of an arc
    double endFacets[2] = {0, 0};  ///< the angles that its first and last corner cut off
  };

  struct Knot {
    Vec3 point;
    Index leg = kNone;  ///< set on the first and last corner of an arc
    int end = 0;
  };

  void facet();
  void facetArc(Index leg);
  void addKnot(const Knot& knot);
  bool widen(const Knot& knot);

  std::vector<Leg> legs_;
  std::vector<Knot> knots_;
  bool isClosed_ = false;
};

}  // namespace solid
