/*
 * Builds planes as a unit normal and an offset `d`, and intersects them through the host geometry
 * library. Planes from two directions or a set of points are computed by the host and converted
 * back by `fromHost`. Intersections that do not exist come back as null objects.
 */
#include <Tolvar/Plane.h>

#include <cstddef>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/GeExInterface.h"

namespace Tolvar {
namespace {

Plane fromHost(const KxGePlane& plane) { return {Point3d(plane.pointOnPlane()), Vector3d(plane.normal())}; }

}  // namespace

// `d` is computed from the member `normal`, already of unit length, so `normal` must be
// initialised before it. Point (0, 0, 5) with normal (0, 0, 2) gives normal (0, 0, 1) and `d` =
// -5.
Plane::Plane(const Point3d& point, const Vector3d& anyNormal) : normal(anyNormal.normalize()), d(-(point % normal)) {}

Plane::Plane(const Point3d& p1, const Point3d& p2, const Point3d& p3) : Plane(p1, p2 - p1, p3 - p1) {}

Plane::Plane(const Point3d& origin, const Vector3d& u, const Vector3d& v)
    : Plane(fromHost(KxGePlane(origin, toHost(u), toHost(v)))) {}

Plane::Plane(const Point3d points[], int count) {
  if (count <= 0) return;
  KxGePlane fitted;
  const auto fit = GeExInterface::get().fitPlane({&toHost(*points), static_cast<std::size_t>(count)}, fitted);
  // Without a fit the plane keeps its default value, which `areCoplanar` relies on for its answer.
  if (fit != GeExInterface::PlaneFit::kNoPlane) *this = fromHost(fitted);
}

Line3d Plane::operator*(const Plane& other) const {
  KxGeLine3d line;
  if (!toHost(*this).intersectWith(toHost(other), line)) return Line3d::kNull;
  return {line.pointOnLine(), Vector3d(line.direction())};
}

Point3d Plane::operator*(const Line3d& line) const {
  Point3d meeting;
  return toHost(*this).intersectWith(toHost(line), toHost(meeting)) ? meeting : Point3d::kNull;
}

bool areCoplanar(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& p4) {
  const Point3d points[] = {p1, p2, p3, p4};
  return Plane(points, 4).isValid();
}

}  // namespace Tolvar
