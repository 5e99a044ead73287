#pragma once

#include <span>

#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

// The cases behind `IBulgeSeg2D::intersectWith` and `intersectWithLine`. Each writes both records, with `param1` on its
// first argument, and returns their count. An end that lies within the tolerance of the other curve is never missed,
// and a tangency within the tolerance is one contact.

namespace Tolvar {

/// 0, 1, or `kOverlap` with the ends of the shared stretch in the order of `a`.
int intersectLineLine(const IBulgeSeg2D& a, const IBulgeSeg2D& b, Intersection2D& first, Intersection2D& second,
                      const KxGeTol& tol);
int intersectLineArc(const IBulgeSeg2D& arc, const IBulgeSeg2D& line, Intersection2D& first, Intersection2D& second,
                     const KxGeTol& tol);
int intersectArcArc(const IBulgeSeg2D& a, const IBulgeSeg2D& b, Intersection2D& first, Intersection2D& second,
                    const KxGeTol& tol);

/// A straight segment or an arc against the unbounded line `linePoint + param2 * direction`.
int intersectSegLine(const IBulgeSeg2D& seg, const KxGePoint2d& linePoint, const KxGeVector2d& direction,
                     Intersection2D& first, Intersection2D& second, const KxGeTol& tol);
int intersectPointLine(const KxGePoint2d& point, const KxGePoint2d& linePoint, const KxGeVector2d& direction,
                       Intersection2D& record, const KxGeTol& tol);

/// Adds each candidate whose point is new to the `count` records in `out`, until that is full. Returns the new count.
int appendUniqueIntersections(std::span<Intersection2D, 2> out, int count, std::span<const Intersection2D> candidates,
                              const KxGeTol& tol);

}  // namespace Tolvar
