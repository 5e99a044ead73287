/*
 * Turns revolutions and extrusions into lists of stations, each with a matrix that carries the
 * profile from its plane into space, and lets BodyBuilder join them. A revolution samples its arc
 * and applies the profile's placement, scale and twist before the turn about the axis; an
 * extrusion needs just two stations. The order of the stations sets the direction of the sweep, so
 * both kinds reverse it where needed.
 */
#include "Tessmark/construct/sweep/ProfileSweeps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/topology/BodyData.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

KxGeMatrix3d inSpace(const KxGeMatrix2d& matrix) {
  KxGePoint2d origin;
  KxGeVector2d x, y;
  matrix.getCoordSystem(origin, x, y);
  return KxGeMatrix3d().setCoordSystem({origin.x, origin.y, 0}, {x.x, x.y, 0}, {y.x, y.y, 0}, KxGeVector3d::kZAxis);
}

bool isMoving(const ProfileMotion& motion) {
  return !isEqualWithTol(motion.scale, 1, gEpsNor) || !isZeroWithTol(motion.twist, gEpsNor);
}

/// The map of the profile at this fraction of the arc.
KxGeMatrix2d motionAt(const ProfileMotion& motion, double fraction) {
  if (!isMoving(motion)) return motion.placement;
  // Read from right to left: the profile turns, then scales, then is placed, so the fixed point is
  // in the profile's own coordinates. Halfway to a scale of 3 the factor is 1 + 2 * 0.5 = 2.
  return motion.placement * KxGeMatrix2d::scaling(1 + (motion.scale - 1) * fraction, motion.fixedPoint) *
         KxGeMatrix2d::rotation(motion.twist * fraction, motion.fixedPoint);
}

int stepCount(const KxGeCircArc3d& arc, double maxRadius, const ArcApproximation& approx) {
  return std::max<int>(1, approxSegmentCount(arc.getInterval().length(), maxRadius, approx));
}

/// Whether the solid would pass through itself: if the profile, as scaled and turned at some station, reaches across
/// the axis, or if a full turn ends on a turned copy of the profile, which no seam can join to the first.
bool passesThroughItself(const Profile2D& profile, const KxGeCircArc3d& arc, const ProfileMotion& motion, int steps,
                         const ArcApproximation& approx) {
  if (!isMoving(motion)) return false;
  const double turns = motion.twist / kTwoPi;
  // A twist of 4 pi is 2 turns and leaves no remainder; 5 pi is 2.5 turns and ends half a turn
  // off.
  if (arc.isClosed() && !isZeroWithTol(turns - std::round(turns), gEpsNor)) return true;
  for (int step = 0; step <= steps; ++step) {
    Profile2D moved = profile;
    moved.transformBy(motionAt(motion, static_cast<double>(step) / steps), approx);
    KxGeExtents2d extents;
    moved.getExtents(extents);
    // The axis is the line x = 0. A box from 0 to 2 only touches it and is accepted, one from -1
    // to 2 crosses it.
    if (isNegativeWithTol(extents.minPoint().x, gEpsAbs) && isPositiveWithTol(extents.maxPoint().x, gEpsAbs)) {
      return true;
    }
  }
  return false;
}

/// The box round the first contour, as it is placed.
KxGeExtents2d placedExtents(const Profile2D& profile, const KxGeMatrix2d& placement, const ArcApproximation& approx) {
  KxGeExtents2d extents;
  if (profile.isEmpty()) return extents;
  Contour2D contour = profile[0];
  contour.transformBy(placement, approx);
  contour.getExtents(extents);
  return extents;
}

/// An extrusion along a coordinate axis always sweeps in the same direction, whichever way its vector points.
struct ExtrusionAxis {
  KxGeVector3d direction;
  int startTag = TagCode::kNone;
  int endTag = TagCode::kNone;
};

ExtrusionAxis extrusionAxisOf(const KxGeVector3d& vector) {
  constexpr std::array<ExtrusionAxis, 3> kAxes{{
      {KxGeVector3d::kZAxis, TagCode::kBottom, TagCode::kTop},
      {-KxGeVector3d::kYAxis, TagCode::kFront, TagCode::kBack},
      {-KxGeVector3d::kXAxis, TagCode::kLeft, TagCode::kRight},
  }};
  for (const ExtrusionAxis& axis : kAxes) {
    if (vector.isParallelTo(axis.direction, gModuleTol)) return axis;
  }
  // Any other vector serves as its own direction, so extrudeProfile never finds it reversed, and
  // the tags stay kNone.
  return {vector};
}

}  // namespace

