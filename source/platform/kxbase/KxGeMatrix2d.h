#pragma once

#include "platform/kxbase/KxGePoint2d.h"

/// An affine map of the plane, row by row. `a * b` applies `b` first. A new one is the identity.
class KxGeMatrix2d {
public:
  double entry[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static KxGeMatrix2d translation(const KxGeVector2d& offset);
  static KxGeMatrix2d rotation(double angle, const KxGePoint2d& centre = KxGePoint2d::kOrigin);
  static KxGeMatrix2d scaling(double factor, const KxGePoint2d& centre = KxGePoint2d::kOrigin);
  KxGeMatrix2d& setToRotation(double angle, const KxGePoint2d& centre = KxGePoint2d::kOrigin) {
    return *this = rotation(angle, centre);
  }

  /// The images of the origin and of the two unit vectors, with their lengths.
  KxGeMatrix2d& setCoordSystem(const KxGePoint2d& origin, const KxGeVector2d& xAxis, const KxGeVector2d& yAxis);
  void getCoordSystem(KxGePoint2d& origin, KxGeVector2d& xAxis, KxGeVector2d& yAxis) const;

  double det() const { return entry[0][0] * entry[1][1] - entry[0][1] * entry[1][0]; }

  KxGeMatrix2d operator*(const KxGeMatrix2d& first) const;
  KxGeVector2d operator*(const KxGeVector2d& v) const {
    return {entry[0][0] * v.x + entry[0][1] * v.y, entry[1][0] * v.x + entry[1][1] * v.y};
  }
  KxGePoint2d operator*(const KxGePoint2d& p) const {
    return KxGePoint2d(entry[0][2], entry[1][2]) + *this * p.asVector();
  }
};
