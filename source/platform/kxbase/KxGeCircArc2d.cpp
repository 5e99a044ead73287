/*
 * Builds circular arcs from angles or from a chord with a bulge, and converts between angles and
 * points. Both directions use the reference vector and sideways() as axes; sideways() flips for
 * clockwise arcs, so angles still grow from start to end.
 */
#include "platform/kxbase/KxGeCircArc2d.h"

KxGeCircArc2d::KxGeCircArc2d(const KxGePoint2d& centre, double radius, double startAngle, double endAngle,
                             const KxGeVector2d& reference, bool clockwise)
    : centre_(centre),
      radius_(radius),
      startAngle_(startAngle),
      endAngle_(endAngle),
      reference_(reference.normal()),
      clockwise_(clockwise) {}

KxGeCircArc2d::KxGeCircArc2d(const KxGePoint2d& start, const KxGePoint2d& end, double bulge) : clockwise_(bulge < 0) {
  const KxGeVector2d chord = end - start;
  // The centre lies on the chord's perpendicular bisector. From (0, 0) to (2, 0) with bulge 1 the
  // second term vanishes: centre (1, 0), radius 1, angles pi to 2 pi.
  const KxGeVector2d toCentre = chord * 0.5 + chord.perpVector() * ((1 - bulge * bulge) / (4 * bulge));
  centre_ = start + toCentre;
  radius_ = toCentre.length();
  startAngle_ = kxNormalizedAngle(std::atan2(-toCentre.dotProduct(sideways()), -toCentre.x));
  endAngle_ = startAngle_ + 4 * std::atan(std::abs(bulge));
}

KxGePoint2d KxGeCircArc2d::evalPoint(double angle) const {
  return centre_ + (reference_ * std::cos(angle) + sideways() * std::sin(angle)) * radius_;
}

double KxGeCircArc2d::paramOf(const KxGePoint2d& point) const {
  const KxGeVector2d offset = point - centre_;
  const double angle = std::atan2(offset.dotProduct(sideways()), offset.dotProduct(reference_));
  // Starting at 3 pi / 2, a point at angle 0 yields 2 pi, not 0.
  return startAngle_ + kxNormalizedAngle(angle - startAngle_);
}

KxArray<KxGePoint2d> KxGeCircArc2d::getSamplePoints(int count) const {
  KxArray<KxGePoint2d> points;
  for (int i = 0; i < count; ++i) points.push_back(evalPoint(getInterval().sample(i, count)));
  return points;
}
