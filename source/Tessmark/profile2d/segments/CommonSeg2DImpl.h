#pragma once

#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

namespace Tolvar {

/// A segment that works everything out from its ends and its bulge each time it is asked.
class CommonSeg2DImpl : public IBulgeSeg2D {
public:
  ImplType implType() const override { return ImplType::kView; }
  SegmentKind kind() const override { return segmentKind(startPt(), endPt(), bulge()); }
  SegmentMeasures measures() const override { return measureSegment(startPt(), endPt(), bulge()); }
  const SegmentTag& tag() const override { return SegmentTag::kDefault; }
  SegmentTag& tagForWrite() override { return scratchTag(); }

  /// Follows the bulge even where that is too small to make an arc.
  double includedAngle() const override;
  /// Zero unless the segment is an arc.
  double startAngle() const override;
  /// Leaves the angles alone when it fails.
  Status2D getArcData(KxGePoint2d& center, double& radius, double& startAngle, double& includedAngle) const override;
  Status2D setFrom(const IBulgeSeg2D& source) override;
};

/// A segment whose `measures` are stored somewhere, and which answers from them.
class MeasuredSeg2DImpl : public CommonSeg2DImpl {
public:
  ImplType implType() const final { return ImplType::kCached; }
  SegmentKind kind() const override { return measures().kind; }
  double includedAngle() const final { return measures().includedAngle; }
  /// A straight segment answers as an arc without angle would.
  double startAngle() const final;
  /// Zeroes the angles when it fails.
  Status2D getArcData(KxGePoint2d& center, double& radius, double& startAngle, double& includedAngle) const final;
};

}  // namespace Tolvar
