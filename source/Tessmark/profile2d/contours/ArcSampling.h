#pragma once

#include <cmath>

#include <Tolvar/ArcApproximation.h>

#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

namespace Tolvar {

/// Calls `visit(point)`, in order, for the points between the equal chords that stand in for an arc.
template <class Visit>
void forEachInnerSample(const IBulgeSeg2D& arc, const ArcApproximation& approximation, Visit visit) {
  const int chords = approxSegmentCount(std::abs(arc.includedAngle()), arc.radius(), approximation);
  for (int i = 1; i < chords; ++i) visit(arc.pointAt(static_cast<double>(i) / chords));
}

}  // namespace Tolvar
