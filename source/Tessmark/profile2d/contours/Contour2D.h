#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Tessmark/profile2d/contours/Contour2DTraversingReactor.h"
#include "Tessmark/profile2d/contours/IContour2D.h"
#include "Tessmark/profile2d/segments/Segment2D.h"

namespace Tolvar {

/// A new cached contour, copied from `source` unless that is null.
std::unique_ptr<IContour2D> toCachedContour(const IContour2D* source);

/// A value that owns one contour. See `IContour2D` for the operations that it forwards; where they take no tolerance
/// or approximation here, the module's apply. A handle that was moved from can only be cleared, given a type, assigned
/// and destroyed.
class Contour2D {
public:
  Contour2D() : Contour2D(ImplType::kLight) {}
  explicit Contour2D(ImplType type) { setImplType(type); }
  explicit Contour2D(const IContour2D& source, ImplType type = ImplType::kLight);
  /// The open contour of one segment.
  explicit Contour2D(const IBulgeSeg2D& seg, ImplType type = ImplType::kLight);
  /// The counter-clockwise rectangle of `box`, starting at its lower corner.
  explicit Contour2D(const KxGeExtents2d& box);

  /// A copy is always light, and a handle that is assigned a copy keeps its type. A move takes the type along.
  Contour2D(const Contour2D& other) : Contour2D(other.impl()) {}
  Contour2D(Contour2D&&) noexcept = default;
  Contour2D& operator=(const Contour2D& other);
  Contour2D& operator=(const IContour2D& source);
  Contour2D& operator=(Contour2D&&) noexcept = default;
  /// Copies `source` with its type and its caches.
  void assignClone(const IContour2D& source);
  /// Unless the contour has that type already, discards it for an empty one: cached when asked for, else light.
  void setImplType(ImplType type);
  void swap(Contour2D& other) noexcept { impl_.swap(other.impl_); }

  IContour2D& impl() { return *impl_; }
  const IContour2D& impl() const { return *impl_; }
  IContour2D* operator->() { return impl_.get(); }
  const IContour2D* operator->() const { return impl_.get(); }

  /// Reports each segment to `reactor`; false when the reactor stopped the walk.
  bool traverse(Contour2DTraversingReactor& reactor) const;

  // Building.

  void clear();
  Status2D appendVertex(const KxGePoint2d& point, double bulge = 0, std::int64_t tagData = 0,
                        std::uint32_t tagFlags = 0);
  Status2D prependVertex(const KxGePoint2d& point, double bulge) {
    return impl_->insertVertexAt(0, point, bulge, nullptr);
  }
  /// Adds the arc from the contour's end through a third point, or a straight segment when there is no such arc. The
  /// tag goes to the new vertex. `kEmptyContour` when there is no end to start from.
  Status2D appendArc(const KxGePoint2d& end, const KxGePoint2d& through, std::int64_t tagData, std::uint32_t tagFlags);
  Status2D appendSeg(const Segment2D& seg);
  Status2D appendContour(const Contour2D& other, bool allowGap, double maxGap) {
    return impl_->appendContour(other.impl(), allowGap, maxGap);
  }
  /// The index of the vertex at `length`; -1 when that lies outside the contour.
  int insertVertexAtLength(double length, const KxGeTol& tol);
  void setCounterClockwise(bool counterClockwise);
  void removeCoincidentVertices();
  Status2D approximateArcs(Contour2D& dest) const;
  Status2D approximateArcs() { return approximateArcs(*this); }

  // Lengthening an open contour along its end tangents by ten times its length; `extendStart` by a hundred times.

  /// Does nothing to a contour without length.
  void extendEnd();
  Status2D extendStart();
  Status2D extendEnds();

  // Asking.

