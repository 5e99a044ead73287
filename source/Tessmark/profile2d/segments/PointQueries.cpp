// How a segment relates to points and regions.

#include <algorithm>
#include <array>
#include <cmath>

#include "Tessmark/profile2d/segments/ArcFrame.h"
#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

constexpr bool isInner(double t) { return t > 0 && t < 1; }

/// The parameter of the point's foot on the line or circle of a segment that is no point.
double footParam(const IBulgeSeg2D& seg, const KxGePoint2d& point) {
  if (seg.kind() == SegmentKind::kArc) return ArcFrame(seg).paramOf(point);
  const KxGeVector2d chord = seg.chord();
  return (point - seg.startPt()).dotProduct(chord) / chord.lengthSqrd();
}

/// Writes the record's parameter and kind, and returns whether its point lies on the segment.
bool classify(const IBulgeSeg2D& seg, Intersection2D& record, const KxGeTol& tol) {
  const KxGePoint2d& point = record.point;
  const SegmentKind kind = seg.kind();
  if (kind == SegmentKind::kArc && std::abs(ArcFrame(seg).radialOffset(point)) > tol.equalPoint()) return false;

  const bool atStart = point.isEqualTo(seg.startPt(), tol);
  const bool atEnd = point.isEqualTo(seg.endPt(), tol);
  double& t = record.param1;
  record.kind = IntersectionKind::kNone;
  if (kind == SegmentKind::kPoint) {
    t = atEnd && !atStart ? 1 : 0;
    if (atStart || atEnd) record.kind = IntersectionKind::kContact;
  } else if (t = footParam(seg, point); t < 0 || t > 1) {
    if (t < 0 ? atStart : atEnd) {
      t = std::clamp(t, 0.0, 1.0);
      record.kind = IntersectionKind::kContact;
    }
  } else if (kind == SegmentKind::kArc ||
             std::abs(cross2d(seg.chord(), point - seg.startPt())) <= tol.equalPoint() * seg.chordLength()) {
    record.kind = atStart || atEnd ? IntersectionKind::kContact : IntersectionKind::kCrossing;
  }
  return record.kind != IntersectionKind::kNone;
}

/// angle - sin(angle), which would cancel for a flat arc.
double angleLessSine(double angle) {
  constexpr double kSeriesBelow = 0.01;
  const double square = angle * angle;
  if (std::abs(angle) < kSeriesBelow) return angle * square / 6 * (1 - square / 20 * (1 - square / 42));
  return angle - std::sin(angle);
}

/// The ray from a point towards +x. It counts crossings as if it ran just the tolerance higher, so that a vertex at
/// its height belongs to the piece that rises from there and to no other.
class Ray {
public:
  Ray(const KxGePoint2d& origin, const KxGeTol& tol) : origin_(origin), tol_(tol) {}

  int crossingsOfLine(const KxGePoint2d& from, const KxGePoint2d& to) const {
    return crossingsOfPiece(from, to, [&](bool rises) { return (cross2d(from - origin_, to - origin_) > 0) == rises; });
  }

  /// The top and the bottom of the circle cut an arc into pieces that only rise or only fall.
  int crossingsOfArc(const IBulgeSeg2D& seg) const {
    const ArcFrame arc(seg);
    const bool leftOfCenter = arc.fromCenter(origin_).x < 0;
    const bool insideCircle = arc.power(origin_) < 0;
    const auto liesAhead = [&](bool rises) {
      const bool onRightHalf = rises == (seg.bulge() > 0);
      return onRightHalf ? leftOfCenter || insideCircle : leftOfCenter && !insideCircle;
    };
    std::array extremes{KxGeVector2d::kYAxis, -KxGeVector2d::kYAxis};
    if (arc.paramTowards(extremes[1]) < arc.paramTowards(extremes[0])) std::swap(extremes[0], extremes[1]);

    int count = 0;
    KxGePoint2d from = seg.startPt();
    for (const KxGeVector2d& direction : extremes) {
      if (!isInner(arc.paramTowards(direction))) continue;
      const KxGePoint2d to = arc.pointTowards(direction);
      count += crossingsOfPiece(from, to, liesAhead);
      from = to;
    }
    return count + crossingsOfPiece(from, seg.endPt(), liesAhead);
  }

private:
  /// `liesAhead(rises)` is asked only about a piece that passes the ray's height clear of both its ends.
  template <class LiesAhead>
  int crossingsOfPiece(const KxGePoint2d& from, const KxGePoint2d& to, LiesAhead liesAhead) const {
    const bool rises = isAbove(to);
    if (rises == isAbove(from)) return 0;
    const KxGeVector2d low = (rises ? from : to) - origin_;
    const bool crosses = low.y >= -tol_.equalVector() ? low.x > 0 || low.isZeroLength(tol_) : liesAhead(rises);
    return crosses ? 1 : 0;
  }

