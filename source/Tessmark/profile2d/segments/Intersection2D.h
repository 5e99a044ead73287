#pragma once

#include <algorithm>

#include "platform/kxbase/KxGePoint2d.h"

namespace Tolvar {

enum class IntersectionKind {
  kNone = 0,
  kTouch = 1,     ///< Between contours: any contact that is no proper crossing.
  kCrossing = 2,  ///< Inside both segments, at least the tolerance away from every end.
  kContact = 3,   ///< Between segments: at an end, at a tangency or at an end of an overlap.
};

/// The kind that contours report for a record of their segments.
constexpr IntersectionKind contourLevel(IntersectionKind kind) {
  return kind == IntersectionKind::kContact ? IntersectionKind::kTouch : kind;
}

/// A point that two curves share.
struct Intersection2D {
  KxGePoint2d point;
  double param1 = 0;  ///< On the curve whose operation was called.
  double param2 = 0;  ///< On the other curve.
  IntersectionKind kind = IntersectionKind::kNone;

  /// Brings the segment parameters of a contact into [0, 1].
  void clampParams() {
    if (kind == IntersectionKind::kCrossing) return;
    param1 = std::clamp(param1, 0.0, 1.0);
    param2 = std::clamp(param2, 0.0, 1.0);
  }
};

/// The count by which segments report an overlap; the two records then hold its ends.
inline constexpr int kOverlap = -1;

/// How many records a count from a segment intersection stands for.
constexpr int recordCount(int count) { return count == kOverlap ? 2 : count; }

}  // namespace Tolvar