  Status2D getVertexAt(int index, KxGePoint2d* point, double* bulge, std::int64_t* tagData,
                       std::uint32_t* tagFlags) const;
  /// Whether the contour has a vertex and ends where it starts.
  bool endsMeet(const KxGeTol& tol) const;
  Status2D tangentAtLength(double length, KxGeVector2d& out) const;
  double closestParam(const KxGePoint2d& point) const { return impl_->closestParam(point, nullptr); }
  /// `getExtents`, except that a contour without segments adds nothing.
  void addExtents(KxGeExtents2d& box) const;
  bool isInside(const Contour2D& other, bool allowOnBoundary) const {
    return impl_->isInside(other.impl(), allowOnBoundary);
  }
  int intersectWith(const Contour2D& other, std::vector<Intersection2D>& out) const;
  int intersectWithSeg(const Segment2D& seg, std::vector<Intersection2D>& out, const KxGeTol& tol) const {
    return impl_->intersectWithSeg(seg.seg(), out, tol);
  }
  /// Against the line through the curve's points at 0 and 1.
  template <class Curve>
  int intersectWithCurve(const Curve& curve, std::vector<Intersection2D>& out, const KxGeTol& tol) const {
    return impl_->intersectWithLine(curve.evalPoint(0), curve.evalPoint(1) - curve.evalPoint(0), out, tol);
  }
  /// The intersection that lies nearest, as the crow flies, to an end of this contour; false when there is none.
  bool nearestIntersectionToStart(const Contour2D& other, Intersection2D& out) const;
  bool nearestIntersectionToEnd(const Contour2D& other, Intersection2D& out) const;

  // The tag of one vertex. A setter gives `kInvalidIndex` when there is no such vertex.

  bool tagBit8At(int index) const { return impl_->tagAt(index).has(SegmentTag::kMarked); }
  bool tagBit9At(int index) const { return impl_->tagAt(index).has(SegmentTag::kApproximatesArc); }
  bool tagBit10At(int index) const { return impl_->tagAt(index).has(SegmentTag::kContinuesSurface); }
  std::uint8_t sideCodeAt(int index) const { return impl_->tagAt(index).sideCode(); }
  std::uint32_t tagFlagsAt(int index) const { return impl_->tagAt(index).flags; }
  Status2D setTagBit8At(int index, bool on) { return setMarkAt(index, SegmentTag::kMarked, on); }
  Status2D setTagBit9At(int index, bool on) { return setMarkAt(index, SegmentTag::kApproximatesArc, on); }
  Status2D setTagBit10At(int index, bool on) { return setMarkAt(index, SegmentTag::kContinuesSurface, on); }
  Status2D setSideCodeAt(int index, std::uint8_t code);
  Status2D setTagFlagsAt(int index, std::uint32_t flags);
  /// Sets the bits of `mask` in the data word of every vertex to those of `value`.
  Status2D setTagDataBits(std::int64_t value, std::int64_t mask);

  // Forwarded as they are.

