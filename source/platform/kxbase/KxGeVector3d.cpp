/*
 * Rotation, angles and direction tests for 3D vectors. The parallel and perpendicular tests share
 * one comparison of squared values, scaled by both lengths so that only direction counts.
 */
#include "platform/kxbase/KxGeVector3d.h"

#include "platform/kxbase/KxGeAngle.h"

namespace {

/// Whether `product`, a squared dot or cross product of the two vectors, vanishes once they are made unit vectors.
bool vanishes(double product, const KxGeVector3d& a, const KxGeVector3d& b, const KxGeTol& tol) {
  return !a.isZeroLength(tol) && !b.isZeroLength(tol) &&
         product <= tol.equalVector() * tol.equalVector() * a.lengthSqrd() * b.lengthSqrd();
}

}  // namespace

KxGeVector3d KxGeVector3d::perpVector() const {
  constexpr double kNearPole = 1.0 / 64;
  const double bound = kNearPole * kNearPole * lengthSqrd();
  // Near the z axis, a cross product with that axis would almost vanish, so the y axis steps in:
  // (0, 0, 1) gives (1, 0, 0). The strict comparison sends a zero vector to the other branch,
  // where it stays zero.
  const bool nearZAxis = x * x < bound && y * y < bound;
  return (nearZAxis ? kYAxis : kZAxis).crossProduct(*this).normal(kKxExact);
}

KxGeVector3d& KxGeVector3d::rotateBy(double angle, const KxGeVector3d& axis) {
  const KxGeVector3d unitAxis = axis.normal(kKxExact);
  if (unitAxis.isZeroLength()) return *this;
  const KxGeVector3d along = unitAxis * dotProduct(unitAxis);
  // Only the part across the axis turns; the part along it is kept.
  return *this = along + (*this - along) * std::cos(angle) + unitAxis.crossProduct(*this) * std::sin(angle);
}

double KxGeVector3d::angleTo(const KxGeVector3d& v) const {
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double KxGeVector3d::angleTo(const KxGeVector3d& v, const KxGeVector3d& reference) const {
  const double angle = angleTo(v);
  // A quarter turn that is clockwise about `reference` comes out as three quarters, 3 pi / 2.
  return crossProduct(v).dotProduct(reference) < 0 ? kxNormalizedAngle(-angle) : angle;
}

bool KxGeVector3d::isParallelTo(const KxGeVector3d& v, const KxGeTol& tol) const {
  return vanishes(crossProduct(v).lengthSqrd(), *this, v, tol);
}

bool KxGeVector3d::isCodirectionalTo(const KxGeVector3d& v, const KxGeTol& tol) const {
  return dotProduct(v) > 0 && isParallelTo(v, tol);
}

bool KxGeVector3d::isPerpendicularTo(const KxGeVector3d& v, const KxGeTol& tol) const {
  return vanishes(dotProduct(v) * dotProduct(v), *this, v, tol);
}
