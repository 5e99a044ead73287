#pragma once

#include "platform/kxbase/KxGePoint2d.h"

/// What lines and segments share: the points `pointOnLine() + t * direction()`. The direction keeps its length.
class KxGeLinearEnt2d {
public:
  const KxGePoint2d& pointOnLine() const { return point_; }
  const KxGeVector2d& direction() const { return direction_; }

  KxGePoint2d evalPoint(double parameter) const { return point_ + direction_ * parameter; }
  /// The parameter of the point's foot on the unbounded line.
  double paramOf(const KxGePoint2d& point) const;
  /// False, leaving `point` alone, when the two are parallel or a segment ends before the crossing.
  bool intersectWith(const KxGeLinearEnt2d& other, KxGePoint2d& point, const KxGeTol& tol = KxGeContext::gTol) const;

protected:
  KxGeLinearEnt2d(const KxGePoint2d& point, const KxGeVector2d& direction, bool bounded)
      : point_(point), direction_(direction), bounded_(bounded) {}

private:
  bool reaches(double parameter, const KxGeTol& tol) const;

  KxGePoint2d point_;
  KxGeVector2d direction_;
  bool bounded_;
};

class KxGeLine2d : public KxGeLinearEnt2d {
public:
  KxGeLine2d() : KxGeLine2d(KxGePoint2d::kOrigin, KxGeVector2d::kXAxis) {}
  KxGeLine2d(const KxGePoint2d& point, const KxGeVector2d& direction) : KxGeLinearEnt2d(point, direction, false) {}
  KxGeLine2d(const KxGePoint2d& from, const KxGePoint2d& to) : KxGeLine2d(from, to - from) {}
};

/// Its parameter runs from 0 to 1.
class KxGeLineSeg2d : public KxGeLinearEnt2d {
public:
  KxGeLineSeg2d() : KxGeLineSeg2d(KxGePoint2d::kOrigin, KxGePoint2d::kOrigin) {}
  KxGeLineSeg2d(const KxGePoint2d& start, const KxGePoint2d& end)
      : KxGeLinearEnt2d(start, end - start, true), end_(end) {}

  const KxGePoint2d& startPoint() const { return pointOnLine(); }
  const KxGePoint2d& endPoint() const { return end_; }
  double length() const { return direction().length(); }

private:
  KxGePoint2d end_;  // kept as given, so that segments which share an end still do
};
