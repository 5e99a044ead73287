#pragma once

#include <span>

#include "Tessmark/profile2d/segments/Intersection2D.h"
#include "platform/kxbase/KxGePoint3d.h"

// Of several candidates at one distance, the first is chosen.

namespace Tolvar {

/// The origin when there are no candidates.
KxGePoint2d nearestPoint2d(const KxGePoint2d& point, std::span<const KxGePoint2d> candidates);
/// These two give `point` itself when there are no candidates.
KxGePoint3d nearestPoint3d(const KxGePoint3d& point, std::span<const KxGePoint3d> candidates);
KxGePoint2d farthestPoint2d(const KxGePoint2d& point, std::span<const KxGePoint2d> candidates);

/// An empty record when there are no candidates.
Intersection2D nearestIntersection(const KxGePoint2d& point, std::span<const Intersection2D> candidates);
/// Whether `candidate` is a record and either `current` is none or lies farther from `point`.
bool isNearerIntersection(const KxGePoint2d& point, const Intersection2D& current, const Intersection2D& candidate);

}  // namespace Tolvar
