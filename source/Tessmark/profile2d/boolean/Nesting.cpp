/*
 * Checks that the directions of a profile's contours alternate from the outside in, and collects
 * those that do. Each contour first gets a code for its shape; the usable ones become loops with a
 * point inside, sorted by falling area. A loop is then judged by the summed directions of the
 * larger loops around its point, so the sort has to come before the check.
 */
#include <algorithm>
#include <cmath>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

struct Loop {
  std::uint32_t index = 0;
  double area = 0;
  KxGePoint2d inside{};
  bool isThin = false;

  int sign() const { return area >= 0 ? 1 : -1; }
};

Status2D shapeCode(const Contour2D& contour, double area, double tolerance) {
  if (contour.isEmpty()) return Status2D::kEmpty;
  if (!contour.isClosed()) return Status2D::kOpenSkipped;
  // The area is compared with the squared tolerance, as it is a product of two lengths.
  const bool isDegenerate = contour.length() <= tolerance || std::abs(area) <= tolerance * tolerance;
  return isDegenerate ? Status2D::kDegenerate : Status2D::kOk;
}

/// A contour that this one shares a stretch with may lie a few tolerances inside it, so a deep point is tried first.
bool findInside(const IContour2D& contour, double depth, double tolerance, Loop& loop) {
  loop.isThin = isFailure(contour.findInteriorPoint(loop.inside, KxGeTol(depth)));
  return !loop.isThin || !isFailure(contour.findInteriorPoint(loop.inside, KxGeTol(tolerance)));
}

/// Gives `kWrongNesting` to each loop, taken from the largest down, that does not part the windings of the sign
/// `filled` from the others, and `kDegenerate` to a thin one that lies on a larger one's boundary.
Status2D checkWindings(const Profile2D& profile, std::span<const Loop> loops, int filled, const KxGeTol& tol,
                       std::vector<Status2D>& codes) {
  std::vector<const IContour2D*> contours;
  // The locator's contours are in the order of the loops, so the index in a hit is also a rank.
  for (const Loop& loop : loops) contours.push_back(&profile[loop.index].impl());
  ContourLocator locator(contours);
  for (std::uint32_t rank = 0; rank < loops.size(); ++rank) {
    const Loop& loop = loops[rank];
    int outside = 0;
    bool touches = false;
    for (const ContourLocator::Hit& hit : locator.locate(loop.inside, tol)) {
      // Hits are taken to come in rising order; the loop itself and smaller ones have no say in
      // what surrounds it.
      if (hit.contour >= rank) break;
      touches = touches || hit.onBoundary;
      outside += loops[hit.contour].sign();
    }
    // For a fill sign of 1, a counter-clockwise loop in the open goes from 0 to 1 and a clockwise
    // one inside it from 1 to 0, which both pass. A second counter-clockwise one inside the first
    // goes from 1 to 2, filled on both sides, and is rejected, yet it still counts for the loops
    // within it.
    const int inside = outside + loop.sign();
    if (touches) {
      if (!loop.isThin) return Status2D::kAmbiguous;
      codes[loop.index] = Status2D::kDegenerate;
    } else if ((outside * filled > 0) == (inside * filled > 0)) {
      codes[loop.index] = Status2D::kWrongNesting;
    }
  }
  return Status2D::kOk;
}

}  // namespace

Status2D BooleanEngine::classifyNesting(const Profile2D& profile, std::vector<std::uint32_t>* kept,
                                        std::vector<Status2D>* codes, NestingType type) const {
  if (type < NestingType::kCounterClockwise || type > NestingType::kLikeLargest) return Status2D::kInvalidArgument;
  std::vector<Status2D> found;
  std::vector<Loop> loops;
  for (std::uint32_t i = 0; i < profile.count(); ++i) {
    Loop loop{i, profile[i].area()};
    // The reference holds until the next contour adds its code.
    Status2D& code = found.emplace_back(shapeCode(profile[i], loop.area, tolerance_));
    if (code != Status2D::kOk) continue;
    if (findInside(profile[i].impl(), probeDistance(), tolerance_, loop)) {
      loops.push_back(loop);
    } else {
      code = Status2D::kDegenerate;
    }
  }
  // Of loops with equal area, the earlier in the profile counts as the larger.
  std::stable_sort(loops.begin(), loops.end(),
                   [](const Loop& a, const Loop& b) { return std::abs(a.area) > std::abs(b.area); });

  int filled = type == NestingType::kClockwise ? -1 : 1;
  if (type == NestingType::kLikeLargest && !loops.empty()) filled = loops.front().sign();
  // A failure here leaves both of the caller's lists untouched.
  if (const Status2D status = checkWindings(profile, loops, filled, KxGeTol(tolerance_), found); isFailure(status)) {
    return status;
  }

  if (kept) {
    kept->clear();
    // The kept indices run from the largest contour down, not in profile order.
    for (const Loop& loop : loops) {
      if (found[loop.index] == Status2D::kOk) kept->push_back(loop.index);
    }
  }
  if (codes) *codes = found;
  return found.empty() ? Status2D::kOk : *std::max_element(found.begin(), found.end());
}

Status2D BooleanEngine::collectResult(const Profile2D& profile, Profile2D* out, NestingType type) const {
  std::vector<std::uint32_t> kept;
  const Status2D status = classifyNesting(profile, &kept, nullptr, type);
  if (!out || (isFailure(status) && out == &profile)) return status;
  if (status == Status2D::kOk) {
    *out = profile;
    return status;
  }
  // The result is built aside because the output may be the profile that is still being read.
  Profile2D valid;
  for (const std::uint32_t index : kept) valid.append(profile[index]);
  out->swap(valid);
  return status;
}

}  // namespace Tolvar::TessmarkProfile2DBool
