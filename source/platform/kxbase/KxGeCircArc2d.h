#pragma once

#include "platform/kxbase/KxArray.h"
#include "platform/kxbase/KxGeAngle.h"
#include "platform/kxbase/KxGeExtents2d.h"
#include "platform/kxbase/KxGeInterval.h"

/// An arc of a circle. Its parameter is the angle from the reference vector in the arc's own sense, so the end angle is
/// above the start angle for a clockwise arc too.
class KxGeCircArc2d {
public:
  KxGeCircArc2d() = default;
  /// A full circle unless angles are given.
  KxGeCircArc2d(const KxGePoint2d& centre, double radius, double startAngle = 0, double endAngle = kKxFullTurn,
                const KxGeVector2d& reference = KxGeVector2d::kXAxis, bool clockwise = false);
  /// The arc from `start` to `end` whose bulge, not zero, is tan(sweep / 4), positive counter-clockwise.
  KxGeCircArc2d(const KxGePoint2d& start, const KxGePoint2d& end, double bulge);

  KxGeCircArc2d& set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge) {
    return *this = {start, end, bulge};
  }

  const KxGePoint2d& center() const { return centre_; }
  double radius() const { return radius_; }
  double startAng() const { return startAngle_; }
  double endAng() const { return endAngle_; }
  const KxGeVector2d& refVec() const { return reference_; }
  bool isClockWise() const { return clockwise_; }
  KxGeInterval getInterval() const { return {startAngle_, endAngle_}; }

  KxGePoint2d evalPoint(double angle) const;
  KxGePoint2d startPoint() const { return evalPoint(startAngle_); }
  KxGePoint2d endPoint() const { return evalPoint(endAngle_); }
  /// The angle of the point, within one turn after the start angle.
  double paramOf(const KxGePoint2d& point) const;
  /// `count` points at equal steps from the start to the end, both included.
  KxArray<KxGePoint2d> getSamplePoints(int count) const;

private:
  /// The unit vector a quarter turn on from the reference vector.
  KxGeVector2d sideways() const { return clockwise_ ? -reference_.perpVector() : reference_.perpVector(); }

  KxGePoint2d centre_;
  double radius_ = 1;
  double startAngle_ = 0;
  double endAngle_ = kKxFullTurn;
  KxGeVector2d reference_ = KxGeVector2d::kXAxis;
  bool clockwise_ = false;
};
