#pragma once

#include "platform/kxbase/KxGePoint2d.h"
#include "platform/kxbase/KxGeVector3d.h"

class KxGePlane;

class KxGePoint3d {
public:
  double x = 0, y = 0, z = 0;

  static const KxGePoint3d kOrigin;

  constexpr KxGePoint3d() = default;
  constexpr KxGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

  constexpr KxGePoint3d operator+(const KxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr KxGePoint3d operator-(const KxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr KxGeVector3d operator-(const KxGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  constexpr KxGePoint3d& operator+=(const KxGeVector3d& v) { return *this = *this + v; }
  constexpr KxGePoint3d& operator-=(const KxGeVector3d& v) { return *this = *this - v; }
  constexpr KxGeVector3d asVector() const { return {x, y, z}; }

  double distanceTo(const KxGePoint3d& p) const { return (*this - p).length(); }
  KxGePoint3d& transformBy(const KxGeMatrix3d& matrix);

  /// The x and y coordinates.
  constexpr KxGePoint2d convert2d() const { return {x, y}; }
  /// The plane's parameters of this point.
  KxGePoint2d convert2d(const KxGePlane& plane) const;
  /// The nearest point of the plane.
  KxGePoint3d orthoProject(const KxGePlane& plane) const;
  /// This point moved along `direction` into the plane; unmoved when the direction is parallel to the plane.
  KxGePoint3d project(const KxGePlane& plane, const KxGeVector3d& direction) const;

  constexpr bool isEqualTo(const KxGePoint3d& p, const KxGeTol& tol = KxGeContext::gTol) const {
    return (*this - p).lengthSqrd() <= tol.equalPoint() * tol.equalPoint();
  }
  /// Equal within the global tolerance.
  constexpr bool operator==(const KxGePoint3d& p) const { return isEqualTo(p); }
};

inline constexpr KxGePoint3d KxGePoint3d::kOrigin{0, 0, 0};

/// The distance within which something computed near `point` counts as meeting it. Far from the origin a tight
/// tolerance is finer than the coordinates themselves, so their rounding is added.
inline double kxReach(const KxGePoint3d& point, const KxGeTol& tol) {
  constexpr double kRounding = 1e-15;
  return tol.equalPoint() + kRounding * (std::abs(point.x) + std::abs(point.y) + std::abs(point.z));
}
