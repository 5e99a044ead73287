/*
 * Derives an arc's angles from its chord and bulge; `getArcData` of the base class calls the
 * virtual angle methods, so a measured segment answers from its stored measures.
 */
#include "Tessmark/profile2d/segments/CommonSeg2DImpl.h"

#include <cmath>

#include <Tolvar/Tolerances.h>

#include "platform/kxbase/KxGeAngle.h"

namespace Tolvar {
namespace {

double startAngleOf(const KxGeVector2d& chord, double includedAngle) {
  // The radius to the start is a quarter turn from the start tangent. From (1, 0) to (-1, 0) with
  // bulge 1 the chord points at pi, the tangent at pi/2, and the result is 0.
  const double startTangent = std::atan2(chord.y, chord.x) - includedAngle / 2;
  return kxNormalizedAngle(includedAngle < 0 ? startTangent + kHalfPi : startTangent - kHalfPi);
}

}  // namespace

double CommonSeg2DImpl::includedAngle() const { return 4 * std::atan(bulge()); }

double CommonSeg2DImpl::startAngle() const {
  return kind() == SegmentKind::kArc ? startAngleOf(chord(), includedAngle()) : 0;
}

Status2D CommonSeg2DImpl::getArcData(KxGePoint2d& center, double& radius, double& startAngle,
                                     double& includedAngle) const {
  const Status2D status = getCenterAndRadius(center, radius);
  if (isFailure(status)) return status;
  startAngle = this->startAngle();
  includedAngle = this->includedAngle();
  return status;
}

Status2D CommonSeg2DImpl::setFrom(const IBulgeSeg2D& source) {
  return set(source.startPt(), source.endPt(), source.bulge(), source.tag());
}

double MeasuredSeg2DImpl::startAngle() const { return startAngleOf(chord(), includedAngle()); }

Status2D MeasuredSeg2DImpl::getArcData(KxGePoint2d& center, double& radius, double& startAngle,
                                       double& includedAngle) const {
  // Cleared first, because the base method returns before it writes the angles when the segment is
  // no arc.
  startAngle = includedAngle = 0;
  return CommonSeg2DImpl::getArcData(center, radius, startAngle, includedAngle);
}

}  // namespace Tolvar
