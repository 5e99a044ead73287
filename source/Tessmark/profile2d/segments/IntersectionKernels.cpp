#include "Tessmark/profile2d/segments/IntersectionKernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "Tessmark/profile2d/segments/ArcFrame.h"
#include "Tessmark/profile2d/segments/BulgeSeg2D.h"

namespace Tolvar {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

/// Straight segments that meet at a smaller sine than this may overlap.
constexpr double kShallowSine = 0.01;

/// The records of one pair of segments.
struct Contacts {
  std::array<Intersection2D, 2> records;
  int count = 0;

  bool isFull() const { return count == 2; }
  /// Each of two contacts may be off by the tolerance, so they are one within twice that.
  void add(const Intersection2D& record, const KxGeTol& tol) {
    count = appendUniqueIntersections(records, count, {&record, 1}, KxGeTol(2 * tol.equalPoint()));
  }
  int deliver(Intersection2D& first, Intersection2D& second) const {
    first = records[0];
    second = records[1];
    return count;
  }
};

/// How far inside a segment a parameter lies, measured from the nearer end.
double depthOf(double t, double length) { return std::min(t, 1 - t) * length; }

/// The record of a point that lies on the lines or circles of two segments; empty when it misses either segment.
Intersection2D hit(const KxGePoint2d& point, double t1, double length1, double t2, double length2, const KxGeTol& tol) {
  const double depth = std::min(depthOf(t1, length1), depthOf(t2, length2));
  if (depth <= -tol.equalPoint()) return {};
  Intersection2D record{point, t1, t2,
                        depth >= tol.equalPoint() ? IntersectionKind::kCrossing : IntersectionKind::kContact};
  record.clampParams();
  return record;
}

/// Adds the ends of `a` that lie on `b`, then those of `b` on `a`.
void addEnds(Contacts& contacts, const IBulgeSeg2D& a, const IBulgeSeg2D& b, const KxGeTol& tol) {
  double t = 0;
  for (const double end : {0.0, 1.0}) {
    if (b.isOn(a.pointAt(end), &t, tol)) contacts.add({a.pointAt(end), end, t, IntersectionKind::kContact}, tol);
  }
  for (const double end : {0.0, 1.0}) {
    if (a.isOn(b.pointAt(end), &t, tol)) contacts.add({b.pointAt(end), t, end, IntersectionKind::kContact}, tol);
  }
}

/// Two straight segments, measured from the start of the first.
class LinePair {
public:
  LinePair(const IBulgeSeg2D& a, const IBulgeSeg2D& b, const KxGeTol& tol)
      : origin_(a.startPt()),
        a_(a.chord()),
        b_(b.chord()),
        toB_(b.startPt() - origin_),
        lengthA_(a_.length()),
        lengthB_(b_.length()),
        turn_(cross2d(b_, a_)),
        tol_(tol) {}

  /// Whether one has no length, or stays on one side of the other's line and beyond the tolerance.
  bool isApart() const {
    const auto staysClear = [&](double atStart, double atEnd, double length) {
      return std::min(atStart, atEnd) > tol_.equalPoint() * length ||
             std::max(atStart, atEnd) < -tol_.equalPoint() * length;
    };
    return lengthA_ <= kEpsilon || lengthB_ <= kEpsilon ||
           staysClear(cross2d(a_, toB_), cross2d(a_, toB_ + b_), lengthA_) ||
           staysClear(cross2d(b_, -toB_), cross2d(b_, a_ - toB_), lengthB_);
  }

  /// The two ends of the stretch along which the segments run side by side, if they are within the tolerance all the
  /// way. Distances decide this, not directions: the directions of collinear segments differ by rounding.
  Contacts overlap() const {
    if (std::abs(turn_) > kShallowSine * lengthA_ * lengthB_) return {};
    const double atStart = toB_.dotProduct(a_) / a_.lengthSqrd();
    const double atEnd = (toB_ + b_).dotProduct(a_) / a_.lengthSqrd();
    const double from = std::max(std::min(atStart, atEnd), 0.0);
    const double to = std::min(std::max(atStart, atEnd), 1.0);
    if ((to - from) * lengthA_ <= tol_.equalPoint()) return {};

    Contacts ends;
    for (const double t : {from, to}) {
      if (std::abs(cross2d(b_, a_ * t - toB_)) > tol_.equalPoint() * lengthB_) return {};
      ends.records[ends.count++] = {origin_ + a_ * t, t, std::clamp(footOnB(t), 0.0, 1.0), IntersectionKind::kContact};
    }
    return ends;
  }

