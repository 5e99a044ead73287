// The edits that change a contour as a whole, and those that build one from parts of another.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/ArcSampling.h"
#include "Tessmark/profile2d/contours/ContourParams.h"
#include "platform/kxbase/KxGeMatrix2d.h"

namespace Tolvar {
namespace {

// An edit here works on a list in which each vertex carries the bulge and tag of the segment that
// leaves it, so reversing, cutting or dropping vertices must move those along with the points.
// Edits that rebuild the list gather the new vertices first and assign them last, so the contour
// stays unchanged while it is read. Replacing a part is built from extracted parameter ranges,
// which go to a second contour that must not be the source.
std::vector<ContourVertex> copyVertices(const IContour2D& contour) {
  const std::span<const ContourVertex> vertices = contour.vertices();
  return {vertices.begin(), vertices.end()};
}

/// Whether the images of the axes are of one length and at right angles.
bool keepsCircles(const KxGeMatrix2d& matrix) {
  // Turning and scaling by 2 gives lengths 2 and 2 and passes. Scaling only x by 2 gives 2 and 1
  // and fails, as a circle would become an ellipse, which no bulge can describe.
  const KxGeVector2d x = matrix * KxGeVector2d::kXAxis;
  const KxGeVector2d y = matrix * KxGeVector2d::kYAxis;
  return isEqualWithTol(x.length(), y.length(), gModuleTol.equalPoint()) &&
         std::abs(x.dotProduct(y)) <= gModuleTol.equalVector() * x.length() * y.length();
}

/// The vertex that starts the piece of a segment between two fractions.
ContourVertex pieceStart(const IBulgeSeg2D& seg, double from, double to) {
  // Part of an arc needs its own bulge: a semicircle has 1, each half of it tan(22.5°), about
  // 0.414.
  BulgeSeg2D piece;
  seg.getSubSeg(from, to, piece);
  return {piece.startPt(), piece.bulge(), piece.tag()};
}

bool areApart(const IBulgeSeg2D& seg, double from, double to, const KxGeTol& tol) {
  return (to - from) * seg.length() > tol.equalVector();
}

/// Appends the start vertices of the pieces into which the sorted `cuts` divide a segment. A cut within the tolerance
/// of an end or of the cut before it is passed over.
void appendPieces(const IBulgeSeg2D& seg, std::span<const SegmentParam> cuts, const KxGeTol& tol,
                  std::vector<ContourVertex>& out) {
  // With length 10, tolerance 1 and cuts at 0.05, 0.3, 0.35 and 0.95, only 0.3 survives: the
  // others lie 0.5 from the start, from the cut at 0.3 and from the end.
  double from = 0;
  for (const SegmentParam& cut : cuts) {
    if (!areApart(seg, from, cut.fraction, tol) || !areApart(seg, cut.fraction, 1, tol)) continue;
    out.push_back(pieceStart(seg, from, cut.fraction));
    from = cut.fraction;
  }
  // An uncut segment keeps its vertex exactly, without a round trip through getSubSeg.
  out.push_back(from == 0 ? ContourVertex{seg.startPt(), seg.bulge(), seg.tag()} : pieceStart(seg, from, 1));
}

}  // namespace

Status2D IContour2D::transformBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation) {
  if (!keepsCircles(matrix)) approximateArcs(*this, approximation, 0);
  const bool mirrors = matrix.det() < 0;
  for (int i = 0; i < numVerts(); ++i) {
    const ContourVertex& vertex = vertices()[i];
    // Mirroring turns a counter-clockwise arc clockwise, hence the changed sign.
    replaceVertex(i, {matrix * vertex.point, mirrors ? -vertex.bulge : vertex.bulge, vertex.tag});
  }
  return Status2D::kOk;
}