  ImplType implType() const { return impl_->implType(); }
  std::span<const ContourVertex> vertices() const { return impl_->vertices(); }
  bool isClosed() const { return impl_->isClosed(); }
  void setClosed(bool closed) { impl_->setClosed(closed); }
  bool isEmpty() const { return impl_->isEmpty(); }
  int numVerts() const { return impl_->numVerts(); }
  int numSegs() const { return impl_->numSegs(); }
  double endParam() const { return impl_->endParam(); }
  bool hasArcs() const { return impl_->hasArcs(); }
  SegmentKind segKind(int index) const { return impl_->segKind(index); }
  Status2D getSeg(int index, Segment2D& out) const { return impl_->getSeg(index, out.seg()); }
  Status2D getSegEnds(int index, KxGePoint2d& start, KxGePoint2d& end, double& bulge) const {
    return impl_->getSegEnds(index, start, end, bulge);
  }
  Status2D getLineSegAt(int index, KxGeLineSeg2d& out) const { return impl_->getLineSegAt(index, out); }
  Status2D getArcSegAt(int index, KxGeCircArc2d& out) const { return impl_->getArcSegAt(index, out); }
  Status2D getPointAt(int index, KxGePoint2d& out) const { return impl_->getPointAt(index, out); }
  Status2D getBulgeAt(int index, double& out) const { return impl_->getBulgeAt(index, out); }
  Status2D getVertexAngle(int index, double& angle) const { return impl_->getVertexAngle(index, angle); }
  Status2D setPointAt(int index, const KxGePoint2d& point) { return impl_->setPointAt(index, point); }
  Status2D setBulgeAt(int index, double bulge) { return impl_->setBulgeAt(index, bulge); }
  Status2D setVertexAt(int index, const KxGePoint2d& point, double bulge) {
    return impl_->setVertexAt(index, point, bulge);
  }
  void reserveVertices(int count) { impl_->reserveVertices(count); }
  int tagDataAt(int index) const { return impl_->tagDataAt(index); }
  Status2D setTagDataAt(int index, std::int64_t data) { return impl_->setTagDataAt(index, data); }
  Status2D appendPoints(const std::vector<KxGePoint2d>& points) { return impl_->appendPoints(points); }
  Status2D removeVertexAt(int index) { return impl_->removeVertexAt(index); }
  Status2D startPoint(KxGePoint2d& out) const { return impl_->startPoint(out); }
  Status2D endPoint(KxGePoint2d& out) const { return impl_->endPoint(out); }
  double length() const { return impl_->length(); }
  Status2D evalTangent(double param, KxGeVector2d& out) const { return impl_->evalTangent(param, out); }
  Status2D evalPoint(double param, KxGePoint2d& out) const { return impl_->evalPoint(param, out); }
  Status2D evalPointAtLength(double length, KxGePoint2d& out) const { return impl_->evalPointAtLength(length, out); }
  Status2D paramToLength(double param, double& length) const { return impl_->paramToLength(param, length); }
  Status2D lengthToParam(double length, double& param) const { return impl_->lengthToParam(length, param); }
  Status2D normalizeParam(double& param) const { return impl_->normalizeParam(param); }
  Status2D normalizeLength(double& length) const { return impl_->normalizeLength(length); }
  bool paramsWithin(double a, double b, double tol) const { return impl_->paramsWithin(a, b, tol); }
  bool lengthsWithin(double a, double b, double tol) const { return impl_->lengthsWithin(a, b, tol); }
  Status2D getExtents(KxGeExtents2d& box) const { return impl_->getExtents(box); }
  double area() const { return impl_->area(); }
  double absArea() const { return impl_->absArea(); }
  bool isCounterClockwise() const { return impl_->isCounterClockwise(); }
  bool isConvex() const { return impl_->isConvex(); }
  bool isOn(const KxGePoint2d& point, double* param, const KxGeTol& tol) const {
    return impl_->isOn(point, param, tol);
  }
  bool contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const {
    return impl_->contains(point, onBoundary, tol);
  }
  bool isSelfIntersecting(const KxGeTol& tol, bool allowTouching) const {
    return impl_->isSelfIntersecting(tol, allowTouching);
  }
  bool isValidRegion(const KxGeTol& tol) const { return impl_->isValidRegion(tol); }
  Status2D transformBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation) {
    return impl_->transformBy(matrix, approximation);
  }
  void reverse() { impl_->reverse(); }
  void mergeSegments(int options, const KxGeTol& tol) { impl_->mergeSegments(options, tol); }
  int insertVertexAtParam(double param, const KxGeTol& tol) { return impl_->insertVertexAtParam(param, tol); }
  Status2D insertVerticesAtParams(const std::vector<double>& params, const KxGeTol& tol) {
    return impl_->insertVerticesAtParams(params, tol);
  }
  Status2D getSubContour(double a, double b, Contour2D& dest, const KxGeTol& tol) const {
    return impl_->getSubContour(a, b, dest.impl(), tol);
  }

private:
  Status2D setMarkAt(int index, std::uint32_t mark, bool on);

  std::unique_ptr<IContour2D> impl_;
};

}  // namespace Tolvar
