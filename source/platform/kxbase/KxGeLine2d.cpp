/*
 * Projects points onto lines and segments in the plane and finds crossings, in parameters that
 * count lengths of the direction vector.
 */
#include "platform/kxbase/KxGeLine2d.h"

double KxGeLinearEnt2d::paramOf(const KxGePoint2d& point) const {
  const double lengthSqrd = direction_.lengthSqrd();
  return lengthSqrd > 0 ? (point - point_).dotProduct(direction_) / lengthSqrd : 0;
}

bool KxGeLinearEnt2d::intersectWith(const KxGeLinearEnt2d& other, KxGePoint2d& point, const KxGeTol& tol) const {
  const double turn = direction_.crossProduct(other.direction_);
  if (turn == 0 || direction_.isParallelTo(other.direction_, tol)) return false;
  const KxGeVector2d between = other.point_ - point_;
  // Crossing both sides of the line equation with one direction leaves the other line's parameter.
  // For (0, 0) + t (4, 0) and (1, -1) + s (0, 2), t is 2 / 8 and s is 4 / 8.
  const double parameter = between.crossProduct(other.direction_) / turn;
  if (!reaches(parameter, tol) || !other.reaches(between.crossProduct(direction_) / turn, tol)) return false;
  point = evalPoint(parameter);
  return true;
}

bool KxGeLinearEnt2d::reaches(double parameter, const KxGeTol& tol) const {
  if (!bounded_) return true;
  const double margin = tol.equalPoint() / direction_.length();
  return parameter >= -margin && parameter <= 1 + margin;
}