  Intersection2D crossing() const {
    if (std::abs(turn_) <= kEpsilon * lengthA_ * lengthB_) return {};
    const double onA = cross2d(b_, toB_) / turn_;
    double onB = cross2d(a_, toB_) / turn_;
    // At a very shallow angle rounding sends the two parameters to different places.
    if ((toB_ + b_ * onB - a_ * onA).length() > tol_.equalPoint()) onB = footOnB(onA);
    return hit(origin_ + a_ * onA, onA, lengthA_, onB, lengthB_, tol_);
  }

private:
  double footOnB(double onA) const { return (a_ * onA - toB_).dotProduct(b_) / b_.lengthSqrd(); }

  KxGePoint2d origin_;
  KxGeVector2d a_, b_, toB_;
  double lengthA_, lengthB_, turn_;
  KxGeTol tol_;
};

/// How an unbounded line meets the circle of an arc.
class Secant {
public:
  /// The line has the unit `direction` and passes the arc's start at `offset` to the left of it.
  Secant(const ArcFrame& arc, const KxGeVector2d& direction, double offset)
      : base_(arc.start() + direction.perpVector() * offset), direction_(direction) {
    const double centerOffset = cross2d(direction, arc.toCenter());
    toFoot_ = direction.dotProduct(arc.toCenter());
    power_ = offset * (offset - 2 * centerOffset);
    depth_ = halfChordSqrd() / (arc.radius() + std::abs(centerOffset - offset));
  }

  /// How far the line reaches into the circle; negative when it passes by.
  double depth() const { return depth_; }
  /// The point of the line that is nearest to the centre.
  KxGePoint2d foot() const { return base_ + direction_ * toFoot_; }

  /// Where a line that cuts the circle enters it and leaves it.
  std::array<KxGePoint2d, 2> crossings() const {
    // The product of the two distances is the power; taking the nearer from it avoids cancellation.
    const double farther = toFoot_ + std::copysign(std::sqrt(std::max(halfChordSqrd(), 0.0)), toFoot_);
    const double nearer = farther == 0 ? 0 : power_ / farther;
    return {base_ + direction_ * std::min(nearer, farther), base_ + direction_ * std::max(nearer, farther)};
  }

private:
  double halfChordSqrd() const { return toFoot_ * toFoot_ - power_; }

  KxGePoint2d base_;
  KxGeVector2d direction_;
  double toFoot_, power_, depth_;
};

/// Completes the crossings of two segments, at least one of them an arc, by their ends.
Contacts withEnds(Contacts crossings, const IBulgeSeg2D& a, const IBulgeSeg2D& b, const KxGeTol& tol) {
  if (crossings.isFull()) return crossings;
  Contacts ends;
  addEnds(ends, a, b, tol);
  if (crossings.count == 1 && ends.isFull()) {
    // Rounding makes short arcs of one circle cross somewhere within their overlap.
    const auto [from, to] = std::minmax(ends.records[0].param1, ends.records[1].param1);
    const double t = crossings.records[0].param1;
    if (from <= t && t <= to && b.isOn(a.pointAt((from + to) / 2), nullptr, tol)) return ends;
  }
  for (const Intersection2D& end : ends.records) crossings.add(end, tol);
  return crossings;
}

/// The contacts of two segments whose curves stay within the tolerance of each other around `tangency`, and nowhere
/// else. An end that lies on the other segment is part of that same contact, and stands for it.
Contacts touching(const KxGePoint2d& tangency, const IBulgeSeg2D& a, const IBulgeSeg2D& b, const KxGeTol& tol) {
  Contacts contacts;
  addEnds(contacts, a, b, tol);
  Intersection2D record{tangency, 0, 0, IntersectionKind::kContact};
  if (contacts.count == 0 && a.isOn(tangency, &record.param1, tol) && b.isOn(tangency, &record.param2, tol)) {
    contacts.add(record, tol);
  }
  return contacts;
}

/// The two points of circles that cross, first the one to the left of the way from the centre of `a` to that of `b`.
std::array<KxGePoint2d, 2> circleCrossings(const ArcFrame& a, const ArcFrame& b, const KxGeVector2d& axis) {
  // They lie on the line of equal power, which cuts the smaller circle at the better angle.
  const ArcFrame& smaller = a.radius() <= b.radius() ? a : b;
  const double distance = axis.length();
  const double offset = (b.power(smaller.start()) - a.power(smaller.start())) / (2 * distance);
  return Secant(smaller, -axis.perpVector() / distance, offset).crossings();
}

/// A point segment touches by its start, or else by its end.
int intersectPointSeg(const IBulgeSeg2D& point, const IBulgeSeg2D& seg, Intersection2D& record, const KxGeTol& tol) {
  for (const double end : {0.0, 1.0}) {
    if (double t = 0; seg.isOn(point.pointAt(end), &t, tol)) {
      record = {point.pointAt(end), end, t, IntersectionKind::kContact};
      return 1;
    }
  }
  return 0;
}

/// Needs `a` to be at least as special as `b`: a point before an arc before a straight segment.
int intersectOrdered(const IBulgeSeg2D& a, const IBulgeSeg2D& b, Intersection2D& first, Intersection2D& second,
                     const KxGeTol& tol) {
  switch (a.kind()) {
    case SegmentKind::kPoint: return intersectPointSeg(a, b, first, tol);
    case SegmentKind::kArc:
      return b.kind() == SegmentKind::kArc ? intersectArcArc(a, b, first, second, tol)
                                           : intersectLineArc(a, b, first, second, tol);
    default: return intersectLineLine(a, b, first, second, tol);
  }
}

template <class Value>
void store(Value* out, const Value& value) {
  if (out != nullptr) *out = value;
}

}  // namespace

