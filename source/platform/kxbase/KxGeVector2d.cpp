/*
 * Angles and direction tests for 2D vectors, where the codirectional test builds on the parallel
 * test, and that on the perpendicular one.
 */
#include "platform/kxbase/KxGeVector2d.h"

#include "platform/kxbase/KxGeAngle.h"

KxGeVector2d& KxGeVector2d::rotateBy(double angle) {
  return *this = *this * std::cos(angle) + perpVector() * std::sin(angle);
}

double KxGeVector2d::angle() const { return kxNormalizedAngle(std::atan2(y, x)); }

double KxGeVector2d::angleTo(const KxGeVector2d& v) const {
  // The absolute value drops the sense of turning; neither vector needs unit length.
  return std::atan2(std::abs(crossProduct(v)), dotProduct(v));
}

bool KxGeVector2d::isParallelTo(const KxGeVector2d& v, const KxGeTol& tol) const {
  // For (1, 0) and (-3, 0), the turned vector is (0, -3) and the dot product 0.
  return isPerpendicularTo(v.perpVector(), tol);
}

bool KxGeVector2d::isCodirectionalTo(const KxGeVector2d& v, const KxGeTol& tol) const {
  return dotProduct(v) > 0 && isParallelTo(v, tol);
}

bool KxGeVector2d::isPerpendicularTo(const KxGeVector2d& v, const KxGeTol& tol) const {
  return !isZeroLength(tol) && !v.isZeroLength(tol) &&
         std::abs(dotProduct(v)) <= tol.equalVector() * length() * v.length();
}
