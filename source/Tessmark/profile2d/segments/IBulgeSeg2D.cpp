/*
 * Does the geometry of straight and arc segments on top of the values that an implementation
 * supplies. Most decisions rest on the segment's kind, so a bulge within the tolerance counts as
 * straight, and coinciding ends make a point whatever the bulge. The evaluators clamp their
 * parameter and report separately whether it was in range. New geometry is written through the
 * virtual `set`, whose refusal comes back as the status.
 */
#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/segments/ArcFrame.h"
#include "platform/kxbase/KxGeCircArc2d.h"
#include "platform/kxbase/KxGeLine2d.h"

namespace Tolvar {
namespace {

/// Whether a parameter lies on the segment, or so little beyond an end that it may stand for it.
bool reaches(const IBulgeSeg2D& seg, double t) {
  const double overshoot = t < 0 ? -t : t - 1;
  // The overshoot is compared as a distance: 0.001 beyond the end of a segment of length 100
  // counts as 0.1. It is negative for a parameter inside, which passes; NaN fails both tests.
  return overshoot <= std::numeric_limits<double>::epsilon() || overshoot * seg.length() <= gModuleTol.equalVector();
}

}  // namespace

SegmentKind segmentKind(const KxGePoint2d& start, const KxGePoint2d& end, double bulge) {
  if (start.isEqualTo(end, gModuleTol)) return SegmentKind::kPoint;
  return std::abs(bulge) > gModuleTol.equalVector() ? SegmentKind::kArc : SegmentKind::kLine;
}

SegmentMeasures measureSegment(const KxGePoint2d& start, const KxGePoint2d& end, double bulge) {
  const KxGeVector2d chord = end - start;
  SegmentMeasures measures;
  measures.kind = segmentKind(start, end, bulge);
  // The radius is derived from this chord length, so the arc length may replace it only
  // afterwards. A chord of 2 with bulge 1 gives the angle pi, the radius 1 and the length pi.
  measures.length = chord.length();
  if (measures.kind == SegmentKind::kArc) {
    measures.includedAngle = 4 * std::atan(bulge);
    measures.radius = measures.length * (1 + bulge * bulge) / (4 * std::abs(bulge));
    measures.center = start + startToCenter(chord, bulge);
    measures.length = measures.radius * std::abs(measures.includedAngle);
  }
  return measures;
}

Status2D IBulgeSeg2D::getCenterAndRadius(KxGePoint2d& center, double& radius) const {
  const SegmentMeasures measured = measures();
  center = measured.center;
  radius = measured.radius;
  return measured.kind == SegmentKind::kArc ? Status2D::kOk : Status2D::kWrongSegmentKind;
}

Status2D IBulgeSeg2D::getCircArc(KxGeCircArc2d& out) const {
  if (kind() != SegmentKind::kArc) {
    out = KxGeCircArc2d(KxGePoint2d::kOrigin, 0.0);
    return Status2D::kWrongSegmentKind;
  }
  out.set(startPt(), endPt(), bulge());
  return Status2D::kOk;
}

Status2D IBulgeSeg2D::getLineSeg(KxGeLineSeg2d& out) const {
  out = KxGeLineSeg2d(startPt(), endPt());
  return kind() == SegmentKind::kLine ? Status2D::kOk : Status2D::kWrongSegmentKind;
}

KxGePoint2d IBulgeSeg2D::pointAt(double t) const {
  if (t <= 0 || std::isnan(t)) return startPt();
  if (t >= 1) return endPt();
  if (kind() != SegmentKind::kArc) return startPt() + chord() * t;
  // The chord of the piece up to t is the whole chord, turned and shortened. The centre is not needed.
  const double halfAngle = includedAngle() / 2;
  // From (0, 0) to (2, 0) with bulge 1 at t = 0.5, the chord turns by -pi/4 and shrinks to 0.707
  // of its length, which gives (1, -1).
  return startPt() + chord().rotateBy(halfAngle * (t - 1)) * (std::sin(halfAngle * t) / std::sin(halfAngle));
}

KxGeVector2d IBulgeSeg2D::tangentAt(double t) const {
  switch (kind()) {
    case SegmentKind::kLine: return chord().normal();
    case SegmentKind::kArc: return chord().rotateBy(includedAngle() * (std::clamp(t, 0.0, 1.0) - 0.5)).normal();
    default: return KxGeVector2d::kIdentity;
  }
}

Status2D IBulgeSeg2D::evalPoint(double t, KxGePoint2d& out) const {
  out = pointAt(t);
  return reaches(*this, t) ? Status2D::kOk : Status2D::kOutOfRange;
}

Status2D IBulgeSeg2D::evalTangent(double t, KxGeVector2d& out) const {
  out = tangentAt(t);
  if (kind() == SegmentKind::kPoint) return Status2D::kWrongSegmentKind;
  return reaches(*this, t) ? Status2D::kOk : Status2D::kOutOfRange;
}

Status2D IBulgeSeg2D::getSubSeg(double t0, double t1, IBulgeSeg2D& out) const {
  if (!reaches(*this, t0) || !reaches(*this, t1)) return Status2D::kOutOfRange;
  // Half of a semicircle gets tan(pi/8), about 0.414. When `t0 > t1` the difference is negative,
  // so the bulge changes sign along with the direction.
  const double pieceBulge = kind() == SegmentKind::kArc ? std::tan(includedAngle() / 4 * (t1 - t0)) : 0;
  return out.set(pointAt(t0), pointAt(t1), pieceBulge, t0 > t1 ? tag().flipped() : tag());
}

Status2D IBulgeSeg2D::getOffsetSeg(double distance, IBulgeSeg2D& out) const {
  if (kind() == SegmentKind::kPoint) return Status2D::kWrongSegmentKind;
  // The offset arc keeps its centre and its included angle, hence the same bulge.
  return out.setLine(startPt() + tangentAt(0).perpVector() * distance, endPt() + tangentAt(1).perpVector() * distance,
                     bulge());
}

Status2D IBulgeSeg2D::setFromArc(const KxGeCircArc2d& arc) {
  const double sweep = arc.endAng() - arc.startAng();
  const KxGePoint2d start = arc.startPoint();
  const KxGePoint2d end = arc.endPoint();
  // After a full turn the ends coincide and no longer determine the circle. A tiny arc may have
  // coinciding ends too, but its sweep is small and it is let through.
  if (sweep >= kTwoPi || (sweep > kPi && start.isEqualTo(end, gModuleTol))) return Status2D::kNoArc;
  return setLine(start, end, std::tan((arc.isClockWise() ? -sweep : sweep) / 4));
}

Status2D IBulgeSeg2D::setFromLineSeg(const KxGeLineSeg2d& line) {
  return setLine(line.startPoint(), line.endPoint(), 0);
}

Status2D IBulgeSeg2D::setLine(const KxGePoint2d& start, const KxGePoint2d& end, double bulge) {
  return set(start, end, bulge, SegmentTag::kDefault);
}

Status2D IBulgeSeg2D::setThreePoints(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through) {
  if (start.isEqualTo(end, gModuleTol)) {
    const bool isPoint = through.isEqualTo(start, gModuleTol) && through.isEqualTo(end, gModuleTol);
    return isPoint ? setLine(start, end, 0) : Status2D::kNoArc;
  }
  const KxGeVector2d there = through - start;
  const KxGeVector2d onwards = end - through;
  const double turn = cross2d(there, onwards);
  const double ahead = there.dotProduct(onwards);
  // `turn` is, up to its sign, the chord length times the distance of `through` from the chord's
  // line, so this holds that distance against the tolerance.
  if (std::abs(turn) <= gModuleTol.equalVector() * start.distanceTo(end)) {
    return ahead >= 0 ? setLine(start, end, 0) : Status2D::kNoArc;
  }
  // The tangent of half the turn at `through`, in whichever form does not cancel.
  const double lengths = there.length() * onwards.length();
  // The turn at `through` is half the included angle, so the tangent of half of it is the bulge.
  // From (0, 0) to (2, 0) through (1, -1), `turn` is 2, `ahead` 0 and `lengths` 2, which gives
  // bulge 1.
  return setLine(start, end, ahead >= 0 ? turn / (lengths + ahead) : (lengths - ahead) / turn);
}

Status2D IBulgeSeg2D::transformBy(const KxGeMatrix2d& matrix) {
  // A segment with zero bulge keeps its side code even when the matrix mirrors.
  const bool turnsOver = bulge() != 0 && matrix.det() < 0;
  return set(matrix * startPt(), matrix * endPt(), turnsOver ? -bulge() : bulge(), turnsOver ? tag().flipped() : tag());
}

// With the ends swapped, the old sign would put the arc on the other side of the chord.
Status2D IBulgeSeg2D::reverse() { return set(endPt(), startPt(), -bulge(), tag().flipped()); }

}  // namespace Tolvar
