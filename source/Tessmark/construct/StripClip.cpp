/*
 * Clips a segment to a strip by measuring how far its ends lie from `a` towards `b` in plan, then
 * evaluating the segment where those distances enter the strip.
 */
#include "Tessmark/construct/StripClip.h"

#include <algorithm>

#include <Tolvar/Tolerances.h>

#include "platform/kxbase/KxGeInterval.h"

namespace Tolvar {

bool clipSegmentToStrip(const KxGeLineSeg3d& segment, const KxGePoint2d& a, const KxGePoint2d& b,
                        KxGeLineSeg3d& clipped) {
  const double width = a.distanceTo(b);
  const KxGeVector2d across = (b - a).normal();
  const double start = (segment.startPoint().convert2d() - a).dotProduct(across);
  const double end = (segment.endPoint().convert2d() - a).dotProduct(across);
  if (std::max(start, end) < -gEpsNor || std::min(start, end) > width + gEpsNor) return false;

  const KxGeInterval strip(0, width);
  // Equal distances mean a segment along the strip, which would divide by zero below.
  if ((strip.contains(start) && strip.contains(end)) || start == end) {
    clipped = segment;
    return true;
  }
  const auto nearestInStrip = [&](double position) {
    // With width 10 and ends at -5 and 15, the parameters are 0.25 and 0.75.
    return segment.evalPoint(std::clamp((std::clamp(position, 0.0, width) - start) / (end - start), 0.0, 1.0));
  };
  clipped = {nearestInStrip(start), nearestInStrip(end)};
  return true;
}

}  // namespace Tolvar
