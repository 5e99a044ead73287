#pragma once

#include "platform/kxbase/KxGePoint2d.h"

namespace Tolvar {

struct ArcApproximation;

/// Hears of the segments of a contour in order, and reads what it needs of them from the contour by their index.
/// Point segments and the end of an open contour are not reported.
class Contour2DTraversingReactor {
public:
  virtual ~Contour2DTraversingReactor() = default;

  /// False stops the traversal.
  virtual bool onLineSeg(int segIndex) = 0;
  /// False stops the traversal. `approximation` arrives null; pointing it at settings, which must outlive the
  /// sampling, asks for the arc's sample points.
  virtual bool onArcSeg(int segIndex, const ArcApproximation*& approximation) = 0;
  /// A point between two chords of the arc reported last. The result is not read.
  virtual bool onArcSamplePoint(int segIndex, const KxGePoint2d& point) = 0;
};

}  // namespace Tolvar
