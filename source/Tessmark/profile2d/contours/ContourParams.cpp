/*
 * Turns parameters and lengths into places on a contour and compares them across its closing
 * point. A parameter is checked for size, split by floor into segment and fraction, then snapped,
 * wrapped or refused, and the evaluators hand the fraction to that segment. Lengths are first
 * converted to a parameter by the contour itself. An open contour clamps values within a small
 * window; a closed one uses its total as a period, so a zero period has to be ruled out first.
 */
#include "Tessmark/profile2d/contours/ContourParams.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {
namespace {

/// A parameter beyond this is refused, well before its index could overflow.
constexpr double kLargestParam = 1 << 30;
/// Rounding that may carry a parameter past an end of the contour.
constexpr double kParamSnap = 0x1p-50;
/// The ends of a range snap to a vertex that is this near.
constexpr double kRangeSnap = 1e-14;
/// How far outside a contour a parameter may lie and still be pulled onto it.
constexpr double kParamWindow = 1e-10;
/// Lengths this near are the same place.
constexpr double kSameLength = 1e-10;

/// False for a number that is not finite too.
bool isUsable(double param) { return std::abs(param) < kLargestParam; }

// Floor keeps the fraction from going negative: -0.25 gives {-1, 0.75}. For -1e-20 the subtraction
// rounds to a fraction of exactly 1. The cast to int relies on callers having checked `isUsable`.
SegmentParam floorSplit(double param) {
  const double whole = std::floor(param);
  return {static_cast<int>(whole), param - whole};
}

/// The value in [0, period) that is a whole number of periods away.
double wrap(double value, double period) {
  const double wrapped = value - std::floor(value / period) * period;
  // Rounding can leave the result a hair below 0 or right at the period; both stand for the start.
  return wrapped < 0 || wrapped >= period ? 0 : wrapped;
}

/// The size of a difference, the shorter way round.
double fold(double difference, double period) {
  const double forwards = std::fmod(std::abs(difference), period);
  return std::min(forwards, period - forwards);
}

Status2D wrapInto(double& value, double period) {
  // Testing the quotient also refuses a zero period, which yields infinity or NaN.
  if (!isUsable(value / period)) return Status2D::kOutOfRange;
  value = wrap(value, period);
  return Status2D::kOk;
}

Status2D pullInto(double& value, double end, double window) {
  // Phrased so that NaN fails the comparisons and is refused.
  const bool isNear = value >= -window && value - end <= window;
  if (!isNear) return Status2D::kOutOfRange;
  value = std::clamp(value, 0.0, end);
  return Status2D::kOk;
}

/// A single vertex is the place 0 and no other.
Status2D evalLoneVertex(const IContour2D& contour, double place, double window, KxGePoint2d& out) {
  const Status2D status = pullInto(place, 0, window);
  return isFailure(status) ? status : contour.startPoint(out);
}

}  // namespace

Status2D splitParam(const IContour2D& contour, double param, SegmentParam& out) {
  out = {};
  const int count = contour.numSegs();
  if (count == 0) return Status2D::kEmptyContour;
  if (!isUsable(param)) return Status2D::kOutOfRange;

  out = floorSplit(param);
  // On four segments 4.0 splits into {4, 0} and becomes {3, 1}, even on a closed contour, so this
  // must precede the wrapping; 8.0 does wrap, to {0, 0}.
  if (out.index == count && out.fraction <= kParamSnap) {
    out = {count - 1, 1};
  } else if (out.index == -1 && out.fraction >= 1 - kParamSnap) {
    out = {0, 0};
  } else if (out.index < 0 || out.index >= count) {
    if (!contour.isClosed()) return Status2D::kOutOfRange;
    out.index = wrapIndex(out.index, count);
  }
  return Status2D::kOk;
}

