/*
 * Builds planes from spanning vectors, intersects them, maps them through matrices and brings
 * points onto them. The intersections and the orthogonal projection measure with the signed
 * distance, which is a true length only because the normal is a unit vector.
 */
#include "platform/kxbase/KxGePlane.h"

#include "platform/kxbase/KxGeLine3d.h"
#include "platform/kxbase/KxGeMatrix3d.h"

KxGePlane::KxGePlane(const KxGePoint3d& origin, const KxGeVector3d& u, const KxGeVector3d& v)
    : origin_(origin),
      normal_(u.crossProduct(v).normal(kKxExact)),
      uAxis_(normal_.isZeroLength() ? KxGeVector3d::kIdentity : u.normal(kKxExact)) {}

bool KxGePlane::intersectWith(const KxGeLinearEnt3d& line, KxGePoint3d& point, const KxGeTol& tol) const {
  const double approach = line.direction().dotProduct(normal_);
  if (approach == 0 || line.direction().isPerpendicularTo(normal_, tol)) return false;
  // A point 6 above the plane with direction (0, 0, -2) gives -6 / -2 = 3.
  const double parameter = -signedDistanceTo(line.pointOnLine()) / approach;
  if (!line.reaches(parameter, tol)) return false;
  point = line.evalPoint(parameter);
  return true;
}

bool KxGePlane::intersectWith(const KxGePlane& other, KxGeLine3d& line, const KxGeTol& tol) const {
  const KxGeVector3d along = normal_.crossProduct(other.normal_);
  if (along.isZeroLength(tol)) return false;
  const KxGeVector3d towards = along.crossProduct(normal_);
  // `towards` lies in this plane, and its dot product with the other normal is the squared length
  // of `along`, so this step cancels the other plane's distance exactly.
  line.set(origin_ - towards * (other.signedDistanceTo(origin_) / along.lengthSqrd()), along.normal(kKxExact));
  return true;
}

KxGePlane& KxGePlane::transformBy(const KxGeMatrix3d& matrix) {
  const KxGeVector3d v = matrix * vAxis();
  // A mirroring matrix reverses the cross product of the mapped axes, so v is negated to keep the
  // normal on its side.
  return *this = KxGePlane(matrix * origin_, matrix * uAxis_, matrix.det() < 0 ? -v : v);
}

KxGePoint2d KxGePoint3d::convert2d(const KxGePlane& plane) const { return plane.paramOf(*this); }

KxGePoint3d KxGePoint3d::orthoProject(const KxGePlane& plane) const {
  return *this - plane.normal() * plane.signedDistanceTo(*this);
}

KxGePoint3d KxGePoint3d::project(const KxGePlane& plane, const KxGeVector3d& direction) const {
  KxGePoint3d projected = *this;
  plane.intersectWith(KxGeLine3d(*this, direction), projected);
  return projected;
}