int appendUniqueIntersections(std::span<Intersection2D, 2> out, int count, std::span<const Intersection2D> candidates,
                              const KxGeTol& tol) {
  for (const Intersection2D& candidate : candidates) {
    if (count == 2) break;
    const bool isKnown = count == 1 && out[0].point.isEqualTo(candidate.point, tol);
    if (candidate.kind != IntersectionKind::kNone && !isKnown) out[count++] = candidate;
  }
  return count;
}

int intersectLineLine(const IBulgeSeg2D& a, const IBulgeSeg2D& b, Intersection2D& first, Intersection2D& second,
                      const KxGeTol& tol) {
  first = second = {};
  const LinePair pair(a, b, tol);
  if (pair.isApart()) return 0;
  if (pair.overlap().deliver(first, second) != 0) return kOverlap;

  first = pair.crossing();
  if (first.kind != IntersectionKind::kNone) return 1;

  // The lines cross outside the segments, but an end may still come within the tolerance of the other segment.
  Contacts ends;
  addEnds(ends, a, b, tol);
  if (ends.count == 0) return 0;
  first = ends.records[0];
  const KxGePoint2d onA = a.pointAt(first.param1);
  first.point = onA + (b.pointAt(first.param2) - onA) / 2;
  return 1;
}

int intersectLineArc(const IBulgeSeg2D& arc, const IBulgeSeg2D& line, Intersection2D& first, Intersection2D& second,
                     const KxGeTol& tol) {
  first = second = {};
  const double length = line.chordLength();
  if (length <= kEpsilon || arc.kind() != SegmentKind::kArc) return 0;

  const ArcFrame frame(arc);
  const KxGeVector2d direction = line.chord() / length;
  const Secant secant(frame, direction, cross2d(direction, line.startPt() - arc.startPt()));
  if (secant.depth() < -tol.equalPoint()) return 0;
  if (secant.depth() <= tol.equalPoint()) return touching(secant.foot(), arc, line, tol).deliver(first, second);

  Contacts crossings;
  for (const KxGePoint2d& point : secant.crossings()) {
    const double onLine = (point - line.startPt()).dotProduct(direction) / length;
    crossings.add(hit(point, frame.paramOf(point), frame.length(), onLine, length, tol), tol);
  }
  return withEnds(crossings, arc, line, tol).deliver(first, second);
}

