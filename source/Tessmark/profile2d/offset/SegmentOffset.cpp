/*
 * Moves, lengthens and trims single segments along the line or circle that carries them. Lines are
 * handled by unit directions and projections, arcs by angles about the centre, which are turned
 * back into bulges. Lengthening to a contour yields the segment with its extra pieces in running
 * order, so that a crossing can be searched for beyond its ends. Trimming goes the other way and
 * makes one segment out of two pieces that share a carrier.
 */
#include "Tessmark/profile2d/offset/SegmentOffset.h"

#include <algorithm>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {
namespace {

/// `point` carried along the circle of `arc`, in its direction, by `angle`.
KxGePoint2d alongCircle(const IBulgeSeg2D& arc, const KxGePoint2d& point, double angle) {
  // A negative bulge runs clockwise, so the angle changes sign with it. A negative `angle` goes
  // back against the arc.
  return arc.center() + (point - arc.center()).rotateBy(arc.bulge() < 0 ? -angle : angle);
}

// A bulge is the tangent of a quarter of the included angle: half a circle gives tan(pi / 4) = 1.
// It grows without bound towards a full circle, so angles must stay below that.
double bulgeAlong(const IBulgeSeg2D& arc, double angle) { return std::copysign(std::tan(angle / 4), arc.bulge()); }

// Stops must ascend, since each is placed outside the one before. A line from 0 to 10 with stops 5
// and 20 on both sides gets vertices at -20, -5, 0, 10, 15 and 30.
void extendLine(const IBulgeSeg2D& line, IContour2D& out, const std::vector<double>& stops, unsigned sides) {
  const KxGeVector2d direction = line.chord().normal();
  out.addVertex(line.startPt(), line.bulge(), &line.tag()).addVertex(line.endPt());
  for (const double stop : stops) {
    if (sides & ExtendedSide::kBeforeStart) out.insertVertexAt(0, line.startPt() - direction * stop, 0, nullptr);
    if (sides & ExtendedSide::kAfterEnd) out.appendVertex(line.endPt() + direction * stop);
  }
}

// Unlike the stops of a line, these lengths add up. A quarter circle of radius 10 with lengths 5
// and 20 on both sides first gains 0.5 radians at each end; the second piece asks for 2 but gets
// just under 1.86, half of what is left of the circle.
void extendArc(const IBulgeSeg2D& arc, IContour2D& out, const std::vector<double>& lengths, unsigned sides) {
  const double leastAngle = gModuleTol.equalPoint() / arc.radius();
  // The ends stay so far apart that the chord between them is off the circle by the tolerance.
  const double gap = std::abs(1 - leastAngle) < 1 ? std::acos(1 - leastAngle) : leastAngle;
  // Relies on the caller having masked `sides` down to the two known bits.
  const int sideCount = sides == ExtendedSide::kBoth ? 2 : 1;
  double spare = kTwoPi - std::abs(arc.includedAngle()) - gap, reached = 0;
  out.appendSeg(arc, false, gModuleTol);
  for (const double length : lengths) {
    // Ends the loop once the circle is used up, before a piece shorter than the tolerance is
    // added.
    if (spare <= leastAngle) break;
    const double angle = std::min(length / arc.radius(), spare / sideCount), bulge = bulgeAlong(arc, angle);
    reached += angle;
    spare -= sideCount * angle;
    if (sides & ExtendedSide::kBeforeStart) {
      out.insertVertexAt(0, alongCircle(arc, arc.startPt(), -reached), bulge, &arc.tag());
    }
    if (sides & ExtendedSide::kAfterEnd) out.appendSegmentTo(bulge, alongCircle(arc, arc.endPt(), reached), arc.tag());
  }
}

Status2D trimLine(const IBulgeSeg2D& line, const KxGePoint2d& start, const KxGePoint2d& end, IBulgeSeg2D& out) {
  const KxGeVector2d direction = line.tangentAt(0);
  // Projecting puts the result exactly on the line even if the given points lie slightly off it.
  // Values may be negative or exceed the length, which lengthens the segment.
  const double toStart = (start - line.startPt()).dotProduct(direction);
  const double toEnd = (end - line.startPt()).dotProduct(direction);
  if (toStart - toEnd > gModuleTol.equalPoint()) return Status2D::kNotConnected;
  return out.set(line.startPt() + direction * toStart, line.startPt() + direction * toEnd, 0, line.tag());
}

/// For pieces that both reach beyond the arc.
Status2D lengthenArc(const IBulgeSeg2D& arc, const IBulgeSeg2D& from, const IBulgeSeg2D& to, IBulgeSeg2D& out) {
  const auto turnsAlike = [&arc](const IBulgeSeg2D& piece) {
    return piece.kind() == SegmentKind::kArc && piece.bulge() * arc.bulge() > 0;
  };
  // Both pieces contain the whole arc, so it is counted twice. An arc of 10 with pieces of 13 and
  // 14 gives 17: 3 before it, 10, and 4 after.
  const double length = from.length() + to.length() - arc.length();
  const bool fitsCircle = length >= 0 && length <= kTwoPi * arc.radius() - 2 * gModuleTol.equalPoint();
  if (!turnsAlike(from) || !turnsAlike(to) || !fitsCircle) return Status2D::kNotConnected;
  return out.set(from.startPt(), to.endPt(), bulgeAlong(arc, length / arc.radius()), arc.tag());
}

Status2D trimArc(const IBulgeSeg2D& arc, const IBulgeSeg2D& from, const IBulgeSeg2D& to, IBulgeSeg2D& out) {
  const bool startsEarly = from.isOn(arc.startPt(), nullptr, gModuleTol);
  const bool endsLate = to.isOn(arc.endPt(), nullptr, gModuleTol);
  if (startsEarly && endsLate) return lengthenArc(arc, from, to, out);

  // One of the three holds all of the result.
  const IBulgeSeg2D& carrier = startsEarly ? from : endsLate ? to : arc;
  double t0 = 0, t1 = 1;
  if (!carrier.isOn(from.startPt(), &t0, gModuleTol) || !carrier.isOn(to.endPt(), &t1, gModuleTol)) {
    return Status2D::kNotConnected;
  }
  // Scaled by the length, so that the order is judged as a distance. Ends that have swapped by no
  // more than the tolerance still pass.
  if ((t0 - t1) * carrier.length() > gModuleTol.equalPoint()) return Status2D::kNotConnected;
  return carrier.getSubSeg(t0, t1, out);
}

}  // namespace

