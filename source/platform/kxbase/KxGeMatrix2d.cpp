/*
 * Builds and combines affine maps of the plane from the images of the origin and the two unit
 * vectors, which are the matrix columns. Turning and scaling share one helper, and a product is
 * formed by mapping the columns of the first map.
 */
#include "platform/kxbase/KxGeMatrix2d.h"

namespace {

/// The map that turns and scales about `centre` so that the unit x vector becomes `xAxis`.
KxGeMatrix2d similarity(const KxGePoint2d& centre, const KxGeVector2d& xAxis) {
  const KxGeVector2d yAxis = xAxis.perpVector();
  // The origin is chosen so that `centre` maps to itself. A quarter turn about (1, 0) has the axes
  // (0, 1) and (-1, 0) and the origin (1, -1), and takes (1, 0) to (1, -1) + (0, 1) = (1, 0).
  return KxGeMatrix2d().setCoordSystem(centre - xAxis * centre.x - yAxis * centre.y, xAxis, yAxis);
}

}  // namespace

KxGeMatrix2d KxGeMatrix2d::translation(const KxGeVector2d& offset) {
  return KxGeMatrix2d().setCoordSystem(KxGePoint2d::kOrigin + offset, KxGeVector2d::kXAxis, KxGeVector2d::kYAxis);
}

KxGeMatrix2d KxGeMatrix2d::rotation(double angle, const KxGePoint2d& centre) {
  return similarity(centre, {std::cos(angle), std::sin(angle)});
}

KxGeMatrix2d KxGeMatrix2d::scaling(double factor, const KxGePoint2d& centre) { return similarity(centre, {factor, 0}); }

KxGeMatrix2d& KxGeMatrix2d::setCoordSystem(const KxGePoint2d& origin, const KxGeVector2d& xAxis,
                                           const KxGeVector2d& yAxis) {
  return *this = {{{xAxis.x, yAxis.x, origin.x}, {xAxis.y, yAxis.y, origin.y}, {0, 0, 1}}};
}

void KxGeMatrix2d::getCoordSystem(KxGePoint2d& origin, KxGeVector2d& xAxis, KxGeVector2d& yAxis) const {
  xAxis = {entry[0][0], entry[1][0]};
  yAxis = {entry[0][1], entry[1][1]};
  origin = {entry[0][2], entry[1][2]};
}

KxGeMatrix2d KxGeMatrix2d::operator*(const KxGeMatrix2d& first) const {
  KxGePoint2d origin;
  KxGeVector2d xAxis, yAxis;
  first.getCoordSystem(origin, xAxis, yAxis);
  // The overloads matter: the origin is a point and picks up this map's translation, while the
  // axes are vectors and must not.
  return KxGeMatrix2d().setCoordSystem(*this * origin, *this * xAxis, *this * yAxis);
}

KxGeVector2d& KxGeVector2d::transformBy(const KxGeMatrix2d& matrix) { return *this = matrix * *this; }

KxGePoint2d& KxGePoint2d::transformBy(const KxGeMatrix2d& matrix) { return *this = matrix * *this; }
