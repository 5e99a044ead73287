// The geometric queries of a contour that need nothing but its interface.

#include <algorithm>
#include <array>
#include <utility>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/IContour2D.h"
#include "Tessmark/profile2d/contours/SweptQueries.h"

namespace Tolvar {
namespace {

// `contains` has to run first, since it fills the flag that the second operand reads.
bool liesStrictlyInside(const IContour2D& contour, const KxGePoint2d& point, const KxGeTol& tol) {
  bool onBoundary = false;
  return contour.contains(point, &onBoundary, tol) && !onBoundary;
}

// Averages offsets from the first vertex, which loses less precision than summing coordinates far
// from the origin. Needs at least one vertex. On a concave contour the result may lie outside.
KxGePoint2d vertexCentroid(std::span<const ContourVertex> vertices) {
  const KxGePoint2d& origin = vertices.front().point;
  KxGeVector2d sum;
  for (const ContourVertex& vertex : vertices) sum += vertex.point - origin;
  return origin + sum / static_cast<double>(vertices.size());
}

/// Calls `visit(index, segment)` for each segment. A single vertex that has none counts as a point segment.
template <class Visit>
void forEachSegmentOrLoneVertex(const IContour2D& contour, Visit visit) {
  const int count = contour.numSegs();
  for (int i = 0; i < count; ++i) visit(i, contour.segmentAt(i));
  // What remains is an open contour of one vertex; a closed one has a segment and was visited by
  // the loop.
  if (count > 0 || contour.isEmpty()) return;
  const KxGePoint2d& point = contour.vertices().front().point;
  visit(0, CachedSeg2D(point, point, 0.0));
}

/// Appends what `intersect(segment, first, second)` finds on each segment, and returns how many records that was.
template <class Intersect>
int collect(const IContour2D& contour, std::vector<Intersection2D>& out, Intersect intersect) {
  const std::size_t before = out.size();
  forEachSegmentOrLoneVertex(contour, [&](int index, const IBulgeSeg2D& seg) {
    std::array<Intersection2D, 2> records;
    // A segment yields at most two records. Adding the index turns its fraction into a contour
    // parameter, so 0.25 on segment 3 becomes 3.25.
    const int count = recordCount(intersect(seg, &records[0], &records[1]));
    for (const Intersection2D& record : std::span(records).first(count)) {
      out.push_back({record.point, index + record.param1, record.param2, contourLevel(record.kind)});
    }
  });
  if (contour.numSegs() == 0 && out.size() > before) out.back().kind = IntersectionKind::kContact;
  return static_cast<int>(out.size() - before);
}

}  // namespace

Status2D IContour2D::findInteriorPoint(KxGePoint2d& out, const KxGeTol& tol) const {
  if (!isClosed()) return Status2D::kOpenContour;
  if (isEmpty()) return Status2D::kEmptyContour;
  const auto accept = [&](const KxGePoint2d& candidate) {
    if (!liesStrictlyInside(*this, candidate, tol)) return false;
    out = candidate;
    return true;
  };
  // The cheap guess comes first and usually settles a convex contour. `out` is written only once a
  // candidate is accepted.
  if (accept(vertexCentroid(vertices()))) return Status2D::kOk;

  const double signedArea = area();
  // An area this small leaves no room for an inner point, and its sign could not be relied on to
  // tell the inner side.
  if (std::abs(signedArea) <= tol.equalPoint() * tol.equalPoint()) return Status2D::kNoInteriorPoint;
  constexpr double kLeastStep = 1e-10;
  // Twice the tolerance takes the candidate clear of the segment it starts from: 1e-6 gives a step
  // of 2e-6, negated for a clockwise contour.
  const double inwards = std::copysign(std::max(kLeastStep, 2 * tol.equalPoint()), signedArea);
  for (int i = 0; i < numSegs(); ++i) {
    const CachedSeg2D seg = segmentAt(i);
    // Another part of the contour may lie within the step, so these candidates are tested as well.
    if (accept(seg.pointAt(0.5) + seg.tangentAt(0.5).perpVector() * inwards)) return Status2D::kOk;
  }
  return Status2D::kNoInteriorPoint;
}

bool IContour2D::isInside(const IContour2D& other, bool allowOnBoundary) const {
  // Vertices alone are tested, so a segment may still leave a concave `other` between them. A
  // contour without vertices counts as inside.
  return std::ranges::all_of(vertices(), [&](const ContourVertex& vertex) {
    return allowOnBoundary ? other.contains(vertex.point, nullptr, gModuleTol)
                           : liesStrictlyInside(other, vertex.point, gModuleTol);
  });
}

bool IContour2D::isValidRegion(const KxGeTol& tol) const {
  bool valid = false;
  // `valid` is read only after the check itself has succeeded.
  return !isEmpty() && !isFailure(checkRegion(*this, tol, valid)) && valid;
}

int IContour2D::intersectWith(const IContour2D& other, std::vector<Intersection2D>& out, const KxGeTol& tol) const {
  const std::size_t before = out.size();
  // The sweep sees segments only, and so would miss a single vertex.
  const auto [fewer, more] = std::minmax({numSegs(), other.numSegs()});
  // The sweep runs only if both contours have segments and the longer one exceeds the limit. Short
  // contours, and a sweep that fails, go through the pairwise search.
  if (fewer == 0 || more <= kMaxSegmentsUnswept || isFailure(intersectSwept(*this, other, out, tol))) {
    // Drops whatever a failed sweep had appended, while the caller's earlier records stay.
    out.resize(before);
    const IntersectionKind kind = numSegs() == 0 ? IntersectionKind::kContact : IntersectionKind::kTouch;
    forEachSegmentOrLoneVertex(*this, [&](int index, const IBulgeSeg2D& seg) {
      const int count = other.intersectWithSeg(seg, out, tol);
      for (Intersection2D& record : std::span(out).last(count)) {
        // The records come back from the point of view of `other`, so the parameters swap places.
        // A hit halfway along segment 2, at 5.25 on `other`, arrives as (5.25, 0.5) and becomes
        // (2.5, 5.25).
        record = {record.point, index + record.param2, record.param1, kind};
      }
    });
  }
  return static_cast<int>(out.size() - before);
}

int IContour2D::intersectWithSeg(const IBulgeSeg2D& seg, std::vector<Intersection2D>& out, const KxGeTol& tol) const {
  // The contour's own segment makes the call, so that `param1` belongs to the contour and `param2`
  // to `seg`.
  return collect(*this, out, [&](const IBulgeSeg2D& own, Intersection2D* first, Intersection2D* second) {
    return own.intersectWith(seg, first, second, tol);
  });
}

int IContour2D::intersectWithLine(const KxGePoint2d& linePoint, const KxGeVector2d& direction,
                                  std::vector<Intersection2D>& out, const KxGeTol& tol) const {
  // A direction of no length defines no line, so `out` is left as it is.
  if (direction.isZeroLength(tol)) return 0;
  return collect(*this, out, [&](const IBulgeSeg2D& own, Intersection2D* first, Intersection2D* second) {
    return own.intersectWithLine(linePoint, direction, first, second, tol);
  });
}

}  // namespace Tolvar
