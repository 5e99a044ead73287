#pragma once

#include <cmath>

#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

namespace Tolvar {

/// The vector from the start of an arc to its centre.
inline KxGeVector2d startToCenter(const KxGeVector2d& chord, double bulge) {
  return chord * 0.5 + chord.perpVector() * ((1 - bulge) * (1 + bulge) / (4 * bulge));
}

/// An arc and its circle, with everything measured from the arc's start. Unlike the centre, which runs away as an arc
/// flattens, the start is exact and lies near the points of interest, so results keep their digits wherever the arc is.
class ArcFrame {
public:
  explicit ArcFrame(const IBulgeSeg2D& arc)
      : start_(arc.startPt()),
        chord_(arc.chord()),
        toCenter_(startToCenter(chord_, arc.bulge())),
        measures_(arc.measures()) {}

  const KxGePoint2d& start() const { return start_; }
  const KxGeVector2d& toCenter() const { return toCenter_; }
  double radius() const { return measures_.radius; }
  double length() const { return measures_.length; }

  KxGeVector2d fromCenter(const KxGePoint2d& point) const { return (point - start_) - toCenter_; }
  /// The squared distance from the centre less the squared radius.
  double power(const KxGePoint2d& point) const {
    const KxGeVector2d offset = point - start_;
    return offset.dotProduct(offset - toCenter_ * 2);
  }
  /// How far the point lies outside the circle.
  double radialOffset(const KxGePoint2d& point) const { return power(point) / (fromCenter(point).length() + radius()); }

  /// The point of the circle in a unit direction from the centre.
  KxGePoint2d pointTowards(const KxGeVector2d& direction) const { return start_ + (toCenter_ + direction * radius()); }

  /// The parameter of the circle in a direction from the centre; outside the arc it counts on from the nearer end.
  double paramTowards(const KxGeVector2d& direction) const {
    return paramFrom(direction.dotProduct(chord_), cross2d(direction, chord_));
  }
  /// The same for the direction of a point.
  double paramOf(const KxGePoint2d& point) const {
    const KxGeVector2d fromChordMiddle = (point - start_) - chord_ * 0.5;
    return paramFrom(fromChordMiddle.dotProduct(chord_), cross2d(fromCenter(point), chord_));
  }

private:
  double paramFrom(double alongChord, double rightOfChord) const {
    const double angle = measures_.includedAngle;
    return 0.5 + std::atan2(alongChord, angle < 0 ? -rightOfChord : rightOfChord) / std::abs(angle);
  }

  KxGePoint2d start_;
  KxGeVector2d chord_;
  KxGeVector2d toCenter_;
  SegmentMeasures measures_;
};

}  // namespace Tolvar
