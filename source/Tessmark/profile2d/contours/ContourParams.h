#pragma once

#include <compare>

#include "Tessmark/profile2d/contours/IContour2D.h"

namespace Tolvar {

/// A place on a contour, ordered along it.
struct SegmentParam {
  int index = 0;
  double fraction = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
  friend auto operator<=>(const SegmentParam&, const SegmentParam&) = default;
  double param() const { return index + fraction; }
};

/// Finds the segment of a parameter. `endParam` is the end of the last segment, even on a closed contour.
Status2D splitParam(const IContour2D& contour, double param, SegmentParam& out);

/// The places at which the range from `low` to `high` starts and ends: `first` never at the end of a segment, `last`
/// never at the start of one, unless the range is empty (`kEmpty`) and the two are equal. On a closed contour the
/// indices count on past the last segment. `kInvalidIndex` for a range that leaves the contour.
Status2D resolveParamRange(const IContour2D& contour, double low, double high, SegmentParam& first, SegmentParam& last);

/// The index in [0, count) that `index` stands for on a closed contour.
constexpr int wrapIndex(int index, int count) { return (index % count + count) % count; }

}  // namespace Tolvar
