/*
 * Implements the owning contour handle on top of a light or cached store that it reaches through
 * `impl_`. Most work is passed on to that store with the module's tolerance filled in; what is
 * done here is the choice of store, the walk over segments, arcs through a point, extension along
 * the end tangents and edits of tags. Apart from clearing, choosing a type and being assigned to,
 * the operations need a store to be present.
 */
#include "Tessmark/profile2d/contours/Contour2D.h"

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/ArcSampling.h"
#include "Tessmark/profile2d/contours/TContour2DImpl.h"
#include "Tessmark/profile2d/segments/Nearest.h"

namespace Tolvar {
namespace {

/// The length of an extension, in lengths of the contour.
constexpr double kExtension = 10;
constexpr double kLongExtension = 100;

/// The point `distance` along the tangent at a parameter.
KxGePoint2d pointAhead(const IContour2D& contour, double param, double distance) {
  // The statuses are not looked at, so callers first make sure that the contour can be evaluated
  // at `param`. A negative `distance` goes backwards, which is how the start is extended.
  KxGePoint2d point;
  KxGeVector2d tangent;
  contour.evalPoint(param, point);
  contour.evalTangent(param, tangent);
  return point + tangent * distance;
}

bool findNearestIntersection(const Contour2D& contour, double param, const Contour2D& other, Intersection2D& out) {
  std::vector<Intersection2D> records;
  // Without an intersection `out` is left as it was.
  if (contour.intersectWith(other, records) == 0) return false;
  KxGePoint2d point;
  contour.evalPoint(param, point);
  out = nearestIntersection(point, records);
  return true;
}

}  // namespace

std::unique_ptr<IContour2D> toCachedContour(const IContour2D* source) {
  // A clone keeps the caches that the source has already filled; copying vertex by vertex into a
  // new contour would start with none.
  if (source != nullptr && source->implType() == ImplType::kCached) return source->clone();
  auto contour = std::make_unique<CachedContour2DImpl>();
  if (source != nullptr) contour->copyFrom(*source);
  return contour;
}

Contour2D::Contour2D(const IContour2D& source, ImplType type) : Contour2D(type) { impl_->copyFrom(source); }

Contour2D::Contour2D(const IBulgeSeg2D& seg, ImplType type) : Contour2D(type) {
  impl_->appendSeg(seg, false, gModuleTol);
}

Contour2D::Contour2D(const KxGeExtents2d& box) : Contour2D() {
  const KxGePoint2d& low = box.minPoint();
  const KxGePoint2d& high = box.maxPoint();
  appendPoints({low, {high.x, low.y}, high, {low.x, high.y}});
  setClosed(true);
}

Contour2D& Contour2D::operator=(const Contour2D& other) {
  if (this != &other) *this = other.impl();
  return *this;
}

Contour2D& Contour2D::operator=(const IContour2D& source) {
  // A handle that was moved from has no store, and gets a light one before the copy.
  if (!impl_) setImplType(ImplType::kLight);
  impl_->copyFrom(source);
  return *this;
}

void Contour2D::assignClone(const IContour2D& source) {
  // Cloning its own store would only replace it with an equal one, so that case is skipped.
  if (&source != impl_.get()) impl_ = source.clone();
}

void Contour2D::setImplType(ImplType type) {
  if (impl_ && impl_->implType() == type) return;
  if (type == ImplType::kCached) {
    impl_ = std::make_unique<CachedContour2DImpl>();
  } else {
    impl_ = std::make_unique<SimpleContour2DImpl>();
  }
}

bool Contour2D::traverse(Contour2DTraversingReactor& reactor) const {
  const int count = numSegs();
  // A segment that is neither a line nor an arc is passed over without a report, and does not stop
  // the walk.
  for (int i = 0; i < count; ++i) {
    const SegmentKind kind = segKind(i);
    // Starts as null for each segment, so an arc is sampled only if `onArcSeg` sets it for that
    // arc. What it points to has to live until the samples have been reported.
    const ArcApproximation* approximation = nullptr;
    if (kind == SegmentKind::kLine && !reactor.onLineSeg(i)) return false;
    if (kind == SegmentKind::kArc && !reactor.onArcSeg(i, approximation)) return false;
    if (approximation != nullptr) {
      // Reports inner points only: an arc cut into 4 chords gives the points at 1/4, 1/2 and 3/4.
      // The reactor cannot stop the walk from within these calls.
      forEachInnerSample(impl_->segmentAt(i), *approximation,
                         [&](const KxGePoint2d& point) { reactor.onArcSamplePoint(i, point); });
    }
  }
  return true;
}

void Contour2D::clear() {
  // The check lets a handle that was moved from be cleared.
  if (impl_) impl_->clear();
}

Status2D Contour2D::appendVertex(const KxGePoint2d& point, double bulge, std::int64_t tagData, std::uint32_t tagFlags) {
  const SegmentTag tag{tagData, tagFlags};
  return impl_->appendVertex(point, bulge, &tag);
}

Status2D Contour2D::appendArc(const KxGePoint2d& end, const KxGePoint2d& through, std::int64_t tagData,
                              std::uint32_t tagFlags) {
  KxGePoint2d start;
  if (isFailure(endPoint(start))) return Status2D::kEmptyContour;
  // A bulge belongs to the vertex where its segment starts, so the arc's goes to the present last
  // vertex and the new one gets 0. A half circle from (0, 0) to (2, 0) through (1, -1) gives the
  // old vertex a bulge of size 1, the tangent of a quarter of 180 degrees.
  setBulgeAt(numVerts() - 1, BulgeSeg2D(start, end, through).bulge());
  return appendVertex(end, 0, tagData, tagFlags);
}

Status2D Contour2D::appendSeg(const Segment2D& seg) { return impl_->appendSeg(seg.seg(), false, gModuleTol); }

int Contour2D::insertVertexAtLength(double length, const KxGeTol& tol) {
  double param = 0;
  return isFailure(lengthToParam(length, param)) ? -1 : insertVertexAtParam(param, tol);
}

void Contour2D::setCounterClockwise(bool counterClockwise) {
  if (isCounterClockwise() != counterClockwise) reverse();
}

void Contour2D::removeCoincidentVertices() { impl_->removeCoincidentVertices(gModuleTol); }

Status2D Contour2D::approximateArcs(Contour2D& dest) const {
  return impl_->approximateArcs(dest.impl(), gDefaultArcApproximation, 0);
}

void Contour2D::extendEnd() {
  KxGeVector2d tangent;
  // Serves as the test for a usable end: when there is no tangent, nothing is appended.
  if (isFailure(evalTangent(endParam(), tangent))) return;
  appendVertex(pointAhead(impl(), endParam(), kExtension * length()));
}

Status2D Contour2D::extendStart() {
  if (isEmpty()) return Status2D::kEmptyContour;
  // The new vertex becomes index 0, so every older vertex index goes up by one.
  return prependVertex(pointAhead(impl(), 0, -kLongExtension * length()), 0);
}

Status2D Contour2D::extendEnds() {
  if (isEmpty()) return Status2D::kEmptyContour;
  // The reach and the end point are taken before the start is extended, since that changes both
  // the length and the parameters. A contour of length 2 grows by 20 at each end; measured after
  // the first step, the length would be 22 and the second reach 220.
  const double reach = kExtension * length();
  const KxGePoint2d end = pointAhead(impl(), endParam(), reach);
  prependVertex(pointAhead(impl(), 0, -reach), 0);
  return appendVertex(end);
}

Status2D Contour2D::getVertexAt(int index, KxGePoint2d* point, double* bulge, std::int64_t* tagData,
                                std::uint32_t* tagFlags) const {
  SegmentTag tag;
  const Status2D status = impl_->getVertexAt(index, point, bulge, &tag);
  // The tag outputs are written even when the status is a failure, so callers have to look at the
  // status before using them.
  if (tagData != nullptr) *tagData = tag.data;
  if (tagFlags != nullptr) *tagFlags = tag.flags;
  return status;
}

bool Contour2D::endsMeet(const KxGeTol& tol) const {
  // A closed contour passes without a comparison of points. An open contour with one vertex passes
  // too, as its first and last vertex are the same.
  return !isEmpty() && (isClosed() || vertices().front().point.isEqualTo(vertices().back().point, tol));
}

Status2D Contour2D::tangentAtLength(double length, KxGeVector2d& out) const {
  // Set first, so that a length that has no parameter leaves `kIdentity` in `out` and not an older
  // value.
  out = KxGeVector2d::kIdentity;
  double param = 0;
  const Status2D status = lengthToParam(length, param);
  return isFailure(status) ? status : evalTangent(param, out);
}

void Contour2D::addExtents(KxGeExtents2d& box) const {
  if (numSegs() > 0) getExtents(box);
}

int Contour2D::intersectWith(const Contour2D& other, std::vector<Intersection2D>& out) const {
  return impl_->intersectWith(other.impl(), out, gModuleTol);
}

bool Contour2D::nearestIntersectionToStart(const Contour2D& other, Intersection2D& out) const {
  return findNearestIntersection(*this, 0, other, out);
}

bool Contour2D::nearestIntersectionToEnd(const Contour2D& other, Intersection2D& out) const {
  // With fewer than two vertices the search measures from parameter 0, so both ends count as the
  // same place.
  return findNearestIntersection(*this, numVerts() > 1 ? endParam() : 0, other, out);
}

Status2D Contour2D::setMarkAt(int index, std::uint32_t mark, bool on) {
  // Changes one mark in a copy of the tag and writes the whole tag back, which keeps its data and
  // other marks. `setTagAt` reports a bad index.
  SegmentTag tag = impl_->tagAt(index);
  return impl_->setTagAt(index, tag.set(mark, on));
}

Status2D Contour2D::setSideCodeAt(int index, std::uint8_t code) {
  SegmentTag tag = impl_->tagAt(index);
  return impl_->setTagAt(index, tag.setSideCode(code));
}

Status2D Contour2D::setTagFlagsAt(int index, std::uint32_t flags) {
  // Replaces the flag word as a whole, so flags that are set now and missing from `flags` are
  // lost; the data word is kept.
  return impl_->setTagAt(index, {impl_->tagAt(index).data, flags});
}

Status2D Contour2D::setTagDataBits(std::int64_t value, std::int64_t mask) {
  for (int i = 0; i < numVerts(); ++i) {
    std::int64_t& data = impl_->tagAtForWrite(i).data;
    // Bits of `value` outside `mask` are ignored. Data 10 with mask 6 and value 4 gives 4 | 8 =
    // 12.
    data = (value & mask) | (data & ~mask);
  }
  return Status2D::kOk;
}

}  // namespace Tolvar
