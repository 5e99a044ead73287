/*
 * Projects onto lines, rays and segments in space and intersects them. One set of formulas serves
 * them all, because clamping to infinite bounds changes nothing. Distance tests go through the
 * clamped closest point, so they respect the ends of a segment.
 */
#include "platform/kxbase/KxGeLine3d.h"

#include <algorithm>

#include "platform/kxbase/KxGeMatrix3d.h"

double KxGeLinearEnt3d::paramOf(const KxGePoint3d& point) const {
  const double lengthSqrd = direction_.lengthSqrd();
  return lengthSqrd > 0 ? (point - point_).dotProduct(direction_) / lengthSqrd : 0;
}

KxGePoint3d KxGeLinearEnt3d::closestPointTo(const KxGePoint3d& point) const {
  return evalPoint(std::clamp(paramOf(point), lower_, upper_));
}

bool KxGeLinearEnt3d::reaches(double parameter, const KxGeTol& tol) const {
  return std::abs(parameter - std::clamp(parameter, lower_, upper_)) * direction_.length() <= tol.equalPoint();
}

bool KxGeLinearEnt3d::isOn(const KxGePoint3d& point, const KxGeTol& tol) const {
  return distanceTo(point) <= kxReach(point, tol);
}

bool KxGeLinearEnt3d::isColinearTo(const KxGeLinearEnt3d& other, const KxGeTol& tol) const {
  // Wraps this one in an unbounded line, so two segments on the same line count even with a gap
  // between them.
  return direction_.isParallelTo(other.direction_, tol) && KxGeLine3d(point_, direction_).isOn(other.point_, tol);
}

bool KxGeLinearEnt3d::intersectWith(const KxGeLinearEnt3d& other, KxGePoint3d& point, const KxGeTol& tol) const {
  const KxGeVector3d across = direction_.crossProduct(other.direction_);
  if (across.lengthSqrd() == 0 || direction_.isParallelTo(other.direction_, tol)) return false;
  const double parameter =
      (other.point_ - point_).crossProduct(other.direction_).dotProduct(across) / across.lengthSqrd();
  // This is where the line comes nearest to the other, held within the bounds. The x axis and a
  // line along y through (3, 0, 0.5) give parameter 3 and the point (3, 0, 0), which is 0.5 off
  // the other line, so isOn decides.
  const KxGePoint3d nearest = evalPoint(std::clamp(parameter, lower_, upper_));
  if (!other.isOn(nearest, tol)) return false;
  point = nearest;
  return true;
}

KxGeLinearEnt3d& KxGeLinearEnt3d::transformBy(const KxGeMatrix3d& matrix) {
  point_.transformBy(matrix);
  direction_.transformBy(matrix);
  return *this;
}

KxGeLineSeg3d& KxGeLineSeg3d::transformBy(const KxGeMatrix3d& matrix) {
  // Rebuilds from both ends, since the inherited version knows nothing of end_.
  return *this = {matrix * startPoint(), matrix * end_};
}
