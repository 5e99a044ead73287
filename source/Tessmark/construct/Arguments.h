/// Checks of what clients hand to the factories.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include <Tolvar/ErrorCode.h>
#include <Tolvar/PolygonVertexData.h>

namespace Tolvar {

/// False for a value that is not finite, or so large that products of a few such would not be.
inline bool isInRange(double value) { return std::abs(value) < kMaxReal; }
inline bool isInRange(const Point3d& point) { return point.isValid(); }
inline bool isInRange(const Vector2d& vector) { return isInRange(vector.x) && isInRange(vector.y); }
inline bool isInRange(const Vector3d& vector) { return isInRange(Point3d() + vector); }
inline bool isInRange(const Line3d& line) { return isInRange(line.point) && isInRange(line.direction); }
inline bool isInRange(const Circle3d& circle) {
  return isInRange(circle.centre) && isInRange(circle.normal) && isInRange(circle.radius);
}
inline bool isInRange(std::span<const Point3d> points) {
  return std::all_of(points.begin(), points.end(), [](const Point3d& point) { return isInRange(point); });
}

template <class... Values>
bool areInRange(const Values&... values) {
  return (isInRange(values) && ...);
}

/// Factories throw whatever the exception switch says: they have no other way to tell why there is no solid.
inline void require(bool condition, ErrorCode error) {
  if (!condition) throw error;
}

/// A base normal may be null; it serves for nothing else.
inline void checkBaseNormal(const Line3d& axis, const Vector3d& baseNormal) {
  require(baseNormal.isNull() || !axis.direction.isPerpend(baseNormal, gEpsNor), eBaseNormalPerpendicularToAxisVector);
}

inline void checkRingCount(int count) { require(count >= 3, eApproximationMustBeAtLeastFour); }

/// The radii at the two ends of a solid, one of which may end in a point.
inline void checkEndRadii(double first, double second) {
  require(std::min(first, second) >= -gEpsAbs, eRadiusMustBeNonNegative);
  require(std::max(first, second) > gEpsAbs, eRadiusMustNotBeZero);
}

}  // namespace Tolvar