// A closed contour keeps its first point: vertices 0 1 2 3 become 0 3 2 1. An open one becomes 3 2
// 1 0, and its last vertex, which starts no segment, keeps its own tag and bulge, flipped.
void IContour2D::reverse() {
  const std::vector<ContourVertex> old = copyVertices(*this);
  const int count = numVerts();
  const int end = numSegs();
  for (int i = 0; i < count; ++i) {
    // Each vertex now starts the segment that used to end at it.
    const ContourVertex& arriving = old[wrapIndex(end - i - 1, count)];
    replaceVertex(i, {old[wrapIndex(end - i, count)].point, -arriving.bulge, arriving.tag.flipped()});
  }
}

void IContour2D::removeCoincidentVertices(const KxGeTol& tol) {
  std::vector<ContourVertex> kept;
  kept.reserve(vertices().size());
  for (const ContourVertex& vertex : vertices()) {
    if (!kept.empty() && vertex.point.isEqualTo(kept.back().point, tol)) {
      // The first point stays, but the segment leaving this place is now the later vertex's.
      // Comparing with the kept point stops small steps from adding up: with tolerance 1, points
      // at 0, 0.6 and 1.2 leave 0 and 1.2.
      kept.back() = {kept.back().point, vertex.bulge, vertex.tag};
    } else {
      kept.push_back(vertex);
    }
  }
  if (isClosed() && kept.size() > 1 && kept.back().point.isEqualTo(kept.front().point, tol)) kept.pop_back();
  if (kept.size() != vertices().size()) assignVertices(kept);
}

Status2D IContour2D::approximateArcs(IContour2D& dest, const ArcApproximation& approximation,
                                     std::int64_t tagBits) const {
  if (!hasArcs()) {
    dest.copyFrom(*this);
    return Status2D::kOk;
  }
  // Nothing is written to `dest` before all chords are known, so it may be this contour, as in
  // transformBy.
  std::vector<ContourVertex> chords;
  for (int i = 0; i < numVerts(); ++i) {
    const ContourVertex& vertex = vertices()[i];
    if (segKind(i) != SegmentKind::kArc) {
      chords.push_back({vertex.point, 0, vertex.tag});
      continue;
    }
    const SegmentTag tag{vertex.tag.data | tagBits, vertex.tag.flags | SegmentTag::kApproximatesArc};
    const auto startChord = [&](const KxGePoint2d& point) { chords.push_back({point, 0, tag}); };
    startChord(vertex.point);
    forEachInnerSample(segmentAt(i), approximation, startChord);
  }
  dest.assignVertices(chords);
  dest.setClosed(isClosed());
  return Status2D::kOk;
}

int IContour2D::insertVertexAtParam(double param, const KxGeTol& tol) {
  SegmentParam place;
  if (isFailure(splitParam(*this, param, place))) return -1;
  const CachedSeg2D seg = segmentAt(place.index);
  if (!areApart(seg, 0, place.fraction, tol)) return place.index;
  // Near the end of a closed contour's last segment this gives vertex 0.
  if (!areApart(seg, place.fraction, 1, tol)) return (place.index + 1) % numVerts();

  const ContourVertex inserted = pieceStart(seg, place.fraction, 1);
  replaceVertex(place.index, pieceStart(seg, 0, place.fraction));
  insertVertices(place.index + 1, {&inserted, 1});
  return place.index + 1;
}

Status2D IContour2D::insertVerticesAtParams(const std::vector<double>& params, const KxGeTol& tol) {
  Status2D worst = Status2D::kOk;
  std::vector<SegmentParam> cuts;
  for (const double param : params) {
    SegmentParam place;
    const Status2D status = splitParam(*this, param, place);
    if (!isFailure(status)) cuts.push_back(place);
    worst = std::max(worst, status);
  }
  if (cuts.empty()) return worst;
  // The loop below takes the cuts of each segment as one unbroken run, so they must be in contour
  // order.
  std::ranges::sort(cuts);

  std::vector<ContourVertex> divided;
  auto next = cuts.cbegin();
  for (int i = 0; i < numSegs(); ++i) {
    const auto first = next;
    while (next != cuts.cend() && next->index == i) ++next;
    appendPieces(segmentAt(i), {first, next}, tol, divided);
  }
  if (!isClosed()) divided.push_back(vertices().back());
  assignVertices(divided);
  return worst;
}

