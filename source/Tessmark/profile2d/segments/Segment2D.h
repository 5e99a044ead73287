#pragma once

#include <cstdint>
#include <memory>

#include "Tessmark/profile2d/segments/IBulgeSeg2D.h"

namespace Tolvar {

/// A new light or cached segment, copied from `source` unless that is null. Null for any other type.
std::unique_ptr<IBulgeSeg2D> createSeg2D(ImplType type, const IBulgeSeg2D* source);

/// A value that owns one segment of a type chosen at run time. See `IBulgeSeg2D` for the operations that it forwards.
/// A handle made with a type that `createSeg2D` refuses is null: it can only be copied, assigned and destroyed.
class Segment2D {
public:
  explicit Segment2D(ImplType type = ImplType::kLight) : Segment2D(nullptr, type) {}
  Segment2D(const KxGePoint2d& start, const KxGePoint2d& end, double bulge);
  /// The arc through a third point; straight when there is none.
  Segment2D(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through);
  Segment2D(const IBulgeSeg2D* source, ImplType type) : seg_(createSeg2D(type, source)) {}
  Segment2D(const Segment2D& other, ImplType type = ImplType::kLight) : Segment2D(other.seg_.get(), type) {}

  /// The segment keeps its type; a null handle gets a light one. Assigning a null handle changes nothing.
  Segment2D& operator=(const Segment2D& other);
  Segment2D& operator=(const IBulgeSeg2D& source);

  bool isNull() const { return seg_ == nullptr; }
  IBulgeSeg2D& seg() { return *seg_; }
  const IBulgeSeg2D& seg() const { return *seg_; }

  /// Moves the segment by `distance` in the direction `angle` to the left of its chord, and clears the tag's flags.
  /// `kWrongSegmentKind` when there is no chord.
  Status2D moveAlong(double angle, double distance);
  Status2D set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, std::int64_t tagData) {
    return seg_->set(start, end, bulge, {tagData, 0});
  }
  /// Against the line through the curve's points at 0 and 1.
  template <class Curve>
  int intersectWithCurve(const Curve& curve, Intersection2D* first, Intersection2D* second, const KxGeTol& tol) const {
    return seg_->intersectWithLine(curve.evalPoint(0), curve.evalPoint(1) - curve.evalPoint(0), first, second, tol);
  }

  std::int64_t tagData() const { return seg_->tag().data; }
  std::uint32_t tagFlags() const { return seg_->tag().flags; }
  std::uint8_t sideCode() const { return seg_->tag().sideCode(); }
  bool tagBit8() const { return seg_->tag().has(SegmentTag::kMarked); }
  bool tagBit9() const { return seg_->tag().has(SegmentTag::kApproximatesArc); }
  void setTagData(std::int64_t data) { seg_->tagForWrite().data = data; }
  void setTagFlags(std::uint32_t flags) { seg_->tagForWrite().flags = flags; }
  void setSideCode(std::uint8_t code) { seg_->tagForWrite().setSideCode(code); }
  void setTagBit8(bool on) { seg_->tagForWrite().set(SegmentTag::kMarked, on); }
  void setTagBit9(bool on) { seg_->tagForWrite().set(SegmentTag::kApproximatesArc, on); }

  ImplType implType() const { return seg_->implType(); }
  const KxGePoint2d& startPt() const { return seg_->startPt(); }
  const KxGePoint2d& endPt() const { return seg_->endPt(); }
  double bulge() const { return seg_->bulge(); }
  SegmentKind kind() const { return seg_->kind(); }
  double sagitta() const { return seg_->sagitta(); }
  void chord(KxGeVector2d& out) const { seg_->chord(out); }
  double chordLength() const { return seg_->chordLength(); }
  double length() const { return seg_->length(); }
  KxGePoint2d center() const { return seg_->center(); }
  double radius() const { return seg_->radius(); }
  double includedAngle() const { return seg_->includedAngle(); }
  double startAngle() const { return seg_->startAngle(); }
  Status2D getCenterAndRadius(KxGePoint2d& center, double& radius) const {
    return seg_->getCenterAndRadius(center, radius);
  }
  Status2D getArcData(KxGePoint2d& center, double& radius, double& startAngle, double& includedAngle) const {
    return seg_->getArcData(center, radius, startAngle, includedAngle);
  }
  Status2D getLineSeg(KxGeLineSeg2d& out) const { return seg_->getLineSeg(out); }
  Status2D getCircArc(KxGeCircArc2d& out) const { return seg_->getCircArc(out); }
  Status2D evalPoint(double t, KxGePoint2d& out) const { return seg_->evalPoint(t, out); }
  Status2D evalTangent(double t, KxGeVector2d& out) const { return seg_->evalTangent(t, out); }
  Status2D getSubSeg(double t0, double t1, IBulgeSeg2D& out) const { return seg_->getSubSeg(t0, t1, out); }
  Status2D getOffsetSeg(double distance, IBulgeSeg2D& out) const { return seg_->getOffsetSeg(distance, out); }
  void addToExtents(KxGeExtents2d& box, double margin) const { seg_->addToExtents(box, margin); }
  bool isOn(const KxGePoint2d& point, double* t, const KxGeTol& tol) const { return seg_->isOn(point, t, tol); }
  double closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const {
    return seg_->closestParam(point, closest);
  }
  double areaTerm(const KxGePoint2d& origin) const { return seg_->areaTerm(origin); }
  int rayCrossings(const KxGePoint2d& point, bool* onSeg, const KxGeTol& tol) const {
    return seg_->rayCrossings(point, onSeg, tol);
  }
  int intersectWith(const IBulgeSeg2D& other, Intersection2D* first, Intersection2D* second, const KxGeTol& tol) const {
    return seg_->intersectWith(other, first, second, tol);
  }
  int intersectPoints(const IBulgeSeg2D& other, KxGePoint2d* first, KxGePoint2d* second, const KxGeTol& tol) const {
    return seg_->intersectPoints(other, first, second, tol);
  }
  Status2D setFrom(const IBulgeSeg2D& source) { return seg_->setFrom(source); }
  Status2D setFromArc(const KxGeCircArc2d& arc) { return seg_->setFromArc(arc); }
  Status2D setFromLineSeg(const KxGeLineSeg2d& line) { return seg_->setFromLineSeg(line); }
  Status2D setThreePoints(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through) {
    return seg_->setThreePoints(start, end, through);
  }
  Status2D transformBy(const KxGeMatrix2d& matrix) { return seg_->transformBy(matrix); }
  Status2D reverse() { return seg_->reverse(); }

private:
  std::unique_ptr<IBulgeSeg2D> seg_;
};

}  // namespace Tolvar
