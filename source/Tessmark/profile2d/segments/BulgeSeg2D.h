#pragma once

#include "Tessmark/profile2d/segments/CommonSeg2DImpl.h"

namespace Tolvar {

/// A segment that owns its ends, its bulge and its tag, and nothing else.
class BulgeSeg2D final : public CommonSeg2DImpl {
public:
  BulgeSeg2D() = default;
  BulgeSeg2D(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag = {})
      : start_(start), end_(end), bulge_(bulge), tag_(tag) {}
  /// The arc through a third point; straight when there is none.
  BulgeSeg2D(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through);
  explicit BulgeSeg2D(const IBulgeSeg2D& source)
      : BulgeSeg2D(source.startPt(), source.endPt(), source.bulge(), source.tag()) {}

  ImplType implType() const override { return ImplType::kLight; }
  const KxGePoint2d& startPt() const override { return start_; }
  const KxGePoint2d& endPt() const override { return end_; }
  double bulge() const override { return bulge_; }
  const SegmentTag& tag() const override { return tag_; }
  SegmentTag& tagForWrite() override { return tag_; }
  Status2D set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag) override;

private:
  KxGePoint2d start_, end_;
  double bulge_ = 0;
  SegmentTag tag_;
};

}  // namespace Tolvar