Status2D resolveParamRange(const IContour2D& contour, double low, double high, SegmentParam& first,
                           SegmentParam& last) {
  const int count = contour.numSegs();
  if (count == 0 || !isUsable(low) || !isUsable(high)) return Status2D::kInvalidIndex;

  // Snapping moves a start at the end of a segment to the next one, and an end at the start of a
  // segment to the one before. The range 1 to 3 thus gives {1, 0} and {2, 1}, with no point-sized
  // leftovers.
  first = floorSplit(low);
  if (first.fraction >= 1 - kRangeSnap) first = {first.index + 1, 0};
  if (first.fraction <= kRangeSnap) first.fraction = 0;
  last = floorSplit(high);
  if (last.fraction <= kRangeSnap) last = {last.index - 1, 1};
  if (last.fraction >= 1 - kRangeSnap) last.fraction = 1;

  // Equal ends on a vertex cross over when snapped: 2 to 2 gives {2, 0} and {1, 1}. A `high` below
  // `low` counts as empty too.
  const bool isEmpty = first >= last;
  if (isEmpty) {
    // Without this, an empty range at the end of an open contour would name segment `count` and be
    // refused below.
    if (!contour.isClosed() && first == SegmentParam{count, 0}) first = {count - 1, 1};
    last = first;
  }
  if (!contour.isClosed() && (first.index < 0 || last.index >= count)) return Status2D::kInvalidIndex;
  return isEmpty ? Status2D::kEmpty : Status2D::kOk;
}

Status2D IContour2D::evalPoint(double param, KxGePoint2d& out) const {
  out = KxGePoint2d::kOrigin;
  // An open single vertex has no segments and a closed one has one; `splitParam` would refuse the
  // first and wrap the second.
  if (numVerts() == 1) return evalLoneVertex(*this, param, kParamWindow, out);
  SegmentParam place;
  const Status2D status = splitParam(*this, param, place);
  return isFailure(status) ? status : segmentAt(place.index).evalPoint(place.fraction, out);
}

Status2D IContour2D::evalTangent(double param, KxGeVector2d& out) const {
  out = KxGeVector2d::kIdentity;
  SegmentParam place;
  const Status2D status = splitParam(*this, param, place);
  return isFailure(status) ? status : segmentAt(place.index).evalTangent(place.fraction, out);
}

Status2D IContour2D::evalPointAtLength(double length, KxGePoint2d& out) const {
  out = KxGePoint2d::kOrigin;
  if (numVerts() == 1) return evalLoneVertex(*this, length, gModuleTol.equalVector(), out);
  double param = 0;
  const Status2D status = lengthToParam(length, param);
  return isFailure(status) ? status : evalPoint(param, out);
}

Status2D IContour2D::normalizeParam(double& param) const {
  if (isEmpty()) return Status2D::kEmptyContour;
  // Here `endParam` of a closed contour becomes 0, whereas `splitParam` keeps it on the last
  // segment.
  return isClosed() ? wrapInto(param, endParam()) : pullInto(param, endParam(), kParamWindow);
}

Status2D IContour2D::normalizeLength(double& length) const {
  const double total = this->length();
  if (!isClosed()) return pullInto(length, total, gModuleTol.equalVector());
  if (total > gModuleTol.equalVector()) return wrapInto(length, total);
  // A closed contour of almost no length is no use as a period, so a finite length outside it goes
  // to the start.
  if (!std::isfinite(length)) return Status2D::kOutOfRange;
  if (length < 0 || length >= total) length = 0;
  return Status2D::kOk;
}

bool IContour2D::paramsWithin(double a, double b, double tol) const {
  // On four segments 0.1 and 3.9 are 0.2 apart across vertex 0.
  return (isClosed() && !isEmpty() ? fold(b - a, endParam()) : std::abs(b - a)) <= tol;
}

bool IContour2D::lengthsWithin(double a, double b, double tol) const {
  if (std::abs(b - a) <= tol) return true;
  if (!isClosed()) return false;
  const double total = length();
  return tol < total && fold(b - a, total) <= tol;
}

double IContour2D::lengthDelta(double a, double b) const {
  if (!isClosed()) return b - a;
  const double same = std::min(gModuleTol.equalPoint(), kSameLength);
  const double total = length();
  if (isEqualWithTol(a, b, same) || same > total) return 0;
  // With a total of 10, going from 1 to 9 gives a wrapped difference of 8 and a shorter way of 2,
  // so the result is +2.
  const double difference = wrap(b, total) - wrap(a, total);
  return std::copysign(fold(difference, total), difference);
}

double IContour2D::paramLengthDelta(double a, double b) const {
  if (a == b) return 0;
  double lengthA = 0;
  double lengthB = 0;
  if (isFailure(paramToLength(a, lengthA)) || isFailure(paramToLength(b, lengthB))) {
    return std::numeric_limits<double>::max();
  }
  return lengthDelta(lengthA, lengthB);
}

}  // namespace Tolvar
