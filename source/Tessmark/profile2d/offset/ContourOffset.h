#pragma once

#include <span>

#include "Tessmark/profile2d/profiles/Profile2D.h"

// Offsets of closed contours, to the left by a positive distance: a counter-clockwise contour then shrinks. An open
// contour gives `kOpenContour`. Every output may be the source, or hold it.

namespace Tolvar {

/// Each segment moved and the ends joined up, with no regard to the loops that this makes at inner corners. Point
/// segments are passed over; with fewer than two others `out` is empty and the status `kEmpty`. A failure empties an
/// `out` of its own.
Status2D offsetContour(const IContour2D& source, double distance, IContour2D& out, OffsetJoin join, const KxGeTol& tol);

/// The same with mitred corners and a distance for each segment; `kFailed` when the count does not fit.
Status2D offsetContourVariable(const IContour2D& source, std::span<const double> distances, IContour2D& out,
                               const KxGeTol& tol);

/// These two give the region that remains, without loops: it may fall into pieces, gain holes or vanish. Its outer
/// contours run as the source does. On failure `out` is unchanged.
Status2D offsetContourToProfile(const Contour2D& source, double distance, Profile2D& out, OffsetJoin join,
                                const KxGeTol& tol);
Status2D offsetContourToProfileVariable(const Contour2D& source, std::span<const double> distances, Profile2D& out,
                                        const KxGeTol& tol);

/// Regularizes what was made of a source with the given signed area, keeping its sense.
Status2D regularizeOffset(const Profile2D& raw, double sourceArea, Profile2D& out, const KxGeTol& tol);

}  // namespace Tolvar
