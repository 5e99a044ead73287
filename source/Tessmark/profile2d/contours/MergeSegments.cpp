// Joining the neighbouring segments of a contour that lie on one line or one circle.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/IContour2D.h"

namespace Tolvar {
namespace {

/// A merged arc stays below this, since its bulge grows without bound towards the full circle.
constexpr double kMergedAngleLimit = 3 * kHalfPi;

bool isArc(const IBulgeSeg2D& seg) { return seg.kind() == SegmentKind::kArc; }

bool canMergeArcs(const IBulgeSeg2D& a, const IBulgeSeg2D& b, double angleLimit) {
  // Three quarter circles reach the limit, whichever way their sum is rounded.
  const double sum = std::abs(a.includedAngle()) + std::abs(b.includedAngle());
  return sum < angleLimit - gModuleTol.equalVector() && a.includedAngle() * b.includedAngle() >= 0;
}

/// Makes `out` the straight segment, or the arc, from `start` to `end`; false unless it passes all the points.
bool buildMergedSegment(CachedSeg2D& out, bool asArc, const KxGePoint2d& start, const KxGePoint2d& end,
                        const std::vector<KxGePoint2d>& points, const KxGeTol& tol) {
  if (asArc) {
    const auto detour = [&](const KxGePoint2d& point) { return point.distanceTo(start) + point.distanceTo(end); };
    if (isFailure(out.setThreePoints(start, end, std::ranges::max(points, {}, detour))) || !isArc(out)) return false;
  } else {
    out.setLine(start, end, 0);
  }
  return std::ranges::all_of(points, [&](const KxGePoint2d& point) { return out.isOn(point, nullptr, tol); });
}

/// Neighbouring segments that have become one. It remembers the points that they passed, so that a gentle curve cannot
/// be straightened step by step.
class Run {
public:
  Run(int options, const KxGeTol& tol) : options_(options), tol_(tol) {}

  void restart(const CachedSeg2D& seg) {
    seg_ = seg;
    passed_.clear();
    noteMiddle(seg);
  }

  /// After a failure the run must be restarted.
  bool extend(const CachedSeg2D& next) {
    if (!mayTake(next)) return false;
    passed_.push_back(seg_.endPt());
    noteMiddle(next);
    CachedSeg2D merged;
    if (!buildMergedSegment(merged, isArc(seg_) || isArc(next), seg_.startPt(), next.endPt(), passed_, tol_)) {
      return false;
    }
    merged.setTag(seg_.tag());
    seg_ = merged;
    return true;
  }

  ContourVertex startVertex() const { return {seg_.startPt(), seg_.bulge(), seg_.tag()}; }

private:
  bool has(int option) const { return (options_ & option) != 0; }

  bool mayTake(const CachedSeg2D& next) const {
    if (!has(MergeOption::kIgnoreTags) && seg_.tag() != next.tag()) return false;
    if (!isArc(seg_) && !isArc(next)) return true;
    return has(MergeOption::kArcs) && seg_.kind() != SegmentKind::kLine && next.kind() != SegmentKind::kLine &&
           canMergeArcs(seg_, next, kMergedAngleLimit);
  }

  void noteMiddle(const CachedSeg2D& seg) {
    if (isArc(seg)) passed_.push_back(seg.pointAt(0.5));
  }

  int options_;
  KxGeTol tol_;
  CachedSeg2D seg_;
  std::vector<KxGePoint2d> passed_;
};

}  // namespace

void IContour2D::mergeSegments(int options, const KxGeTol& tol) {
  if (numVerts() < 2) return;
  std::vector<ContourVertex> kept;
  Run run(options, tol);
  run.restart(segmentAt(0));
  for (int i = 1; i < numSegs(); ++i) {
    const CachedSeg2D next = segmentAt(i);
    if (run.extend(next)) continue;
    kept.push_back(run.startVertex());
    run.restart(next);
  }
  kept.push_back(run.startVertex());
  if (!isClosed()) kept.push_back(vertices().back());
  assignVertices(kept);

  if ((options & MergeOption::kAcrossStart) == 0 || !isClosed() || numSegs() <= 2) return;
  run.restart(segmentAt(numSegs() - 1));
  if (run.extend(segmentAt(0))) {
    replaceVertex(numSegs() - 1, run.startVertex());
    removeVertices(0, 1);
  }
}

}  // namespace Tolvar