Status2D offsetSegment(const IBulgeSeg2D& seg, double distance, IBulgeSeg2D& out) {
  if (seg.kind() == SegmentKind::kPoint) {
    out.setFrom(seg);
    return Status2D::kWrongSegmentKind;
  }
  // A local result, because `out` may be `seg` itself, whose bulge and tag are still read below.
  BulgeSeg2D moved;
  if (const Status2D status = seg.getOffsetSeg(distance, moved); isFailure(status)) return status;
  return out.set(moved.startPt(), moved.endPt(), seg.kind() == SegmentKind::kArc ? seg.bulge() : 0, seg.tag());
}

bool extendSegmentEnd(const IBulgeSeg2D& seg, IBulgeSeg2D& out, double length) {
  const KxGePoint2d& end = seg.endPt();
  if (seg.kind() == SegmentKind::kPoint) {
    out.set(end, end, 0, seg.tag());
    return false;
  }
  if (seg.kind() == SegmentKind::kArc) {
    // Radius 2 and length 10 ask for 5 radians, which is cut to pi.
    const double angle = std::min(length / seg.radius(), kPi);
    out.set(end, alongCircle(seg, end, angle), bulgeAlong(seg, angle), seg.tag());
  } else {
    out.set(end, end + seg.tangentAt(1) * length, 0, seg.tag());
  }
  return true;
}

bool extendSegmentStart(const IBulgeSeg2D& seg, IBulgeSeg2D& out, double length) {
  // The start is lengthened as the end of the reversed segment; turning the result round makes it
  // lead into `seg`.
  BulgeSeg2D backwards(seg);
  backwards.reverse();
  const bool isExtended = extendSegmentEnd(backwards, out, length);
  out.reverse();
  return isExtended;
}

bool extendSegmentToContour(const IBulgeSeg2D& seg, IContour2D& out, double nearLength, double farLength,
                            unsigned sides) {
  const CachedSeg2D source(seg);
  out.clear();
  if (source.kind() == SegmentKind::kPoint) return false;

  farLength = std::max(nearLength, farLength);
  const bool isArc = source.kind() == SegmentKind::kArc;
  if (isArc) nearLength = std::min(nearLength, kPi * source.radius());
  // A near stop of no length, or one equal to the far stop, would add an empty segment. So 5 and
  // 20 give two stops, but 5 and 5 or 0 and 20 give one.
  const bool hasTwoStops = nearLength > gEpsNor && farLength - nearLength > gEpsNor;
  const std::vector<double> stops = hasTwoStops ? std::vector{nearLength, farLength} : std::vector{farLength};
  (isArc ? extendArc : extendLine)(source, out, stops, sides & ExtendedSide::kBoth);
  return true;
}

Status2D trimSegmentBetween(const IBulgeSeg2D& seg, const IBulgeSeg2D& from, const IBulgeSeg2D& to, IBulgeSeg2D& out) {
  // Two points settle a line. An arc needs the whole pieces, as points on a circle do not tell
  // which way round to go.
  if (seg.kind() == SegmentKind::kLine) return trimLine(seg, from.startPt(), to.endPt(), out);
  if (seg.kind() == SegmentKind::kArc) return trimArc(seg, from, to, out);
  const bool fits =
      seg.startPt().isEqualTo(from.startPt(), gModuleTol) && seg.endPt().isEqualTo(to.endPt(), gModuleTol);
  return fits ? out.setFrom(seg) : Status2D::kNotConnected;
}

}  // namespace Tolvar
