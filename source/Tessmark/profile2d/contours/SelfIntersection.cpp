// Whether a contour meets itself, and whether it crosses or only touches where it does.

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <Tolvar/Tolerances.h>

#include "Tessmark/profile2d/contours/ContourParams.h"
#include "Tessmark/profile2d/contours/SweptQueries.h"

namespace Tolvar {
namespace {

/// The way the contour leaves a point, forwards or backwards.
struct Branch {
  KxGeVector2d direction;
  double curvature = 0;  ///< Positive to the left.
};

/// The counter-clockwise angle from one branch to another, in [0, 2 pi]. Branches that are tangent within the tolerance
/// part by their curvatures: the angle is 0 when `to` bends away to the left of `from`, and a full turn otherwise.
double angleBetween(const Branch& from, const Branch& to, const KxGeTol& tol) {
  const double angle = std::atan2(cross2d(from.direction, to.direction), from.direction.dotProduct(to.direction));
  const double bend = to.curvature - from.curvature;
  if (angle * angle <= 2 * tol.equalPoint() * std::abs(bend)) return bend > 0 ? 0 : kTwoPi;
  return angle < 0 ? angle + kTwoPi : angle;
}

bool runTogether(const Branch& a, const Branch& b, const KxGeTol& tol) {
  return a.direction.isEqualTo(b.direction, tol) &&
         std::abs(a.curvature - b.curvature) <= tol.equalVector() * std::abs(a.curvature);
}

class PairwiseSearch {
public:
  PairwiseSearch(const IContour2D& contour, const KxGeTol& tol, bool allowTouching)
      : contour_(contour), tol_(tol), allowTouching_(allowTouching) {
    segments_.reserve(contour.numSegs());
    for (int i = 0; i < contour.numSegs(); ++i) segments_.push_back(contour.segmentAt(i));
  }

  bool findsIntersection() const {
    for (int later = 1; later < count(); ++later) {
      for (int earlier = 0; earlier < later; ++earlier) {
        if (intersect(later, earlier)) return true;
      }
    }
    return false;
  }

private:
  int count() const { return static_cast<int>(segments_.size()); }

  bool intersect(int later, int earlier) const {
    std::array<Intersection2D, 2> records;
    const int found = segments_[later].intersectWith(segments_[earlier], &records[0], &records[1], tol_);
    // An open contour whose last segment comes back to its first encloses something, however they meet.
    const bool closesLoop = !contour_.isClosed() && earlier == 0 && later == count() - 1;
    const bool mayTouch = allowTouching_ && found != kOverlap && !closesLoop;
    for (const Intersection2D& record : std::span(records).first(recordCount(found))) {
      if (record.kind == IntersectionKind::kCrossing) return true;
      const SegmentParam a{later, record.param1};
      const SegmentParam b{earlier, record.param2};
      const bool isOnePlace = std::abs(contour_.paramLengthDelta(b.param(), a.param())) <= tol_.equalPoint();
      if (!isOnePlace && !(mayTouch && onlyTouch(a, b))) return true;
    }
    return false;
  }

  /// Two passes through a point touch when both branches of the one lie on the same side of the other.
  bool onlyTouch(const SegmentParam& a, const SegmentParam& b) const {
    const std::optional<Branch> backA = branchFrom(a, -1);
    const std::optional<Branch> onA = branchFrom(a, +1);
    const std::optional<Branch> backB = branchFrom(b, -1);
    const std::optional<Branch> onB = branchFrom(b, +1);
    if (!backA || !onA || !backB || !onB) return true;  // a free end crosses nothing

    int branchesOnLeft = 0;
    for (const Branch& branch : {*backB, *onB}) {
      if (runTogether(branch, *backA, tol_) || runTogether(branch, *onA, tol_)) return false;
      // Going by way of a branch on the other side takes a full turn longer.
      const double byWayOfBranch = angleBetween(*onA, branch, tol_) + angleBetween(branch, *backA, tol_);
      if (byWayOfBranch < angleBetween(*onA, *backA, tol_) + kPi) ++branchesOnLeft;
    }
    return branchesOnLeft != 1;
  }

  /// `step` is +1 forwards and -1 backwards. Nothing at the end of an open contour.
  std::optional<Branch> branchFrom(SegmentParam place, int step) const {
    for (int tries = 0; tries <= count(); ++tries) {
      const CachedSeg2D& seg = segments_[place.index];
      const double remaining = (step > 0 ? 1 - place.fraction : place.fraction) * seg.length();
      if (seg.kind() != SegmentKind::kPoint && remaining > tol_.equalPoint()) {
        return Branch{seg.tangentAt(place.fraction) * step, step * seg.includedAngle() / seg.length()};
      }
      if (!contour_.isClosed() && !contour_.hasSegment(place.index + step)) break;
      place = {wrapIndex(place.index + step, count()), step > 0 ? 0.0 : 1.0};
    }
    return std::nullopt;
  }

  const IContour2D& contour_;
  KxGeTol tol_;
  bool allowTouching_;
  std::vector<CachedSeg2D> segments_;
};

}  // namespace

bool IContour2D::isSelfIntersecting(const KxGeTol& tol, bool allowTouching) const {
  if (numSegs() > kMaxSegmentsUnswept && !allowTouching) {
    if (bool answer = false; !isFailure(isSelfIntersectingSwept(*this, tol, answer))) return answer;
  }
  return PairwiseSearch(*this, tol, allowTouching).findsIntersection();
}

}  // namespace Tolvar
