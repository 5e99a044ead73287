/*
 * Answers geometric queries within a tolerance: fitting a plane to points, bounding an arc,
 * testing a matrix for perspective and snapping a point to a plane. The service holds no state, so
 * one shared constant instance serves all callers.
 */
#include "platform/kxbase/GeExInterface.h"

#include <algorithm>

#include "platform/kxbase/KxGeLine3d.h"

namespace {

template <class Shape>
const KxGePoint3d& farthestFrom(const Shape& shape, std::span<const KxGePoint3d> points) {
  // The points must not be empty, as the end iterator would be dereferenced.
  return *std::max_element(points.begin(), points.end(), [&](const KxGePoint3d& a, const KxGePoint3d& b) {
    return shape.distanceTo(a) < shape.distanceTo(b);
  });
}

/// Twice the area vector of the polygon.
KxGeVector3d areaVector(std::span<const KxGePoint3d> points) {
  // Fans triangles out from the first point. A counter-clockwise unit square in the XY plane gives
  // (0,0,1) twice, so (0,0,2); fewer than three points give zero.
  KxGeVector3d sum;
  for (std::size_t i = 2; i < points.size(); ++i)
    sum += (points[i - 1] - points[0]).crossProduct(points[i] - points[0]);
  return sum;
}

}  // namespace

const GeExInterface& GeExInterface::get() {
  static constexpr GeExInterface service;
  return service;
}

// The plane is that of a wide triangle, so that no point lies far outside it and rounding is not magnified.
GeExInterface::PlaneFit GeExInterface::fitPlane(std::span<const KxGePoint3d> points, KxGePlane& plane,
                                                const KxGeTol& tol) const {
  if (points.empty()) return PlaneFit::kNoPlane;
  const KxGePoint3d& origin = points.front();
  const KxGeLine3d base(origin, farthestFrom(origin, points));
  const KxGePoint3d& apex = farthestFrom(base, points);
  // If even the point farthest from the base line is on it, all are. When the points coincide as
  // well, the line has no direction and the Z axis serves as normal.
  if (base.isOn(apex, tol)) {
    plane.set(origin, base.direction().isZeroLength(tol) ? KxGeVector3d::kZAxis : base.direction().perpVector());
    return PlaneFit::kAmbiguous;
  }

  const KxGeVector3d normal = base.direction().crossProduct(apex - origin);
  // Turns the normal to the side about which the points run counter-clockwise.
  const KxGePlane fitted(origin, normal.dotProduct(areaVector(points)) < 0 ? -normal : normal);
  if (!std::all_of(points.begin(), points.end(), [&](const KxGePoint3d& point) { return fitted.isOn(point, tol); }))
    return PlaneFit::kNoPlane;
  // Assigned only after every point has passed, so a failed fit leaves the caller's plane
  // untouched.
  plane = fitted;
  return PlaneFit::kUnique;
}

KxGeExtents2d GeExInterface::extentsOf(const KxGeCircArc2d& arc) const {
  KxGeExtents2d extents;
  extents.addPoint(arc.startPoint()).addPoint(arc.endPoint());
  for (const KxGeVector2d& axis :
       {KxGeVector2d::kXAxis, KxGeVector2d::kYAxis, -KxGeVector2d::kXAxis, -KxGeVector2d::kYAxis}) {
    // An arc can reach beyond its end points only where it crosses an axis direction. The upper
    // half circle of radius 2 about the origin ends at (2,0) and (-2,0), and (0,2) adds its top.
    const KxGePoint2d extreme = arc.center() + axis * arc.radius();
    if (arc.getInterval().contains(arc.paramOf(extreme))) extents.addPoint(extreme);
  }
  return extents;
}

bool GeExInterface::isPerspective(const KxGeMatrix3d& matrix, const KxGeTol& tol) const {
  return !KxGeVector3d(matrix.entry[3][0], matrix.entry[3][1], matrix.entry[3][2]).isZeroLength(tol);
}

KxGePoint3d GeExInterface::snapToPlane(const KxGePoint3d& point, const KxGePlane& plane, const KxGeTol& tol) const {
  return plane.isOn(point, tol) ? point : point.orthoProject(plane);
}
