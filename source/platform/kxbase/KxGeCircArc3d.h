#pragma once

#include "platform/kxbase/KxArray.h"
#include "platform/kxbase/KxGeAngle.h"
#include "platform/kxbase/KxGeInterval.h"
#include "platform/kxbase/KxGeLine3d.h"

/// An arc of a circle in space. Its parameter is the angle from the reference vector, counter-clockwise about the
/// normal.
class KxGeCircArc3d {
public:
  KxGeCircArc3d() = default;
  /// A full circle that starts on the x axis of `KxGeMatrix3d::planeToWorld(normal)`.
  KxGeCircArc3d(const KxGePoint3d& centre, const KxGeVector3d& normal, double radius)
      : KxGeCircArc3d(centre, normal, normal.perpVector(), radius) {}
  /// Of `reference`, only the direction of its part across the normal counts.
  KxGeCircArc3d(const KxGePoint3d& centre, const KxGeVector3d& normal, const KxGeVector3d& reference, double radius,
                double startAngle = 0, double endAngle = kKxFullTurn);

  const KxGePoint3d& center() const { return centre_; }
  const KxGeVector3d& normal() const { return normal_; }
  const KxGeVector3d& refVec() const { return reference_; }
  double radius() const { return radius_; }
  double startAng() const { return startAngle_; }
  double endAng() const { return endAngle_; }
  KxGeInterval getInterval() const { return {startAngle_, endAngle_}; }
  bool isClosed(const KxGeTol& tol = KxGeContext::gTol) const {
    return endAngle_ - startAngle_ >= kKxFullTurn - tol.equalVector();
  }

  KxGePoint3d evalPoint(double angle) const;
  KxGePoint3d startPoint() const { return evalPoint(startAngle_); }
  KxGePoint3d endPoint() const { return evalPoint(endAngle_); }
  /// The angle of the point about the normal, within one turn after the start angle. A point that is at the start
  /// within the tolerance has the start angle.
  double paramOf(const KxGePoint3d& point, const KxGeTol& tol = KxGeContext::gTol) const;
  /// The tangent of the full circle where it is nearest to `point`, with a unit direction.
  KxGeLine3d tangent(const KxGePoint3d& point) const;
  /// `count` points at equal steps from the start to the end, both included; `angles` receives their parameters.
  KxArray<KxGePoint3d> getSamplePoints(int count, KxArray<double>* angles = nullptr) const;

  /// Exact for a similarity. A mirror keeps the images of the points in order, so it turns the normal round.
  KxGeCircArc3d& transformBy(const KxGeMatrix3d& matrix);

private:
  /// The unit vector a quarter turn on from the reference vector.
  KxGeVector3d sideways() const { return normal_.crossProduct(reference_); }

  KxGePoint3d centre_;
  KxGeVector3d normal_ = KxGeVector3d::kZAxis;
  KxGeVector3d reference_ = KxGeVector3d::kXAxis;
  double radius_ = 1;
  double startAngle_ = 0;
  double endAngle_ = kKxFullTurn;
};
