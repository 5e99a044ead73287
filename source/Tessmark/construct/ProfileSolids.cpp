/*
 * Builds spheres, cylinders and tori by sweeping a closed contour of two vertices rather than by
 * listing facets. A factory first rejects bad arguments, then draws its profile in coordinates
 * about the origin and hands it to a revolve or extrude function with a chord count. One last step
 * moves the result into place and sets its kind, so the sweeps need not know the final position.
 */
#include <cstdint>
#include <limits>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/sweep/ProfileSweeps.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, here tan(180 / 4 degrees) = 1.
constexpr double kHalfCircleBulge = 1;

/// A fixed number of chords for each full circle: a multiple of four, so that the facets keep its symmetry.
ArcApproximation fixedApproximation(int approx) {
  require(approx >= 2, eApproximationMustBeAtLeastFour);
  // Rounds to the nearest multiple of four, halves upwards: 5 gives 4 chords, 6 gives 8 and 10
  // gives 12.
  const int quarter = (approx / 2 + 1) / 2;
  // Must come before the narrowing below: with at most 16383 quarters, the 65532 chords still fit
  // into 16 bits.
  require(quarter <= std::numeric_limits<std::uint16_t>::max() / 4, eBadInput);
  const auto chords = static_cast<std::uint16_t>(4 * quarter);
  return ArcApproximation(approx, chords, chords);
}

/// The region that a segment from `from` to `to` and a half circle back enclose.
Profile2D roundProfile(const KxGePoint2d& from, const KxGePoint2d& to, double firstBulge, std::uint8_t sideCode) {
  Contour2D contour;
  contour.appendVertex(from, firstBulge, 0, sideCode);
  contour.appendVertex(to, kHalfCircleBulge, 0, sideCode);
  contour.setClosed(true);
  return Profile2D(contour);
}

Profile2D circleProfile(double centreX, double radius) {
  return roundProfile({centreX, -radius}, {centreX, radius}, kHalfCircleBulge, TagCode::kFront);
}

/// Takes a handle that nothing else shares, unless it is empty, so that no entity is copied.
Body place(Body body, const KxGeMatrix3d& matrix, BodyKind kind) {
  body.transform(matrix);
  body.data().kind = kind;
  return body;
}

}  // namespace

Body Body::sphere(const Point3d& center, double radius, int approx) {
  require(areInRange(center, radius), eBadInput);
  // The straight side is the diameter on the x axis, and the half circle leads back from its end
  // to its start.
  const Profile2D halfDisc = roundProfile({-radius, 0}, {radius, 0}, 0, TagCode::kBack);
  return place(revolveSphereProfile(halfDisc, radius, 2 * radius, fixedApproximation(approx)),
               KxGeMatrix3d::translation(center.toVector3d()), BodyKind::kSphere);
}

Body Body::cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius, int approx) {
  require(areInRange(axis, radius), eBadInput);
  checkBaseNormal(axis, baseNormal);
  return place(extrudeProfile(circleProfile(0, radius), axis.direction, fixedApproximation(approx)),
               KxGeMatrix3d::translation(axis.point.toVector3d()), BodyKind::kCylinder);
}

Body Body::cylinder(const Line3d& axis, double radius, int approx) {
  return cylinder(axis, Vector3d::kNull, radius, approx);
}

Body Body::torus(const Line3d& axis, double majorRadius, double minorRadius, int approx, int) {
  require(areInRange(axis, majorRadius, minorRadius), eBadInput);
  require(std::abs(minorRadius) <= std::abs(majorRadius), eMajorRadiusMustBeGreaterThanMinorRadius);
  const KxGeCircArc3d path(KxGePoint3d::kOrigin, KxGeVector3d::kYAxis, majorRadius);
  const KxGeMatrix3d yToZ = KxGeMatrix3d::planeToWorld(KxGeVector3d::kYAxis);
  // The matrices apply from right to left: the ring is swept about the y axis, which is turned
  // onto z, then onto the axis direction, and only then moved to the axis point.
  return place(
      revolveProfileBody(circleProfile(majorRadius, minorRadius), path, fixedApproximation(approx)),
      KxGeMatrix3d::translation(axis.point.toVector3d()) * KxGeMatrix3d::planeToWorld(toHost(axis.direction)) * yToZ,
      BodyKind::kTorus);
}

}  // namespace Tolvar