  bool isAbove(const KxGePoint2d& point) const { return point.y - origin_.y > tol_.equalVector(); }

  KxGePoint2d origin_;
  KxGeTol tol_;
};

}  // namespace

void IBulgeSeg2D::addToExtents(KxGeExtents2d& box, double margin) const {
  KxGeExtents2d own;
  own.addPoint(startPt()).addPoint(endPt());
  if (kind() == SegmentKind::kArc) {
    const ArcFrame arc(*this);
    for (const KxGeVector2d& axis : {KxGeVector2d::kXAxis, KxGeVector2d::kYAxis}) {
      for (const KxGeVector2d& direction : {axis, -axis}) {
        if (isInner(arc.paramTowards(direction))) own.addPoint(arc.pointTowards(direction));
      }
    }
  }
  const KxGeVector2d growth = KxGeVector2d(1, 1) * std::max(margin, 0.0);
  box.addPoint(own.minPoint() - growth).addPoint(own.maxPoint() + growth);
}

bool IBulgeSeg2D::isOn(const KxGePoint2d& point, double* t, const KxGeTol& tol) const {
  Intersection2D record{point};
  const bool on = classify(*this, record, tol);
  if (t != nullptr) *t = record.param1;
  return on;
}

int IBulgeSeg2D::classifyPoints(Intersection2D** list, const KxGeTol& tol) const {
  int count = 0;
  for (; *list != nullptr; ++list) {
    if (classify(*this, **list, tol)) ++count;
  }
  return count;
}

double IBulgeSeg2D::closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const {
  const SegmentKind ownKind = kind();
  double t = 0;
  if (ownKind == SegmentKind::kPoint) {
    t = point.distanceTo(startPt()) > point.distanceTo(endPt()) ? 1 : 0;
  } else if (ownKind == SegmentKind::kLine || !point.isEqualTo(center())) {
    t = std::clamp(footParam(*this, point), 0.0, 1.0);
  }
  if (closest != nullptr) *closest = pointAt(t);
  return t;
}

double IBulgeSeg2D::areaTerm(const KxGePoint2d& origin) const {
  const double triangle = cross2d(startPt() - origin, chord());
  if (kind() != SegmentKind::kArc) return triangle;
  const SegmentMeasures arc = measures();
  return triangle + angleLessSine(arc.includedAngle) * arc.radius * arc.radius;
}

int IBulgeSeg2D::rayCrossings(const KxGePoint2d& point, bool* onSeg, const KxGeTol& tol) const {
  const KxGePoint2d& start = startPt();
  const KxGePoint2d& end = endPt();
  if (onSeg != nullptr) *onSeg = false;

  // Most segments of a contour lie far above or below. None strays from its chord by more than its sagitta.
  const double reach = tol.equalVector() + (bulge() == 0 ? 0 : std::abs(sagitta()));
  if (std::min(start.y, end.y) - point.y > reach || point.y - std::max(start.y, end.y) > reach) return 0;

  if (onSeg != nullptr) *onSeg = isOn(point, nullptr, KxGeTol(tol.equalVector()));
  const Ray ray(point, tol);
  return kind() == SegmentKind::kArc ? ray.crossingsOfArc(*this) : ray.crossingsOfLine(start, end);
}

}  // namespace Tolvar
