/*
 * Answers questions about lines and segments by handing them to the host's geometry classes, and
 * defines the axes as constants that need no initialisation at run time.
 */
#include <Tolvar/Line3d.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/KxGeLine2d.h"

namespace Tolvar {

constinit const Line3d Line3d::kNull;
constinit const Line3d Line3d::kXAxis(Point3d(), Vector3d(1, 0, 0));
constinit const Line3d Line3d::kYAxis(Point3d(), Vector3d(0, 1, 0));
constinit const Line3d Line3d::kZAxis(Point3d(), Vector3d(0, 0, 1));

bool Line3d::isCoincident(const Line3d& other, bool sameDirection) const {
  // Collinear lines may run opposite ways: the x axis and a line through the origin along (-1, 0,
  // 0) coincide, unless sameDirection is set.
  return toHost(*this).isColinearTo(toHost(other)) &&
         (!sameDirection || toHost(direction).isCodirectionalTo(other.direction));
}

double Line3d::dist(const Point3d& p) const { return toHost(*this).distanceTo(p); }

Point3d Line3d::project(const Point3d& p) const { return toHost(*this).closestPointTo(p); }

bool Line3d::intersect(const Line3d& other, Point3d& meeting) const {
  return toHost(*this).intersectWith(toHost(other), meeting);
}

void Line3d::operator*=(const Transf3d& transform) { *this = transform * *this; }

Point2d intersect(const Point2d& p1, const Vector2d& d1, const Point2d& p2, const Vector2d& d2, bool& found) {
  Point2d meeting;
  // The returned point is a meeting place only if found is true, so callers must test that first.
  found = KxGeLine2d(p1, toHost(d1)).intersectWith(KxGeLine2d(p2, toHost(d2)), meeting);
  return meeting;
}

// Unlike the function above, this takes bounded segments, so lines that would meet beyond the end
// points do not count.
bool doIntersect(const Point2d& a1, const Point2d& a2, const Point2d& b1, const Point2d& b2) {
  KxGePoint2d meeting;
  return KxGeLineSeg2d(a1, a2).intersectWith(KxGeLineSeg2d(b1, b2), meeting);
}

}  // namespace Tolvar