Status2D IContour2D::getSubContour(double a, double b, IContour2D& dest, const KxGeTol& tol) const {
  // When `dest` is this contour it is left uncleared, so that the refusal in appendSubContour
  // costs no data.
  if (&dest != this) dest.clear();
  return appendSubContour(a, b, dest, tol);
}

Status2D IContour2D::appendSubContour(double a, double b, IContour2D& dest, const KxGeTol& tol) const {
  if (&dest == this) return Status2D::kInvalidArgument;
  const bool backwards = b < a;
  SegmentParam first;
  SegmentParam last;
  const Status2D range = resolveParamRange(*this, backwards ? b : a, backwards ? a : b, first, last);
  if (isFailure(range)) return range;

  for (int step = 0; step <= last.index - first.index; ++step) {
    // Going backwards from fraction 0.5 of segment 2 to 0.5 of segment 0 visits 2, 1, 0, each
    // piece reversed. On a closed contour the index may run past the last segment and is wrapped.
    const int index = backwards ? last.index - step : first.index + step;
    const double from = index == first.index ? first.fraction : 0;
    const double to = index == last.index ? last.fraction : 1;
    BulgeSeg2D piece;
    getSeg(wrapIndex(index, numSegs()), piece);
    if (from > 0 || to < 1) piece.getSubSeg(from, to, piece);
    if (backwards && range != Status2D::kEmpty) piece.reverse();
    // A failure leaves the pieces appended so far in `dest`.
    if (const Status2D status = dest.appendSeg(piece, false, tol); isFailure(status)) return status;
  }
  return range;
}

Status2D IContour2D::replacePart(IContour2D& dest, const IContour2D& replacement, const KxGeTol& tol) const {
  if (&dest == this || &dest == &replacement) return Status2D::kInvalidArgument;
  KxGePoint2d start;
  KxGePoint2d end;
  if (isFailure(replacement.startPoint(start)) || isFailure(replacement.endPoint(end))) {
    dest.copyFrom(*this);
    return Status2D::kEmpty;
  }
  double leaves = 0;
  double returns = 0;
  if (!isOn(start, &leaves, tol) || !isOn(end, &returns, tol)) return Status2D::kNotConnected;
  const bool isLoop = start.isEqualTo(end, tol);
  // A loop is exempt, since its two parameters may differ slightly either way. The checks up to
  // here leave `dest` untouched when they refuse.
  if (!isClosed() && !isLoop && leaves > returns) return Status2D::kWrongOrder;

  dest.clear();
  Status2D status = Status2D::kOk;
  if (isClosed()) {
    // Unequal values could lose nearly everything: 2 to 2.001 would keep a sliver, while equal
    // ones keep a full round.
    if (isLoop) leaves = returns;
    // With an end parameter of 4, leaving at 1 and returning at 3 keeps 3 to 5, across the start.
    // Leaving at 3 and returning at 1 keeps 1 to 3.
    status = appendSubContour(returns, leaves <= returns ? leaves + endParam() : leaves, dest, tol);
  } else {
    if (isLoop) returns = leaves;
    if (leaves > 0) status = appendSubContour(0, leaves, dest, tol);
  }
  if (!isFailure(status)) status = dest.appendContour(replacement, false, 0);
  if (isFailure(status)) return status;

  // The closed case has already put its whole kept part before the replacement; an open contour
  // still lacks its tail, unless the replacement ends at the contour's end.
  if (!isClosed()) return returns < endParam() ? appendSubContour(returns, endParam(), dest, tol) : status;
  dest.closeIfEndsMeet(tol);
  dest.setClosed(true);
  return status;
}

}  // namespace Tolvar
