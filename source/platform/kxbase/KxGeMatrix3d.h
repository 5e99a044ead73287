#pragma once

#include "platform/kxbase/KxGePoint3d.h"

/// A map of space as 4 x 4 doubles, row by row. `a * b` applies `b` first. A new one is the identity.
class KxGeMatrix3d {
public:
  double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static const KxGeMatrix3d kIdentity;

  static KxGeMatrix3d translation(const KxGeVector3d& offset);
  /// Counter-clockwise about `axis` through `centre`.
  static KxGeMatrix3d rotation(double angle, const KxGeVector3d& axis,
                               const KxGePoint3d& centre = KxGePoint3d::kOrigin);
  static KxGeMatrix3d scaling(double factor, const KxGePoint3d& centre = KxGePoint3d::kOrigin);
  /// A factor for each axis.
  static KxGeMatrix3d scaling(const KxGeVector3d& factors, const KxGePoint3d& centre = KxGePoint3d::kOrigin);
  static KxGeMatrix3d mirroring(const KxGePlane& plane);
  /// Along `direction` onto the plane; the identity when the direction is parallel to the plane.
  static KxGeMatrix3d projection(const KxGePlane& plane, const KxGeVector3d& direction);

  /// Carries the XY plane onto the plane through the origin with this normal, by the arbitrary-axis rule of CAD
  /// formats. The identity for a zero normal.
  static KxGeMatrix3d planeToWorld(const KxGeVector3d& normal);
  /// Carries (u, v, 0) to the plane's point with the parameters u and v.
  static KxGeMatrix3d planeToWorld(const KxGePlane& plane);
  static KxGeMatrix3d worldToPlane(const KxGeVector3d& normal);
  static KxGeMatrix3d worldToPlane(const KxGePlane& plane);

  /// The images of the origin and of the three unit vectors, with their lengths.
  KxGeMatrix3d& setCoordSystem(const KxGePoint3d& origin, const KxGeVector3d& xAxis, const KxGeVector3d& yAxis,
                               const KxGeVector3d& zAxis);
  void getCoordSystem(KxGePoint3d& origin, KxGeVector3d& xAxis, KxGeVector3d& yAxis, KxGeVector3d& zAxis) const;
  /// The image of unit vector 0, 1 or 2.
  constexpr KxGeVector3d axis(int index) const { return {entry[0][index], entry[1][index], entry[2][index]}; }
  constexpr KxGePoint3d origin() const { return KxGePoint3d::kOrigin + axis(3); }

  /// The determinant of the linear part.
  constexpr double det() const { return axis(0).crossProduct(axis(1)).dotProduct(axis(2)); }
  /// The length of the longest axis.
  double scale() const;

  /// False, leaving `result` alone, when a pivot is no larger than `tolerance`.
  bool inverse(KxGeMatrix3d& result, double tolerance) const;
  /// A singular matrix comes back as it is.
  KxGeMatrix3d inverse() const;
  KxGeMatrix3d& invert() { return *this = inverse(); }

  bool isEqualTo(const KxGeMatrix3d& matrix, const KxGeTol& tol = KxGeContext::gTol) const;
  /// The axes are perpendicular to each other.
  bool isScaledOrtho(const KxGeTol& tol = KxGeContext::gTol) const;
  /// The axes are perpendicular and equally long.
  bool isUniScaledOrtho(const KxGeTol& tol = KxGeContext::gTol) const;

  KxGeMatrix3d operator*(const KxGeMatrix3d& first) const;
  /// The linear part only.
  constexpr KxGeVector3d operator*(const KxGeVector3d& v) const {
    return axis(0) * v.x + axis(1) * v.y + axis(2) * v.z;
  }
  /// The full matrix, perspective row included.
  constexpr KxGePoint3d operator*(const KxGePoint3d& p) const {
    const KxGeVector3d image = *this * p.asVector() + axis(3);
    const double weight = entry[3][0] * p.x + entry[3][1] * p.y + entry[3][2] * p.z + entry[3][3];
    return KxGePoint3d::kOrigin + (weight == 1 || weight == 0 ? image : image / weight);
  }
};

inline constexpr KxGeMatrix3d KxGeMatrix3d::kIdentity{};
