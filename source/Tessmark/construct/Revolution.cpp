#include <algorithm>
#include <cstdint>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/PolygonProfile.h"
#include "Tessmark/construct/sweep/ProfileSweeps.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/BodyData.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

constexpr int kFewestStepsPerTurn = 4;
constexpr int kMostStepsPerTurn = 128;

/// Far from the origin the tolerance is finer than the coordinates, so their rounding is allowed for.
bool liesInPlane(const KxGePoint3d& point, const KxGeVector3d& direction, double elevation) {
  const double reach = kxReach(point, KxGeContext::gTol);
  const bool passesThrough = isEqualWithTol(point.z, elevation, gEpsNor) || isZeroWithTol(point.z - elevation, reach);
  return passesThrough && isZeroWithTol(direction.z, reach) && std::hypot(direction.x, direction.y) > reach;
}

/// Corners that were meant to lie on the axis would otherwise sweep out tiny circles, and sides that were meant to run
/// along or across it would become cones.
void removeRounding(Contour2D& contour, double reach) {
  const int count = contour.numVerts();
  // The second lap reaches the end of a level run that passes through the first corner.
  for (int i = 1; i < 2 * count; ++i) {
    const KxGePoint2d previous = contour.vertices()[(i - 1) % count].point;
    KxGePoint2d point = contour.vertices()[i % count].point;
    if (isZeroWithTol(point.x - previous.x, reach)) point.x = previous.x;
    if (isZeroWithTol(point.y - previous.y, reach)) point.y = previous.y;
    if (isZeroWithTol(point.x, gEpsAbs)) point.x = 0;
    contour.setPointAt(i % count, point);
  }
}

bool crossesAxis(const Profile2D& profile) {
  KxGeExtents2d extents;
  profile.getExtents(extents);
  return isNegativeWithTol(extents.minPoint().x, gEpsAbs) && isPositiveWithTol(extents.maxPoint().x, gEpsAbs);
}

ArcApproximation stepsPerTurn(int approx, double radius) {
  const auto steps = static_cast<std::uint16_t>(std::clamp(approx, kFewestStepsPerTurn, kMostStepsPerTurn));
  return ArcApproximation(radius - radius * std::cos(kPi / steps), steps, steps);
}

}  // namespace

Body Body::axisRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                          const Vector3d& planeNormal, const Line3d& axis, double angle, int approx,
                          const Point3d& fixedPoint, double scale, double twist) {
  const ClientPolygon polygon(points, vertexData, count);
  if (!areInRange(polygon, planeNormal, axis, angle, fixedPoint, scale, twist)) return {};
  if (isZeroWithTol(angle, gEpsNor) || !isPositiveWithTol(scale, gEpsNor)) return {};

  Profile2D profile;
  const double elevation = polygonToRegion(polygon, planeNormal, profile);
  const KxGeMatrix3d toPlane = KxGeMatrix3d::worldToPlane(toHost(planeNormal));
  const KxGePoint3d axisPoint = toPlane * toHost(axis.point);
  const KxGeVector3d axisDirection = toPlane * toHost(angle < 0 ? -axis.direction : axis.direction);
  if (!liesInPlane(axisPoint, axisDirection, elevation)) return {};

  // The frame in which the axis is the y axis, and the profile's centre lies on the x axis.
  const KxGeVector2d along = KxGeVector2d(axisDirection.x, axisDirection.y).normal(kKxExact);
  const KxGeVector2d across = -along.perpVector();
  const KxGeVector2d toCentre = profile.center() - axisPoint.convert2d();
  const KxGePoint2d foot = axisPoint.convert2d() + along * toCentre.dotProduct(along);
  KxGeMatrix2d turn;
  turn.setCoordSystem(KxGePoint2d::kOrigin, {across.x, along.x}, {across.y, along.y});
  const KxGeMatrix2d toFrame = turn * KxGeMatrix2d::translation(-foot.asVector());
  profile.transformBy(toFrame, gDefaultArcApproximation);
  removeRounding(profile[0], kxReach(axisPoint, KxGeContext::gTol));
  if (crossesAxis(profile)) return {};

  const double radius = std::abs(toCentre.dotProduct(across));
  const KxGeCircArc3d arc(KxGePoint3d::kOrigin, KxGeVector3d::kYAxis, KxGeVector3d::kXAxis, radius, 0,
                          std::min(std::abs(angle), kTwoPi));
  const ProfileMotion motion{{}, toFrame * (toPlane * toHost(fixedPoint)).convert2d(), scale, twist};
  Body body = revolveProfileBody(profile, arc, stepsPerTurn(approx, radius), motion);
  // As in a twisted extrusion, only the full check sees sides that a twist has folded through each other.
  if (!isZeroWithTol(twist, gEpsNor) && !body.isValid(2)) return {};

  KxGeMatrix3d fromFrame;
  fromFrame.setCoordSystem({foot.x, foot.y, elevation}, {across.x, across.y, 0}, {along.x, along.y, 0},
                           KxGeVector3d::kZAxis);
  return body.transform(KxGeMatrix3d::planeToWorld(toHost(planeNormal)) * fromFrame);
}

Body Body::axisRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                          const Vector3d& planeNormal, const Line3d& axis, double angle, int approx) {
  return axisRevolution(points, vertexData, count, planeNormal, axis, angle, approx, Point3d::kNull, 1, 0);
}

Body Body::endpointRevolution(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                              const Vector3d& planeNormal, double angle, int approx) {
  if (!points || count < 2) return gEmptyBody;
  return axisRevolution(points, vertexData, count, planeNormal, Line3d(points[0], points[count - 1]), angle, approx);
}

}  // namespace Tolvar
