#pragma once

#include <vector>

#include "Tessmark/profile2d/contours/IContour2D.h"

// The contour queries that need the machinery built above the contours: the sweep and the Boolean engine. They are
// defined there, and are the only calls from this folder upwards.

namespace Tolvar {

/// Contours of more segments than this are swept rather than tested pair by pair.
inline constexpr int kMaxSegmentsUnswept = 16;

/// Whether the contour meets itself anywhere but where neighbouring segments join.
Status2D isSelfIntersectingSwept(const IContour2D& contour, const KxGeTol& tol, bool& answer);

/// Appends the intersections of two contours, with `param1` on `contour`.
Status2D intersectSwept(const IContour2D& contour, const IContour2D& other, std::vector<Intersection2D>& out,
                        const KxGeTol& tol);

/// Whether the contour is closed, counter-clockwise and left as it is by regularizing.
Status2D checkRegion(const IContour2D& contour, const KxGeTol& tol, bool& valid);

}  // namespace Tolvar
