/*
 * Turns a path of straight and circular segments into a chain of knots joined by straight pieces.
 * The constructor checks that the segments join, measures each arc, and has `facet` build the
 * knots from the legs. `lengthen` widens end facets, which are stored in the legs, and then facets
 * again. The legs hold what lasts while the knots are rebuilt whole, so piece and knot numbers
 * taken before a `lengthen` that returned true may no longer fit.
 */
#include "platform/kernel/solid/FacetedPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solid {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

/// Tangents at this step are 0.15% longer than their arc.
constexpr double kFacetAngle = kFullTurn / 48;

/// The share of an arc's length that a widened facet may add.
constexpr double kMostExcess = 0.004;
constexpr double kWidening = 1.1;

double angleOf(const PathSegment& segment) {
  const Vec3 normal = normalized(segment.arc->normal);
  const Vec3 from = segment.start - segment.arc->centre, to = segment.end - segment.arc->centre;
  // Written as a negation so that a NaN length fails too.
  if (!(length(cross(normal, from)) > kTolerance)) throw Failure("an arc of the path has no radius");
  if (areWithin(kTolerance, from, to)) return kFullTurn;
  // Both arguments carry the same factor, the product of the radii, so nothing is divided by a
  // length. A quarter turn against the normal gives -π/2 and is returned as 3π/2, since an arc
  // runs anticlockwise about its normal.
  const double angle = std::atan2(dot(cross(from, to), normal), dot(cross(normal, from), cross(normal, to)));
  if (std::isnan(angle)) throw Failure("an arc of the path is not finite");
  return angle > 0 ? angle : angle + kFullTurn;
}

double facetCount(double angle) { return std::ceil(angle / kFacetAngle - 1e-6); }

}  // namespace

FacetedPath::FacetedPath(std::span<const PathSegment> segments) {
  for (const PathSegment& segment : segments) {
    if (!isFinite(segment.start) || !isFinite(segment.end)) throw Failure("the path is not finite");
    if (!legs_.empty() && !areWithin(kTolerance, legs_.back().segment.end, segment.start)) {
      throw Failure("the path has a gap");
    }
    Leg& leg = legs_.emplace_back(Leg{segment});
    if (!segment.arc) continue;
    leg.angle = angleOf(segment);
    leg.endFacets[0] = leg.endFacets[1] = leg.angle / std::max(2.0, facetCount(leg.angle));
  }
  if (legs_.empty()) throw Failure("the path is empty");
  isClosed_ = areWithin(kTolerance, segments.front().start, segments.back().end);
  facet();
  if (pieceCount() == 0) throw Failure("the path has no length");
}

bool FacetedPath::lengthen(std::span<const Index> pieces) {
  bool hasGrown = false;
  for (const Index piece : pieces) {
    // `widen` stands before the `||` so that it runs for both knots even when one has already
    // grown.
    for (const Index knot : {piece, piece + 1}) hasGrown = widen(knots_[knot]) || hasGrown;
  }
  if (hasGrown) facet();
  return hasGrown;
}

bool FacetedPath::widen(const Knot& knot) {
  if (knot.leg == kNone) return false;
  Leg& leg = legs_[knot.leg];
  const double wider = leg.endFacets[knot.end] * kWidening;
  const bool fits = wider + leg.endFacets[1 - knot.end] <= leg.angle;
  if (!fits || 2 * std::tan(wider / 2) - wider > kMostExcess * leg.angle) return false;
  leg.endFacets[knot.end] = wider;
  return true;
}

void FacetedPath::facet() {
  // `addKnot` compares with the last knot, so the list must never be empty.
  knots_.assign(1, {legs_.front().segment.start});
  for (const Index leg : indicesOf(legs_)) {
    if (legs_[leg].segment.arc) facetArc(leg);
    addKnot({legs_[leg].segment.end});
  }
  if (isClosed_) knots_.back().point = knots_.front().point;
}

void FacetedPath::facetArc(Index leg) {
  const Leg& arc = legs_[leg];
  const Vec3& start = arc.segment.start;
  const Vec3 normal = normalized(arc.segment.arc->normal);
  const Vec3 y = cross(normal, start - arc.segment.arc->centre), x = cross(y, normal);
  double done = 0;
  const auto addCorner = [&](double angle, Knot knot) {
    const double middle = done + angle / 2;
    // The corner lies 1 / cos(angle / 2) radii out, where the tangents at both ends of its angle
    // meet.
    knot.point = start + ((x * std::cos(middle) + y * std::sin(middle)) / std::cos(angle / 2) - x);
    addKnot(knot);
    done += angle;
  };

  const double between = arc.angle - arc.endFacets[0] - arc.endFacets[1];
  const auto count = static_cast<int>(facetCount(between));
  addCorner(arc.endFacets[0], {{}, leg, 0});
  // When the end facets take up the whole arc, the count is 0 and the division is never reached.
  for (int i = 0; i < count; ++i) addCorner(between / count, {});
  addCorner(arc.angle - done, {{}, leg, 1});
}

/// A knot where the path neither moves nor turns is left out.
void FacetedPath::addKnot(const Knot& knot) {
  if (areWithin(kTolerance, knot.point, knots_.back().point)) return;
  if (pieceCount() > 0 && Segment{point(pieceCount() - 1), knot.point}.isWithin(kTolerance, knots_.back().point)) {
    knots_.pop_back();
  }
  knots_.push_back(knot);
}

}  // namespace solid
