/*
 * Defines the null points and forwards point operations to `Transf3d` and the host's line segment.
 * `*=` changes the point itself, while `project` returns the transformed point.
 */
#include <Tolvar/Points.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/KxGeLine3d.h"

namespace Tolvar {

constinit const Point3d Point3d::kNull;
constinit const IntPoint2d IntPoint2d::kNull;
constinit const IntPoint3d IntPoint3d::kNull;

void Point3d::operator*=(const Transf3d& transform) { *this = transform * *this; }

Point3d Point3d::project(const Transf3d& transform) const { return transform * *this; }

bool Point3d::isBetween(const Point3d& a, const Point3d& b) const { return KxGeLineSeg3d(a, b).isOn(*this); }

}  // namespace Tolvar
