/// Solids from profiles. In a revolution the profile's x is the distance from the axis and its y the position along it.
#pragma once

#include <vector>

#include "Tessmark/construct/sweep/BodyBuilder.h"
#include "platform/kxbase/KxGeMatrix2d.h"

namespace Tolvar {

/// How a profile is set into the stations of a revolution.
struct ProfileMotion {
  /// Maps the profile before it is revolved.
  KxGeMatrix2d placement;
  /// The next two grow evenly from the start of the arc to these values at its end. They act on the profile as it is
  /// given, about this point.
  KxGePoint2d fixedPoint;
  double scale = 1;
  double twist = 0;  ///< in radians
};

/// The stations along the arc, from its end if `reverse` is set, as closely as a circle of `maxRadius` needs them. They
/// point to the arc.
std::vector<SweepPlacement> arcPlacements(const KxGeCircArc3d& arc, double maxRadius, const ProfileMotion& motion,
                                          const ArcApproximation& approx, bool reverse);

/// Revolves a profile that keeps to one side of the axis, and leaves the body in the builder. Only a full circle gives
/// a body without caps. The body stays empty if a scale or a twist carries the profile across the axis, or if a full
/// circle twists the profile, so that its end cannot meet its start.
void revolveProfile(BodyBuilder& builder, const Profile2D& profile, const KxGeCircArc3d& arc,
                    const ArcApproximation& approx, const ProfileMotion& motion = {});
Body revolveProfileBody(const Profile2D& profile, const KxGeCircArc3d& arc, const ArcApproximation& approx,
                        const ProfileMotion& motion = {});

/// Stretches a profile that stands on its x axis to this width and height, and revolves it about that axis, which
/// becomes the Z axis. Empty if the radius or the height is zero.
Body revolveSphereProfile(const Profile2D& profile, double radius, double height, const ArcApproximation& approx);

/// Sweeps the profile from the plane through the origin that lies across the vector, and merges coplanar faces. The
/// caps get the tag codes of a block's sides if the vector runs along a coordinate axis, and else none.
Body extrudeProfile(const Profile2D& profile, const KxGeVector3d& vector, const ArcApproximation& approx);

/// `BodyBuilder::build` with a builder of its own.
Body buildBodyFromPlacements(const Profile2D& profile, const ArcApproximation& approx,
                             std::span<const SweepPlacement> stations, SweepOptions options);

}  // namespace Tolvar
