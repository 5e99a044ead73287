#include "Tessmark/profile2d/segments/BulgeSeg2D.h"

namespace Tolvar {

BulgeSeg2D::BulgeSeg2D(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through)
    : start_(start), end_(end) {
  setThreePoints(start, end, through);
}

Status2D BulgeSeg2D::set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag) {
  *this = BulgeSeg2D(start, end, bulge, tag);  // by way of a copy, for the arguments may be this segment's own ends
  return Status2D::kOk;
}

}  // namespace Tolvar