std::vector<SweepPlacement> arcPlacements(const KxGeCircArc3d& arc, double maxRadius, const ProfileMotion& motion,
                                          const ArcApproximation& approx, bool reverse) {
  const int steps = stepCount(arc, maxRadius, approx);
  // Points on a unit circle about the origin are plain directions, so the arc's radius does not
  // shift the stations: the placed profile's x is itself the distance from the axis.
  const KxGeCircArc3d unitCircle(KxGePoint3d::kOrigin, arc.normal(), arc.refVec(), 1);
  std::vector<SweepPlacement> stations;
  stations.reserve(steps + 1);
  for (int step = 0; step <= steps; ++step) {
    // A full turn must end exactly where it began, or the seam of a large solid would stay open.
    const int sample = step == steps && arc.isClosed() ? 0 : step;
    const KxGeVector3d outward = unitCircle.evalPoint(arc.getInterval().sample(sample, steps + 1)).asVector();
    KxGeMatrix3d frame;
    // The profile's x points away from the axis and its y along the arc's normal. With outward X
    // and normal Z the third axis is -Y, while the arc sets out towards +Y.
    frame.setCoordSystem(arc.center(), outward, arc.normal(), outward.crossProduct(arc.normal()));
    // Each station keeps a pointer to the arc, which must therefore outlive the list.
    stations.push_back({frame * inSpace(motionAt(motion, static_cast<double>(step) / steps)), &arc});
  }
  if (reverse) std::reverse(stations.begin(), stations.end());
  return stations;
}

void revolveProfile(BodyBuilder& builder, const Profile2D& profile, const KxGeCircArc3d& arc,
                    const ArcApproximation& approx, const ProfileMotion& motion) {
  const KxGeExtents2d extents = placedExtents(profile, motion.placement, approx);
  const KxGePoint2d &lower = extents.minPoint(), &upper = extents.maxPoint();
  const double maxRadius = std::max(std::abs(lower.x), std::abs(upper.x));
  // The tolerance grows with the largest coordinate. It must be set before build, which hands it
  // to the side surfaces as the sweep is created.
  builder.setTolerance({gEpsNor * std::max({maxRadius, std::abs(lower.y), std::abs(upper.y)}), gEpsNor});
  if (passesThroughItself(profile, arc, motion, stepCount(arc, maxRadius, approx), approx)) return;

  // Along the arc, the side of positive x moves against the stations' z axes.
  const bool isOnPositiveSide = lower.x + upper.x > 0;
  const bool isMirrored = motion.placement.det() < 0;
  // Either condition alone calls for reversal and both together cancel out: a box from x = 1 to 3
  // is swept in reverse, but not if the placement mirrors it.
  builder.build(profile, approx, arcPlacements(arc, maxRadius, motion, approx, isOnPositiveSide != isMirrored),
                {.closedPath = arc.isClosed(), .uniformSteps = true});
}

Body revolveProfileBody(const Profile2D& profile, const KxGeCircArc3d& arc, const ArcApproximation& approx,
                        const ProfileMotion& motion) {
  BodyBuilder builder;
  revolveProfile(builder, profile, arc, approx, motion);
  return builder.body();
}

Body revolveSphereProfile(const Profile2D& profile, double radius, double height, const ArcApproximation& approx) {
  KxGeExtents2d extents;
  profile.getExtents(extents);
  const KxGeVector2d size = extents.maxPoint() - extents.minPoint();
  const bool hasSize = std::min(std::abs(radius), std::abs(height)) > gModuleTol.equalPoint();
  if (!hasSize || std::min(size.x, size.y) <= 0) return gEmptyBody;

  ProfileMotion motion;
  // The profile's x runs along the axis and its y across it. For a box 2 by 4, a height of 6 and a
  // radius of 8, the point (1, 1) lands on (-2, 3).
  motion.placement.setCoordSystem(KxGePoint2d::kOrigin, {0, height / size.x}, {-radius / size.y, 0});
  return revolveProfileBody(profile, KxGeCircArc3d(KxGePoint3d::kOrigin, KxGeVector3d::kZAxis, radius), approx, motion);
}

Body extrudeProfile(const Profile2D& profile, const KxGeVector3d& vector, const ArcApproximation& approx) {
  if (vector.isZeroLength()) return gEmptyBody;
  const ExtrusionAxis axis = extrusionAxisOf(vector);
  const bool isReversed = vector.dotProduct(axis.direction) < 0;
  const KxGeMatrix3d atOrigin = KxGeMatrix3d::planeToWorld(isReversed ? -vector : vector);
  std::array<SweepPlacement, 2> stations{{{atOrigin}, {KxGeMatrix3d::translation(vector) * atOrigin}}};
  // For the vector (0, 0, -5) the sweep now starts at z = -5 and ends at 0, so the start cap is
  // still the bottom.
  if (isReversed) std::swap(stations[0], stations[1]);

  BodyBuilder builder;
  builder.build(profile, approx, stations, {});
  // An empty body has no caps to tag.
  if (builder.body().isNull()) return builder.body();
  builder.startCap()->setTagCode(axis.startTag);
  builder.endCap()->setTagCode(axis.endTag);
  builder.body().mergeCoplanarEntities();
  return builder.body();
}

Body buildBodyFromPlacements(const Profile2D& profile, const ArcApproximation& approx,
                             std::span<const SweepPlacement> stations, SweepOptions options) {
  BodyBuilder builder;
  // The builder keeps its default tolerance here, unlike in revolveProfile.
  builder.build(profile, approx, stations, options);
  return builder.body();
}

}  // namespace Tolvar
