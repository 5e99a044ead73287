/*
 * Makes segments of a type chosen at run time and gives the owning handle its assignments, which
 * both end in `setFrom` on the held segment, and its sideways move, which ends in `set`.
 */
#include "Tessmark/profile2d/segments/Segment2D.h"

#include "Tessmark/profile2d/segments/CachedSeg2D.h"

namespace Tolvar {

std::unique_ptr<IBulgeSeg2D> createSeg2D(ImplType type, const IBulgeSeg2D* source) {
  std::unique_ptr<IBulgeSeg2D> seg;
  if (type == ImplType::kLight) seg = std::make_unique<BulgeSeg2D>();
  if (type == ImplType::kCached) seg = std::make_unique<CachedSeg2D>();
  // `seg` is still null here when the type matched neither line above.
  if (seg && source != nullptr) seg->setFrom(*source);
  return seg;
}

Segment2D::Segment2D(const KxGePoint2d& start, const KxGePoint2d& end, double bulge)
    : seg_(std::make_unique<BulgeSeg2D>(start, end, bulge)) {}

Segment2D::Segment2D(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through)
    : seg_(std::make_unique<BulgeSeg2D>(start, end, through)) {}

Segment2D& Segment2D::operator=(const Segment2D& other) {
  if (this != &other && !other.isNull()) *this = other.seg();
  return *this;
}

Segment2D& Segment2D::operator=(const IBulgeSeg2D& source) {
  if (isNull()) seg_ = std::make_unique<BulgeSeg2D>();
  seg_->setFrom(source);
  return *this;
}

Status2D Segment2D::moveAlong(double angle, double distance) {
  const KxGeVector2d chord = seg_->chord();
  // A chord without length gives no direction to shift in.
  if (chord.isZeroLength()) return Status2D::kWrongSegmentKind;
  const KxGeVector2d shift = chord.normal().rotateBy(angle) * distance;
  // The same shift at both ends and an unchanged bulge keep the shape.
  return set(startPt() + shift, endPt() + shift, bulge(), tagData());
}

}  // namespace Tolvar
