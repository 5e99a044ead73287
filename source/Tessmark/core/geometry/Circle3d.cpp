#include <Tolvar/Circle3d.h>

#include <algorithm>
#include <cmath>

#include <Tolvar/ErrorCode.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/KxGeCircArc3d.h"

namespace Tolvar {
namespace {

/// For radii, chords and angles.
constexpr double kArcTol = 1e-10;

constexpr int kMinTessellation = 4;
constexpr int kMaxTessellation = 128;

/// The centre of the arc from `p1` to `p2`, in the plane through `p1`.
Point3d arcCentre(const Point3d& p1, const Point3d& p2, const Vector3d& normal, double bulge) {
  const Vector3d up = normal.isNull() ? Vector3d::kZDir : normal.normalize();
  const Vector3d chord = Plane(up, 0).project(p2 - p1);
  return p1 + (chord / 2 + up * chord * ((1 / bulge - bulge) / 4));
}

KxGeCircArc3d toHost(const Circle3d& circle) { return {circle.centre, circle.normal, circle.radius}; }

}  // namespace

Circle3d::Circle3d(const Point3d& p1, const Point3d& p2, const Vector3d& planeNormal, double size, bool leftCentre)
    : radius(size) {
  double bulge = 0;
  if (!radiusToBulge(p1, p2, radius, leftCentre, bulge)) return;
  centre = arcCentre(p1, p2, planeNormal, bulge);
  normal = planeNormal;
}

bool Circle3d::isEqual(const Circle3d& other) const {
  return isEqualWithTol(radius, other.radius, kArcTol) && centre.isEqual(other.centre) &&
         normal.isParallelNorm(other.normal, gEpsNorSqrd);
}

Vector3d Circle3d::tangentAt(const Point3d& p) const { return toHost(*this).tangent(p).direction(); }

int Circle3d::tessellate(int count, bool ascending, const Point3d& start, const Point3d& end, Point3d* points) const {
  if (count < kMinTessellation) {
    raiseError(eApproximationMustBeAtLeastFour);
    return 0;
  }
  count = std::min(count, kMaxTessellation);

  const KxGeCircArc3d circle = toHost(*this);
  const double from = circle.paramOf(start);
  double to = circle.paramOf(end);
  if (from >= to - kArcTol) to += kTwoPi;

  // Two turns, because the arc may pass the place where the circle's parameter starts.
  int written = 0;
  points[written++] = start;
  for (int division = 0; division < 2 * count && written <= count; ++division) {
    const double angle = kTwoPi * division / count;
    if (angle > from + kTwoPi / kMaxTessellation && angle < to - kArcTol) points[written++] = circle.evalPoint(angle);
  }
  if (!ascending) std::reverse(points + 1, points + written);
  points[written++] = end;
  return written;
}

void Circle3d::operator*=(const Transf3d& transform) {
  const KxGeCircArc3d image = toHost(*this).transformBy(transform);
  centre = image.center();
  normal = image.normal();
  radius = image.radius();
}

// The bulges are the roots of b^2 - k b + 1, so each is the other's reciprocal.
bool radiusToBulges(const Point3d& p1, const Point3d& p2, double radius, double& bulge1, double& bulge2) {
  const double chord = p1.dist(p2);
  if (chord <= kArcTol) return false;

  const double k = 4 * radius / chord;
  if (isEqualWithTol(k * k, 4, kArcTol)) {
    bulge1 = bulge2 = k / 2;
    return true;
  }
  if (k * k <= 4) return false;

  const double major = (k + std::copysign(std::sqrt(k * k - 4), k)) / 2;
  bulge1 = std::max(major, 1 / major);
  bulge2 = std::min(major, 1 / major);
  return true;
}

bool radiusToBulge(const Point3d& p1, const Point3d& p2, double radius, bool leftCentre, double& bulge) {
  double greater = 0, lesser = 0;
  if (!radiusToBulges(p1, p2, radius, greater, lesser)) return false;
  // The lesser is the short counter-clockwise arc or the long clockwise one: either way its centre is on the left.
  bulge = leftCentre ? lesser : greater;
  return true;
}

bool circleToBulge(const Point3d& p1, const Point3d& p2, const Circle3d& circle, double& bulge) {
  double greater = 0, lesser = 0;
  if (!radiusToBulges(p1, p2, circle.radius, greater, lesser)) return false;
  const Vector3d miss = arcCentre(p1, p2, circle.normal, greater) - circle.centre;
  bulge = Plane(Point3d(), circle.normal).project(miss).isNull(gEpsAbsSqrd) ? greater : lesser;
  return true;
}

}  // namespace Tolvar
