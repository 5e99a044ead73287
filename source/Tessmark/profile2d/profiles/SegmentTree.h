#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Tessmark/profile2d/contours/IContour2D.h"
#include "platform/kxbase/KxGeMatrix2d.h"
#include "platform/spatial/BoxTree.h"

namespace Tolvar {

/// The unit direction along which the vertices of the contours spread most; a coordinate axis unless they clearly lean.
KxGeVector2d principalAxis(std::span<const IContour2D* const> contours);

/// The segments of some contours, found by their boxes. The boxes are taken along a given axis, so that a long, thin
/// input is as cheap to search when it is turned as when it is not. Searches may visit more than they were asked for.
class SegmentTree {
public:
  struct Segment {
    const IContour2D* owner = nullptr;
    std::uint32_t contour = 0;  ///< The position of its contour in the list that the tree was made of.
    int index = 0;              ///< Its index in that contour.

    CachedSeg2D geometry() const { return owner->segmentAt(index); }
  };

  /// The contours stay alive and unchanged. The boxes are grown by `margin`.
  SegmentTree(std::span<const IContour2D* const> contours, const KxGeVector2d& axis, double margin);

  /// In the order of the contours, and of the segments in each.
  std::span<const Segment> segments() const { return segments_; }
  /// Turns the axis onto the x axis.
  const KxGeMatrix2d& rotation() const { return rotation_; }

  /// Calls `visit(segment)` for each segment within `distance` of `point`.
  template <class Visit>
  void forEachNear(const KxGePoint2d& point, double distance, Visit&& visit) const {
    const spatial::Vec3 centre = turned(point);
    tree_.forEachOverlap(spatial::Box{centre, centre}.grown(distance), [&](std::uint32_t i) { visit(segments_[i]); });
  }

  /// Calls `visit(segment)` for each segment whose box meets the straight way between two different points.
  template <class Visit>
  void forEachOnWay(const KxGePoint2d& from, const KxGePoint2d& to, Visit&& visit) const {
    tree_.forEachOnRay(turned(from), turned(to) - turned(from), 1, [&](std::uint32_t i) { visit(segments_[i]); });
  }

  /// Calls `visit(segment here, segment of other)` once for each pair whose boxes meet, for as long as it returns
  /// true; returns whether it always did. The other tree has the same axis, and may be this one.
  template <class Visit>
  bool forEachPair(const SegmentTree& other, Visit&& visit) const {
    const auto visitPair = [&](std::uint32_t i, std::uint32_t j) { return visit(segments_[i], other.segments_[j]); };
    return &other == this ? tree_.forEachPair(visitPair) : tree_.forEachPair(other.tree_, visitPair);
  }

private:
  spatial::Vec3 turned(const KxGePoint2d& point) const {
    const KxGePoint2d image = rotation_ * point;
    return {image.x, image.y, 0};
  }

  KxGeMatrix2d rotation_;
  std::vector<Segment> segments_;
  spatial::BoxTree tree_;
};

}  // namespace Tolvar