int intersectArcArc(const IBulgeSeg2D& a, const IBulgeSeg2D& b, Intersection2D& first, Intersection2D& second,
                    const KxGeTol& tol) {
  first = second = {};
  if (a.kind() != SegmentKind::kArc || b.kind() != SegmentKind::kArc) return 0;

  const ArcFrame frameA(a);
  const ArcFrame frameB(b);
  const KxGeVector2d axis = frameA.fromCenter(b.startPt()) + frameB.toCenter();
  const double distance = axis.length();
  // How far each circle would have to move to clear the other: outwards, and by slipping inside it.
  const double outerDepth = frameA.radius() + frameB.radius() - distance;
  const double innerDepth = distance - std::abs(frameA.radius() - frameB.radius());
  const double depth = std::min(outerDepth, innerDepth);
  if (depth < -tol.equalPoint()) return 0;
  if (distance <= tol.equalPoint()) return withEnds({}, a, b, tol).deliver(first, second);

  if (depth <= tol.equalPoint() / 2) {
    const bool liesInsideB = innerDepth < outerDepth && frameA.radius() < frameB.radius();
    return touching(frameA.pointTowards((liesInsideB ? -axis : axis) / distance), a, b, tol).deliver(first, second);
  }
  Contacts crossings;
  for (const KxGePoint2d& point : circleCrossings(frameA, frameB, axis)) {
    crossings.add(hit(point, frameA.paramOf(point), frameA.length(), frameB.paramOf(point), frameB.length(), tol), tol);
  }
  return withEnds(crossings, a, b, tol).deliver(first, second);
}

int intersectPointLine(const KxGePoint2d& point, const KxGePoint2d& linePoint, const KxGeVector2d& direction,
                       Intersection2D& record, const KxGeTol& tol) {
  const KxGeVector2d offset = point - linePoint;
  const double length = direction.length();
  if (length <= kEpsilon || std::abs(cross2d(direction, offset)) > tol.equalPoint() * length) return 0;
  record = {point, 0, offset.dotProduct(direction) / direction.lengthSqrd(), IntersectionKind::kContact};
  return 1;
}

int intersectSegLine(const IBulgeSeg2D& seg, const KxGePoint2d& linePoint, const KxGeVector2d& direction,
                     Intersection2D& first, Intersection2D& second, const KxGeTol& tol) {
  first = second = {};
  const double unitLength = direction.length();
  if (unitLength <= kEpsilon || unitLength < tol.equalVector()) return 0;

  // A piece of the line that reaches well beyond the segment on both sides stands in for it.
  const double middle = (seg.startPt() - linePoint).dotProduct(direction) / direction.lengthSqrd();
  const double reach = 2 * (seg.length() + tol.equalPoint()) / unitLength;
  const BulgeSeg2D piece(linePoint + direction * (middle - reach), linePoint + direction * (middle + reach), 0.0);
  const int count = intersectOrdered(seg, piece, first, second, tol);
  for (Intersection2D* record : {&first, &second}) {
    if (record->kind != IntersectionKind::kNone) record->param2 = middle + (2 * record->param2 - 1) * reach;
  }
  return count;
}

int IBulgeSeg2D::intersectWith(const IBulgeSeg2D& other, Intersection2D* first, Intersection2D* second,
                               const KxGeTol& tol) const {
  std::array<Intersection2D, 2> records;
  const bool exchanged = kind() < other.kind();
  const int count = intersectOrdered(exchanged ? other : *this, exchanged ? *this : other, records[0], records[1], tol);
  if (exchanged) {
    for (Intersection2D& record : records) std::swap(record.param1, record.param2);
  }
  store(first, records[0]);
  store(second, records[1]);
  return count;
}

int IBulgeSeg2D::intersectPoints(const IBulgeSeg2D& other, KxGePoint2d* first, KxGePoint2d* second,
                                 const KxGeTol& tol) const {
  std::array<Intersection2D, 2> records;
  const int count = intersectWith(other, &records[0], &records[1], tol);
  store(first, records[0].point);
  store(second, records[1].point);
  return count;
}

int IBulgeSeg2D::intersectWithLine(const KxGePoint2d& linePoint, const KxGeVector2d& direction, Intersection2D* first,
                                   Intersection2D* second, const KxGeTol& tol) const {
  std::array<Intersection2D, 2> records;
  int count = 0;
  if (kind() != SegmentKind::kPoint) {
    count = intersectSegLine(*this, linePoint, direction, records[0], records[1], tol);
  } else if (count = intersectPointLine(startPt(), linePoint, direction, records[0], tol); count == 0) {
    count = intersectPointLine(endPt(), linePoint, direction, records[0], tol);
    if (count != 0) records[0].param1 = 1;
  }
  store(first, records[0]);
  store(second, records[1]);
  return count;
}

}  // namespace Tolvar
