#pragma once

#include <cmath>

#include "Tessmark/profile2d/contours/IContour2D.h"

// Moving and lengthening single segments. An output may be the segment itself.

namespace Tolvar {

inline double crossProduct2d(const KxGeVector2d& a, const KxGeVector2d& b) { return cross2d(a, b); }

/// The angle that turns `a` into `b`, in (-pi, pi].
inline double signedAngle2d(const KxGeVector2d& a, const KxGeVector2d& b) {
  return std::atan2(crossProduct2d(a, b), a.dotProduct(b));
}

/// The segment moved to its left by `distance`, with its bulge and its tag. An arc that is moved to its centre becomes
/// a point, and beyond that comes out on the other side. A point segment is copied, with `kWrongSegmentKind`.
Status2D offsetSegment(const IBulgeSeg2D& seg, double distance, IBulgeSeg2D& out);

/// These two make `out` the segment that follows, or leads into, `seg` along its line or circle: `length` long, but at
/// most half a circle. A point segment gives its end as a point segment, and false.
bool extendSegmentEnd(const IBulgeSeg2D& seg, IBulgeSeg2D& out, double length);
bool extendSegmentStart(const IBulgeSeg2D& seg, IBulgeSeg2D& out, double length);

/// The ends at which `extendSegmentToContour` lengthens.
struct ExtendedSide {
  static constexpr unsigned kAfterEnd = 1;
  static constexpr unsigned kBeforeStart = 2;
  static constexpr unsigned kBoth = kAfterEnd | kBeforeStart;
};

/// Makes `out` the open contour of `seg` with up to two more segments along its line or circle on each chosen side, so
/// that nearby intersections are computed on a short one. A line has its stops `nearLength` and `farLength` from the
/// end. An arc has pieces of those lengths, the first at most half a circle, and stops just short of closing.
/// False, with `out` empty, for a point segment.
bool extendSegmentToContour(const IBulgeSeg2D& seg, IContour2D& out, double nearLength, double farLength,
                            unsigned sides);

/// The part of the line or circle of `seg` from the start of `from` to the end of `to`, both of which run along it.
/// `kNotConnected` when those two are in the wrong order or turn the other way.
Status2D trimSegmentBetween(const IBulgeSeg2D& seg, const IBulgeSeg2D& from, const IBulgeSeg2D& to, IBulgeSeg2D& out);

}  // namespace Tolvar
