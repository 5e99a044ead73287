#pragma once

#include "platform/kxbase/KxGePoint3d.h"

class KxGeLine3d;
class KxGeLinearEnt3d;

/// A plane with an origin and a unit normal. Its parameters are lengths along two unit axes that are right-handed about
/// the normal. Input that spans no plane leaves the normal and the axes zero.
class KxGePlane {
public:
  /// The XY plane.
  constexpr KxGePlane() = default;
  /// The axes follow the arbitrary-axis rule.
  KxGePlane(const KxGePoint3d& origin, const KxGeVector3d& normal)
      : origin_(origin), normal_(normal.normal(kKxExact)), uAxis_(normal_.perpVector()) {}
  /// The first axis runs along `u`, and the normal along `u` x `v`.
  KxGePlane(const KxGePoint3d& origin, const KxGeVector3d& u, const KxGeVector3d& v);
  /// The three points run counter-clockwise about the normal; the first is the origin.
  KxGePlane(const KxGePoint3d& a, const KxGePoint3d& b, const KxGePoint3d& c) : KxGePlane(a, b - a, c - a) {}

  KxGePlane& set(const KxGePoint3d& origin, const KxGeVector3d& normal) { return *this = {origin, normal}; }

  const KxGePoint3d& pointOnPlane() const { return origin_; }
  const KxGeVector3d& normal() const { return normal_; }
  const KxGeVector3d& uAxis() const { return uAxis_; }
  KxGeVector3d vAxis() const { return normal_.crossProduct(uAxis_); }

  double signedDistanceTo(const KxGePoint3d& point) const { return (point - origin_).dotProduct(normal_); }
  /// The parameters of the nearest point of the plane.
  KxGePoint2d paramOf(const KxGePoint3d& point) const {
    const KxGeVector3d offset = point - origin_;
    return {offset.dotProduct(uAxis_), offset.dotProduct(vAxis())};
  }
  KxGePoint3d evalPoint(const KxGePoint2d& parameters) const {
    return origin_ + (uAxis_ * parameters.x + vAxis() * parameters.y);
  }

  bool isOn(const KxGePoint3d& point, const KxGeTol& tol = KxGeContext::gTol) const {
    return std::abs(signedDistanceTo(point)) <= kxReach(point, tol);
  }
  /// Both in either sense.
  bool isParallelTo(const KxGePlane& other, const KxGeTol& tol = KxGeContext::gTol) const {
    return normal_.isParallelTo(other.normal_, tol);
  }
  bool isCoplanarTo(const KxGePlane& other, const KxGeTol& tol = KxGeContext::gTol) const {
    return isParallelTo(other, tol) && isOn(other.origin_, tol);
  }

  /// False, leaving `point` alone, when the line is parallel to the plane or ends before it.
  bool intersectWith(const KxGeLinearEnt3d& line, KxGePoint3d& point, const KxGeTol& tol = KxGeContext::gTol) const;
  /// The common line, from its point nearest this plane's origin along the unit vector of this normal x the other.
  /// False, leaving `line` alone, for parallel planes.
  bool intersectWith(const KxGePlane& other, KxGeLine3d& line, const KxGeTol& tol = KxGeContext::gTol) const;

  /// Stays the plane through the images of its points; the normal still points to the image of the positive side.
  KxGePlane& transformBy(const KxGeMatrix3d& matrix);

private:
  KxGePoint3d origin_;
  KxGeVector3d normal_ = KxGeVector3d::kZAxis;
  KxGeVector3d uAxis_ = KxGeVector3d::kXAxis;
};

/// The plane is the only planar entity, and the only surface, that the modeler asks of the host.
using KxGePlanarEnt = KxGePlane;
using KxGeSurface = KxGePlane;
