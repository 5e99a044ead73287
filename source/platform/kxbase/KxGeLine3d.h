#pragma once

#include <limits>

#include "platform/kxbase/KxGePoint3d.h"

/// What lines, rays and segments share: the points `pointOnLine() + t * direction()` for t within their bounds. The
/// direction keeps its length.
class KxGeLinearEnt3d {
public:
  const KxGePoint3d& pointOnLine() const { return point_; }
  const KxGeVector3d& direction() const { return direction_; }

  KxGePoint3d evalPoint(double parameter) const { return point_ + direction_ * parameter; }
  /// The parameter of the point's foot on the unbounded line.
  double paramOf(const KxGePoint3d& point) const;
  KxGePoint3d closestPointTo(const KxGePoint3d& point) const;
  double distanceTo(const KxGePoint3d& point) const { return point.distanceTo(closestPointTo(point)); }

  /// Whether the parameter lies within the bounds, or its point within the tolerance of an end.
  bool reaches(double parameter, const KxGeTol& tol) const;
  bool isOn(const KxGePoint3d& point, const KxGeTol& tol = KxGeContext::gTol) const;
  bool isColinearTo(const KxGeLinearEnt3d& other, const KxGeTol& tol = KxGeContext::gTol) const;
  /// False, leaving `point` alone, when the two are parallel or pass each other.
  bool intersectWith(const KxGeLinearEnt3d& other, KxGePoint3d& point, const KxGeTol& tol = KxGeContext::gTol) const;

  KxGeLinearEnt3d& transformBy(const KxGeMatrix3d& matrix);

protected:
  static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

  KxGeLinearEnt3d(const KxGePoint3d& point, const KxGeVector3d& direction, double lower, double upper)
      : point_(point), direction_(direction), lower_(lower), upper_(upper) {}

private:
  KxGePoint3d point_;
  KxGeVector3d direction_;
  double lower_, upper_;
};

class KxGeLine3d : public KxGeLinearEnt3d {
public:
  KxGeLine3d() : KxGeLine3d(KxGePoint3d::kOrigin, KxGeVector3d::kXAxis) {}
  KxGeLine3d(const KxGePoint3d& point, const KxGeVector3d& direction)
      : KxGeLinearEnt3d(point, direction, -kUnbounded, kUnbounded) {}
  KxGeLine3d(const KxGePoint3d& from, const KxGePoint3d& to) : KxGeLine3d(from, to - from) {}

  KxGeLine3d& set(const KxGePoint3d& point, const KxGeVector3d& direction) { return *this = {point, direction}; }
};

class KxGeRay3d : public KxGeLinearEnt3d {
public:
  KxGeRay3d(const KxGePoint3d& start, const KxGeVector3d& direction)
      : KxGeLinearEnt3d(start, direction, 0, kUnbounded) {}
};

/// Its parameter runs from 0 to 1.
class KxGeLineSeg3d : public KxGeLinearEnt3d {
public:
  KxGeLineSeg3d() : KxGeLineSeg3d(KxGePoint3d::kOrigin, KxGePoint3d::kOrigin) {}
  KxGeLineSeg3d(const KxGePoint3d& start, const KxGePoint3d& end)
      : KxGeLinearEnt3d(start, end - start, 0, 1), end_(end) {}

  const KxGePoint3d& startPoint() const { return pointOnLine(); }
  const KxGePoint3d& endPoint() const { return end_; }
  double length() const { return direction().length(); }

  KxGeLineSeg3d& transformBy(const KxGeMatrix3d& matrix);

private:
  KxGePoint3d end_;  // kept as given, so that segments which share an end still do
};
