/*
 * Evaluates, measures and transforms circular arcs in space, using the reference vector and its
 * quarter turn about the normal as axes. The formulas rely on both being unit vectors at right
 * angles, which the constructor sets up and transformBy restores by going through it again.
 */
#include "platform/kxbase/KxGeCircArc3d.h"

#include "platform/kxbase/KxGeMatrix3d.h"

KxGeCircArc3d::KxGeCircArc3d(const KxGePoint3d& centre, const KxGeVector3d& normal, const KxGeVector3d& reference,
                             double radius, double startAngle, double endAngle)
    : centre_(centre),
      normal_(normal.normal(kKxExact)),
      reference_((reference - normal_ * reference.dotProduct(normal_)).normal(kKxExact)),
      radius_(radius),
      startAngle_(startAngle),
      endAngle_(endAngle) {}

KxGePoint3d KxGeCircArc3d::evalPoint(double angle) const {
  return centre_ + (reference_ * std::cos(angle) + sideways() * std::sin(angle)) * radius_;
}

double KxGeCircArc3d::paramOf(const KxGePoint3d& point, const KxGeTol& tol) const {
  // A negative radius puts each point opposite its angle.
  const KxGeVector3d offset = radius_ < 0 ? centre_ - point : point - centre_;
  const double angle = std::atan2(offset.dotProduct(sideways()), offset.dotProduct(reference_));
  const double swept = kxNormalizedAngle(angle - startAngle_);
  // Rounding can put a point at the start just before it, almost a turn away. With radius 10 and
  // 0.000001 radians missing, the gap is 0.00001 along the circle. The end of a full circle
  // therefore also gets the start angle.
  const bool atStart = (kKxFullTurn - swept) * std::abs(radius_) <= kxReach(point, tol);
  return atStart ? startAngle_ : startAngle_ + swept;
}

KxGeLine3d KxGeCircArc3d::tangent(const KxGePoint3d& point) const {
  const double angle = paramOf(point);
  const KxGeVector3d direction = sideways() * std::cos(angle) - reference_ * std::sin(angle);
  return {evalPoint(angle), radius_ < 0 ? -direction : direction};
}

KxArray<KxGePoint3d> KxGeCircArc3d::getSamplePoints(int count, KxArray<double>* angles) const {
  KxArray<KxGePoint3d> points;
  if (angles) angles->clear();
  for (int i = 0; i < count; ++i) {
    const double angle = getInterval().sample(i, count);
    points.push_back(evalPoint(angle));
    if (angles) angles->push_back(angle);
  }
  return points;
}

KxGeCircArc3d& KxGeCircArc3d::transformBy(const KxGeMatrix3d& matrix) {
  const KxGeVector3d reference = matrix * reference_;
  // The cross product of the transformed axes gives the new normal, so the angles stay valid under
  // a mirror. The radius grows by the reference's stretch: 3 becomes 6 when scaling by 2.
  return *this = {matrix * centre_, reference.crossProduct(matrix * sideways()),
                  reference,        radius_ * reference.length(),
                  startAngle_,      endAngle_};
}
