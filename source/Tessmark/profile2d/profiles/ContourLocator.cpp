/*
 * Moves one point from query to query and keeps the set of contours around it, starting outside
 * all of them with an empty set. A contour enters or leaves the set when the straight way crosses
 * its segments an odd number of times. `locate` walks first, then copies the set and adds to the
 * copy the contours whose boundary is near the point.
 */
#include "Tessmark/profile2d/profiles/ContourLocator.h"

#include <algorithm>

#include "Tessmark/core/base/ModuleTol.h"
#include "platform/kxbase/KxGeExtents2d.h"
#include "platform/planar/Orientation.h"

namespace Tolvar {
namespace {

// The walker counts as standing at (x + e, y + e * e) for an infinitely small e. So it is never on a chord, and its way
// never runs through a vertex.

int orientation(const KxGePoint2d& a, const KxGePoint2d& b, const KxGePoint2d& c) {
  return planar::orientation({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
}

// The cross product of `direction` with the shift (e, e * e) is x * e * e - y * e, so y decides
// unless it is zero.
bool shiftsToLeftOf(const KxGeVector2d& direction) { return direction.y != 0 ? direction.y < 0 : direction.x > 0; }

bool standsLeftOfChord(const KxGePoint2d& walker, const CachedSeg2D& segment) {
  const int side = orientation(segment.startPt(), segment.endPt(), walker);
  return side != 0 ? side > 0 : shiftsToLeftOf(segment.chord());
}

bool liesLeftOfWay(const KxGePoint2d& vertex, const KxGePoint2d& from, const KxGePoint2d& to) {
  const int side = orientation(from, to, vertex);
  // Here the way shifts and not the vertex, so a tie goes to the other side.
  return side != 0 ? side > 0 : !shiftsToLeftOf(to - from);
}

/// Whether the walker stands between an arc and its chord.
bool standsInBulge(const KxGePoint2d& walker, const CachedSeg2D& segment) {
  return segment.kind() == SegmentKind::kArc && standsLeftOfChord(walker, segment) == (segment.bulge() < 0) &&
         walker.distanceTo(segment.center()) < segment.radius();
}

bool crossesOddly(const KxGePoint2d& from, const KxGePoint2d& to, const CachedSeg2D& segment) {
  const bool crossesChord = liesLeftOfWay(segment.startPt(), from, to) != liesLeftOfWay(segment.endPt(), from, to) &&
                            standsLeftOfChord(from, segment) != standsLeftOfChord(to, segment);
  // Leaving a bulge through its arc changes only the second term, and counts. Leaving it through
  // the chord changes both, and they cancel.
  return crossesChord != (standsInBulge(from, segment) != standsInBulge(to, segment));
}

auto placeOf(std::uint32_t contour, std::vector<ContourLocator::Hit>& hits) {
  return std::partition_point(hits.begin(), hits.end(), [contour](const auto& hit) { return hit.contour < contour; });
}

// `around_` starts empty, which is right only for a start that no contour contains.
KxGePoint2d pointOutside(std::span<const IContour2D* const> contours) {
  KxGeExtents2d box;
  for (const IContour2D* contour : contours) contour->getExtents(box);
  return box.minPoint() - KxGeVector2d(1, 1);
}

}  // namespace

ContourLocator::ContourLocator(std::span<const IContour2D* const> contours)
    : tree_(contours, principalAxis(contours), gModuleTol.equalPoint()), position_(pointOutside(contours)) {}

std::span<const ContourLocator::Hit> ContourLocator::locate(const KxGePoint2d& point, const KxGeTol& tol) {
  walkTo(point);
  hits_ = around_;
  tree_.forEachNear(point, tol.equalPoint(), [&](const SegmentTree::Segment& segment) {
    if (!segment.geometry().isOn(point, nullptr, tol)) return;
    auto place = placeOf(segment.contour, hits_);
    // A contour that is near with two of its segments must still give one hit.
    if (place == hits_.end() || place->contour != segment.contour) place = hits_.insert(place, {segment.contour});
    place->onBoundary = true;
  });
  return hits_;
}

void ContourLocator::walkTo(const KxGePoint2d& point) {
  tree_.forEachOnWay(position_, point, [&](const SegmentTree::Segment& segment) {
    if (!crossesOddly(position_, point, segment.geometry())) return;
    const auto place = placeOf(segment.contour, around_);
    // Toggling makes the order of the segments irrelevant: a second crossing undoes the first.
    if (place != around_.end() && place->contour == segment.contour) {
      around_.erase(place);
    } else {
      around_.insert(place, {segment.contour});
    }
  });
  // Set last, because the walk above still reads the old position.
  position_ = point;
}

}  // namespace Tolvar
