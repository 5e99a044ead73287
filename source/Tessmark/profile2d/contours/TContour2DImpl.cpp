/*
 * Answers geometric questions about a contour by walking its segments in order and adding up or
 * comparing what each one reports. A position is a parameter: its whole part is the segment index,
 * its fraction the place along that segment. The template serves both vertex stores. The cached
 * class at the end keeps extents, area and convexity in its store after the first request, and
 * tests a point against the extents before it walks the segments.
 */
#include "Tessmark/profile2d/contours/TContour2DImpl.h"

#include <algorithm>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/ContourParams.h"

namespace Tolvar {

template <class Data>
void TContour2DImpl<Data>::reserveVertices(int count) {
  // A count below the present one cuts the surplus vertices off the end, so 0 empties the contour.
  // A negative count changes nothing.
  if (count < 0) return;
  if (count < numVerts()) data_.removeVertices(count, numVerts() - count);
  data_.reserve(count);
}

template <class Data>
SegmentTag& TContour2DImpl<Data>::tagAtForWrite(int index) {
  // A bad index yields the scratch tag, so the caller still has something to write to and no
  // vertex is touched.
  return hasVertex(index) ? data_.tagAt(index) : scratchTag();
}

template <class Data>
Status2D TContour2DImpl<Data>::getSeg(int index, IBulgeSeg2D& out) const {
  return hasSegment(index) ? out.setFrom(data_.segmentAt(index)) : Status2D::kInvalidIndex;
}

template <class Data>
Status2D TContour2DImpl<Data>::paramToLength(double param, double& length) const {
  SegmentParam place;
  const Status2D status = splitParam(*this, param, place);
  // With segments of length 4 and 6, parameter 1.5 gives 4 + 0.5 * 6 = 7. On failure `length`
  // keeps its old value.
  if (!isFailure(status)) length = data_.runStart(place.index) + place.fraction * data_.segmentAt(place.index).length();
  return status;
}

template <class Data>
Status2D TContour2DImpl<Data>::lengthToParam(double length, double& param) const {
  param = 0;
  if (data_.segCount() == 0) return Status2D::kEmptyContour;
  // A closed contour without length has no period to wrap by.
  const double total = this->length();
  const double tolerance = gModuleTol.equalVector();
  if (total <= tolerance && (length < -tolerance || length - total > tolerance)) return Status2D::kOutOfRange;
  if (const Status2D status = normalizeLength(length); isFailure(status)) return status;

  const int index = data_.segmentAtLength(length);
  // Length 7 on segments of 4 and 6 falls in segment 1 and gives (7 - 4) / 6 = 0.5, so the
  // parameter is 1.5. At the full length the fraction is 1 without a division.
  const double fraction = length < total ? (length - data_.runStart(index)) / data_.segmentAt(index).length() : 1;
  param = index + std::min(fraction, 1.0);
  return Status2D::kOk;
}

template <class Data>
Status2D TContour2DImpl<Data>::getExtents(KxGeExtents2d& box) const {
  // The box is added to, not reset. The first vertex goes in separately because a contour of one
  // vertex has no segments.
  if (!isEmpty()) box.addPoint(vertices().front().point);
  for (int i = 0; i < data_.segCount(); ++i) data_.segmentAt(i).addToExtents(box, 0);
  return Status2D::kOk;
}

template <class Data>
double TContour2DImpl<Data>::area() const {
  // Seen from the first vertex the terms stay as small as the contour, and the chord that closes an open one has none.
  double sum = 0;
  for (int i = 0; i < data_.segCount(); ++i) sum += data_.segmentAt(i).areaTerm(vertices().front().point);
  return sum / 2;
}

template <class Data>
bool TContour2DImpl<Data>::isConvex() const {
  const int count = data_.segCount();
  if (!isClosed() || count < 2) return false;
  int rightTurns = 0;
  for (int i = 0; i < count; ++i) {
    // The modulo pairs the last segment with the first. A clockwise square has 4 right turns out
    // of 4 and passes; a counter-clockwise L has 1 out of 6 and fails.
    if (cross2d(data_.segmentAt(i).tangentAt(1), data_.segmentAt((i + 1) % count).tangentAt(0)) < 0) ++rightTurns;
  }
  return rightTurns == 0 || rightTurns == count;
}

template <class Data>
bool TContour2DImpl<Data>::isOn(const KxGePoint2d& point, double* param, const KxGeTol& tol) const {
  if (param != nullptr) *param = 0;
  for (int i = 0; i < data_.segCount(); ++i) {
    if (double t = 0; data_.segmentAt(i).isOn(point, &t, tol)) {
      // The first match wins, so a vertex shared by segments 0 and 1 is reported at the end of
      // segment 0.
      if (param != nullptr) *param = i + t;
      return true;
    }
  }
  return numVerts() == 1 && point.isEqualTo(vertices().front().point, tol);
}

template <class Data>
double TContour2DImpl<Data>::closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const {
  constexpr double kExactHit = 1e-15;
  // An empty contour answers -1 and gives the point itself as the closest one.
  double param = isEmpty() ? -1 : 0;
  KxGePoint2d best = isEmpty() ? point : vertices().front().point;
  double bestDistance = point.distanceTo(best);
  for (int i = 0; i < data_.segCount() && bestDistance > kExactHit; ++i) {
    KxGePoint2d candidate;
    const double t = data_.segmentAt(i).closestParam(point, &candidate);
    if (const double distance = point.distanceTo(candidate); distance < bestDistance) {
      param = i + t;
      best = candidate;
      bestDistance = distance;
    }
  }
  if (closest != nullptr) *closest = best;
  return param;
}

template <class Data>
bool TContour2DImpl<Data>::contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const {
  bool onSeg = false;
  int crossings = 0;
  // An open contour skips the loop and contains nothing. A boundary hit ends the walk and counts
  // as inside, whatever the crossings so far.
  for (int i = 0; isClosed() && i < data_.segCount() && !onSeg; ++i) {
    crossings += data_.segmentAt(i).rayCrossings(point, &onSeg, tol);
  }
  if (onBoundary != nullptr) *onBoundary = onSeg;
  return onSeg || crossings % 2 != 0;
}

template class TContour2DImpl<SimpleContour2DImplData>;
template class TContour2DImpl<CachedContour2DImplData>;

std::unique_ptr<IContour2D> SimpleContour2DImpl::clone() const { return std::make_unique<SimpleContour2DImpl>(*this); }

std::unique_ptr<IContour2D> CachedContour2DImpl::clone() const { return std::make_unique<CachedContour2DImpl>(*this); }

Status2D CachedContour2DImpl::paramToLength(double param, double& length) const {
  // Here a failure leaves -1, where the base leaves `length` untouched.
  length = -1;
  return TContour2DImpl::paramToLength(param, length);
}

Status2D CachedContour2DImpl::lengthToParam(double length, double& param) const {
  const Status2D status = TContour2DImpl::lengthToParam(length, param);
  if (isFailure(status) && length > this->length()) param = endParam();
  return status;
}

const KxGeExtents2d& CachedContour2DImpl::extents() const {
  std::optional<KxGeExtents2d>& known = data().totals().extents;
  // The qualified call bypasses virtual dispatch. A plain `getExtents` would come back here
  // without end.
  if (!known) TContour2DImpl::getExtents(known.emplace(KxGeExtents2d()));
  return *known;
}

Status2D CachedContour2DImpl::getExtents(KxGeExtents2d& box) const {
  box.addExt(extents());
  return Status2D::kOk;
}

double CachedContour2DImpl::area() const {
  std::optional<double>& known = data().totals().area;
  if (!known) known = TContour2DImpl::area();
  return *known;
}

bool CachedContour2DImpl::isConvex() const {
  std::optional<bool>& known = data().totals().convex;
  // Stricter than the base, which accepts two segments. `has_value` tells an answer not yet worked
  // out from a stored false.
  if (!known.has_value()) known = numSegs() >= 3 && TContour2DImpl::isConvex();
  return *known;
}

bool CachedContour2DImpl::contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const {
  // Set first, because the base is not reached when the box rules the point out.
  if (onBoundary != nullptr) *onBoundary = false;
  return extents().contains(point, tol) && TContour2DImpl::contains(point, onBoundary, tol);
}

}  // namespace Tolvar
