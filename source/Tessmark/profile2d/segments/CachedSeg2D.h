#pragma once

#include "Tessmark/profile2d/segments/BulgeSeg2D.h"

namespace Tolvar {

/// An owning segment that measures itself once per change, for callers that ask it many questions.
class CachedSeg2D final : public MeasuredSeg2DImpl {
public:
  CachedSeg2D() = default;
  CachedSeg2D(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag = {})
      : CachedSeg2D(BulgeSeg2D(start, end, bulge, tag)) {}
  /// The arc through a third point; straight when there is none.
  CachedSeg2D(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through)
      : CachedSeg2D(BulgeSeg2D(start, end, through)) {}
  /// A source that is cached itself hands its measures over, here and in `setFrom`.
  explicit CachedSeg2D(const IBulgeSeg2D& source) : plain_(source), measures_(source.measures()) {}

  const KxGePoint2d& startPt() const override { return plain_.startPt(); }
  const KxGePoint2d& endPt() const override { return plain_.endPt(); }
  double bulge() const override { return plain_.bulge(); }
  SegmentKind kind() const override { return measures_.kind; }
  SegmentMeasures measures() const override { return measures_; }
  const SegmentTag& tag() const override { return plain_.tag(); }
  SegmentTag& tagForWrite() override { return plain_.tagForWrite(); }

  Status2D set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag) override {
    return setFrom(BulgeSeg2D(start, end, bulge, tag));
  }
  Status2D setFrom(const IBulgeSeg2D& source) override {
    *this = CachedSeg2D(source);
    return Status2D::kOk;
  }

private:
  BulgeSeg2D plain_;
  SegmentMeasures measures_;
};

}  // namespace Tolvar
