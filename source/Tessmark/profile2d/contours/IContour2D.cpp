// Reading and editing a contour vertex by vertex.

#include "Tessmark/profile2d/contours/IContour2D.h"

#include <cmath>

#include "Tessmark/core/base/ModuleTol.h"
#include "platform/kxbase/KxGeAngle.h"

namespace Tolvar {
namespace {

// Wraps `index` in place for the caller. On a closed contour of four vertices 6 becomes 2, but -1
// is not wrapped and fails. The test for emptiness comes first because the modulo would divide by
// zero.
Status2D normalizeVertexIndex(const IContour2D& contour, int& index) {
  if (contour.isEmpty()) return Status2D::kEmptyContour;
  if (contour.isClosed() && index > 0) index %= contour.numVerts();
  return contour.hasVertex(index) ? Status2D::kOk : Status2D::kInvalidIndex;
}

}  // namespace

void IContour2D::copyFrom(const IContour2D& other) {
  // `assignVertices` must not be given the contour's own storage.
  if (&other == this) return;
  assignVertices(other.vertices());
  setClosed(other.isClosed());
}

void IContour2D::clear() {
  assignVertices({});
  setClosed(false);
}

bool IContour2D::closeIfEndsMeet(const KxGeTol& tol) {
  // A single vertex would match itself and be removed, hence the count.
  if (numVerts() <= 1 || !vertices().front().point.isEqualTo(vertices().back().point, tol)) return false;
  // The segment count survives: five vertices with four segments become four vertices with four
  // segments, the last now ending at vertex 0.
  removeVertices(numVerts() - 1, 1);
  setClosed(true);
  return true;
}

bool IContour2D::hasArcs() const {
  const int count = numSegs();
  for (int i = 0; i < count; ++i) {
    if (segKind(i) == SegmentKind::kArc) return true;
  }
  return false;
}

SegmentKind IContour2D::segKind(int index) const {
  KxGePoint2d start;
  KxGePoint2d end;
  double bulge = 0;
  return isFailure(getSegEnds(index, start, end, bulge)) ? SegmentKind::kNone : segmentKind(start, end, bulge);
}

Status2D IContour2D::getSegEnds(int index, KxGePoint2d& start, KxGePoint2d& end, double& bulge) const {
  if (!hasSegment(index)) return Status2D::kInvalidIndex;
  const std::span<const ContourVertex> all = vertices();
  start = all[index].point;
  // The modulo brings the last segment of a closed contour back to vertex 0.
  end = all[(index + 1) % all.size()].point;
  bulge = all[index].bulge;
  return Status2D::kOk;
}

Status2D IContour2D::getLineSegAt(int index, KxGeLineSeg2d& out) const {
  // `segmentAt` expects a good index, so it is checked here.
  return hasSegment(index) ? segmentAt(index).getLineSeg(out) : Status2D::kInvalidIndex;
}

Status2D IContour2D::getArcSegAt(int index, KxGeCircArc2d& out) const {
  return hasSegment(index) ? segmentAt(index).getCircArc(out) : Status2D::kInvalidIndex;
}

Status2D IContour2D::getVertexAt(int index, KxGePoint2d* point, double* bulge, SegmentTag* tag) const {
  if (const Status2D status = normalizeVertexIndex(*this, index); isFailure(status)) return status;
  const ContourVertex& vertex = vertices()[index];
  if (point != nullptr) *point = vertex.point;
  if (bulge != nullptr) *bulge = vertex.bulge;
  if (tag != nullptr) *tag = vertex.tag;
  return Status2D::kOk;
}

Status2D IContour2D::getVertexAngle(int index, double& angle) const {
  if (const Status2D status = normalizeVertexIndex(*this, index); isFailure(status)) return status;
  angle = 0;
  // On an open contour vertices 0 and `numSegs()` are the free ends, where one of the two tangents
  // is missing.
  if (isClosed() || (index > 0 && index < numSegs())) {
    const KxGeVector2d onwards = segmentAt(index).tangentAt(0);
    const KxGeVector2d back = -segmentAt((index == 0 ? numSegs() : index) - 1).tangentAt(1);
    // Measures counter-clockwise from the outgoing tangent to the reversed incoming one. At a
    // corner of a counter-clockwise square, (0, 1) and (-1, 0) give pi/2; run clockwise, the
    // corner gives 3 pi/2.
    angle = kxNormalizedAngle(std::atan2(cross2d(onwards, back), onwards.dotProduct(back)));
  }
  return Status2D::kOk;
}

Status2D IContour2D::setPointAt(int index, const KxGePoint2d& point) {
  double bulge = 0;
  const Status2D status = getBulgeAt(index, bulge);
  return isFailure(status) ? status : setVertexAt(index, point, bulge);
}

Status2D IContour2D::setBulgeAt(int index, double bulge) {
  KxGePoint2d point;
  const Status2D status = getPointAt(index, point);
  return isFailure(status) ? status : setVertexAt(index, point, bulge);
}

Status2D IContour2D::setVertexAt(int index, const KxGePoint2d& point, double bulge) {
  const Status2D status = normalizeVertexIndex(*this, index);
  // `tagAt` does not wrap, so it needs the index that was normalized above. The vertex keeps its
  // tag.
  if (!isFailure(status)) replaceVertex(index, {point, bulge, tagAt(index)});
  return status;
}

Status2D IContour2D::startPoint(KxGePoint2d& out) const {
  // Without this test an empty contour would give `kEmptyContour` from `getPointAt`.
  return isEmpty() ? Status2D::kInvalidIndex : getPointAt(0, out);
}

Status2D IContour2D::endPoint(KxGePoint2d& out) const {
  // On an open contour `numSegs()` is the last vertex; on a closed one it equals the vertex count
  // and wraps to vertex 0.
  return isEmpty() ? Status2D::kInvalidIndex : getPointAt(numSegs(), out);
}

// The reference may point into the contour's storage, so it must not be kept across an edit.
const SegmentTag& IContour2D::tagAt(int index) const {
  return hasVertex(index) ? vertices()[index].tag : SegmentTag::kDefault;
}

Status2D IContour2D::setTagAt(int index, const SegmentTag& tag) {
  if (!hasVertex(index)) return Status2D::kInvalidIndex;
  tagAtForWrite(index) = tag;
  return Status2D::kOk;
}

Status2D IContour2D::setTagDataAt(int index, std::int64_t data) { return setTagAt(index, {data, tagAt(index).flags}); }

Status2D IContour2D::insertVertexAt(int index, const KxGePoint2d& point, double bulge, const SegmentTag* tag) {
  if (index < 0 || index > numVerts()) return Status2D::kInvalidIndex;
  // The local copy keeps the new vertex out of the contour's own storage, as `insertVertices`
  // requires, even if `point` or `tag` refers to it.
  const ContourVertex vertex{point, bulge, tag != nullptr ? *tag : SegmentTag::kDefault};
  insertVertices(index, {&vertex, 1});
  return Status2D::kOk;
}

Status2D IContour2D::appendVertex(const KxGePoint2d& point, double bulge, const SegmentTag* tag) {
  return insertVertexAt(numVerts(), point, bulge, tag);
}

Status2D IContour2D::appendPoints(const std::vector<KxGePoint2d>& points) {
  if (points.empty()) return Status2D::kInvalidIndex;
  // The count must include the present vertices, because `reserveVertices` drops those beyond it.
  reserveVertices(numVerts() + static_cast<int>(points.size()));
  for (const KxGePoint2d& point : points) appendVertex(point);
  return Status2D::kOk;
}

Status2D IContour2D::appendSegmentTo(double bulge, const KxGePoint2d& end, const SegmentTag& tag) {
  if (isEmpty()) return Status2D::kEmptyContour;
  // A segment's bulge and tag live on its start vertex, so the present last vertex takes them
  // before the end is appended.
  replaceVertex(numVerts() - 1, {vertices().back().point, bulge, tag});
  return appendVertex(end);
}

Status2D IContour2D::appendSeg(const IBulgeSeg2D& seg, bool allowGap, const KxGeTol& tol) {
  // Starting with the segment's own start point makes the test below succeed for an empty contour.
  if (isEmpty()) appendVertex(seg.startPt());
  const KxGePoint2d last = vertices().back().point;
  if (last.isEqualTo(seg.startPt(), tol)) return appendSegmentTo(seg.bulge(), seg.endPt(), seg.tag());
  if (!allowGap) return Status2D::kNotConnected;
  // The segment is shifted, not stretched: from a last vertex (1, 1), a segment from (5, 5) to (7,
  // 5) ends at (3, 1).
  appendSegmentTo(seg.bulge(), last + seg.chord(), seg.tag());
  return Status2D::kGapBridged;
}

Status2D IContour2D::appendContour(const IContour2D& other, bool allowGap, double maxGap) {
  if (&other == this) return Status2D::kInvalidArgument;
  if (other.isEmpty()) return Status2D::kOk;
  if (isEmpty()) {
    // Only this branch takes over the closed flag; further down, just the vertices of `other` are
    // appended.
    copyFrom(other);
    return Status2D::kOk;
  }
  // Copied by value, since the vertex it comes from may be removed below.
  const KxGePoint2d last = vertices().back().point;
  const KxGePoint2d& next = other.vertices().front().point;
  const bool meets = last.isEqualTo(next, gModuleTol);
  if (meets) {
    // The first vertex of `other` takes the place of this one and brings the bulge and tag of its
    // segment.
    removeVertices(numVerts() - 1, 1);
  } else if (allowGap && last.distanceTo(next) <= maxGap) {
    // The last vertex may hold a bulge from before; zero makes the bridge straight. Its tag stays
    // and becomes the bridge's.
    setBulgeAt(numVerts() - 1, 0);
  } else {
    return Status2D::kNotConnected;
  }
  insertVertices(numVerts(), other.vertices());
  return meets ? Status2D::kOk : Status2D::kGapBridged;
}

Status2D IContour2D::removeVertexAt(int index) {
  // Unlike `setVertexAt`, this does not wrap an index beyond the last vertex.
  if (!hasVertex(index)) return Status2D::kInvalidIndex;
  removeVertices(index, 1);
  return Status2D::kOk;
}

}  // namespace Tolvar
