#pragma once

#include <cstdint>

#include <Tolvar/BasicInterval.h>
#include <Tolvar/Export.h>
#include <Tolvar/IntPoints.h>
#include <Tolvar/Points.h>

namespace Tolvar {

class Plane;

class TOLVAR_API Interval1d : public BasicInterval<Interval1d, double, double, 1> {
public:
  static const Interval1d kNull;

  using BasicInterval::BasicInterval;

  constexpr double length() const { return upper - lower; }
};

class TOLVAR_API Interval2d : public BasicInterval<Interval2d, Point2d, double, 2> {
public:
  static const Interval2d kNull;

  using BasicInterval::BasicInterval;
  /// For a caller that sets the bounds itself.
  constexpr explicit Interval2d(int /*tag*/) {}
  constexpr Interval2d(const Point2d& centre, double radius) : BasicInterval(centre) { enlarge(radius); }

  /// The length of the diagonal.
  double length() const { return lower.dist(upper); }
  constexpr double length(int axis) const { return upper[axis] - lower[axis]; }
};

class TOLVAR_API Interval3d : public BasicInterval<Interval3d, Point3d, double, 3> {
public:
  static const Interval3d kNull;

  using BasicInterval::BasicInterval;
  /// For a caller that sets the bounds itself.
  constexpr explicit Interval3d(int /*tag*/) {}
  constexpr Interval3d(const Point3d& centre, double radius) : BasicInterval(centre) { enlarge(radius); }

  /// The length of the diagonal.
  double length() const { return lower.dist(upper); }
  constexpr double length(int axis) const { return upper[axis] - lower[axis]; }

  /// The corners with the least and the greatest dot product with `v`.
  constexpr Point3d lowerInDirection(const Vector3d& v) const { return pick(v, lower, upper); }
  constexpr Point3d upperInDirection(const Vector3d& v) const { return pick(v, upper, lower); }

  /// True if the plane, whose normal is a unit vector, passes through the box or within `gEpsAbs` of it.
  bool intersectsPlane(const Plane& plane) const;

  /// Drops an axis as `Point3d::toPoint2d` does. The bounds are sorted, so a null box gives the widest range.
  constexpr Interval2d toInterval2d(int droppedAxis) const {
    return {lower.toPoint2d(droppedAxis), upper.toPoint2d(droppedAxis)};
  }

private:
  static constexpr Point3d pick(const Vector3d& v, const Point3d& ifPositive, const Point3d& ifNegative) {
    return {(v.x >= 0 ? ifPositive : ifNegative).x, (v.y >= 0 ? ifPositive : ifNegative).y,
            (v.z >= 0 ? ifPositive : ifNegative).z};
  }
};

class TOLVAR_API IntInterval1d : public BasicInterval<IntInterval1d, std::int32_t, std::int32_t, 1> {
public:
  static const IntInterval1d kNull;

  using BasicInterval::BasicInterval;

  constexpr std::int32_t length() const { return upper - lower; }
};

class TOLVAR_API IntInterval2d : public BasicInterval<IntInterval2d, IntPoint2d, std::int32_t, 2> {
public:
  static const IntInterval2d kNull;

  using BasicInterval::BasicInterval;

  /// True if this interval is null or lies within the other, whose bounds are real.
  constexpr bool operator<=(const Interval2d& other) const { return liesWithin(other); }

  constexpr std::int32_t length(int axis) const { return upper[axis] - lower[axis]; }
  /// The range on one axis. The bounds are sorted, so a null box gives the widest range.
  constexpr IntInterval1d project(int axis) const { return {lower[axis], upper[axis]}; }
};

class TOLVAR_API IntInterval3d : public BasicInterval<IntInterval3d, IntPoint3d, std::int32_t, 3> {
public:
  static const IntInterval3d kNull;

  using BasicInterval::BasicInterval;

  constexpr std::int32_t length(int axis) const { return upper[axis] - lower[axis]; }
  /// The range on one axis. The bounds are sorted, so a null box gives the widest range.
  constexpr IntInterval1d project(int axis) const { return {lower[axis], upper[axis]}; }
};

}  // namespace Tolvar
