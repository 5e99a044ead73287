#include "Tessmark/operations/section/FaceCutter.h"

#include <algorithm>
#include <cmath>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {

CrossingPairList FaceCutter::cut(const Face& face) {
  crossings_.clear();
  pairs_.clear();
  for (const FaceLoop& loop : loops(face)) {
    if (loop.firstEdge != nullptr) collectLoopCrossings(loop);
  }
  walkCrossings();
  return pairs_;
}

FaceCutter::Side FaceCutter::sideOfLine(const KxGePoint3d& point) const {
  const double height = plane_.signedDistanceTo(point);
  if (std::abs(height) <= tolerance_.equalPoint()) return Side::kOn;
  return height > 0 ? Side::kLeft : Side::kRight;
}

void FaceCutter::collectLoopCrossings(const FaceLoop& loop) {
  Ring ring = buildVertexRing(loop);
  shortenRuns(ring);
  Ring::Position entry = ring.begin();
  do {
    const Ring::Position next = ring.next(entry);
    if (entry->side == Side::kOn) {
      addVertexCrossing(*ring.prev(entry), *entry, *next);
    } else if (next->side != Side::kOn && next->side != entry->side) {
      addEdgeCrossing(*entry, *next);
    }
    entry = next;
  } while (entry != ring.begin());
}

FaceCutter::Ring FaceCutter::buildVertexRing(const FaceLoop& loop) const {
  Ring ring;
  for (Edge& edge : edges(loop)) {
    if (!toHost(edge.point()).isEqualTo(edge.endPoint())) ring.push_back({sideOfLine(edge.point()), &edge});
  }
  return ring;
}

/// Reports the edges of each run, and leaves of it only its two ends, with their types.
void FaceCutter::shortenRuns(Ring& ring) {
  Ring::Position anchor = ring.begin();
  while (anchor->side == Side::kOn) {
    anchor = ring.prev(anchor);
    if (anchor == ring.begin()) return;
  }
  for (Ring::Position first = ring.next(anchor); first != anchor; first = ring.next(first)) {
    if (first->side != Side::kOn || ring.next(first)->side != Side::kOn) continue;
    Ring::Position last = first;
    for (; ring.next(last)->side == Side::kOn; last = ring.next(last)) {
      pairs_.push_back({last->edge->point(), ring.next(last)->edge->point(), last->edge});
    }
    const bool touches = ring.prev(first)->side == ring.next(last)->side;
    first->type = touches ? CrossingType::kTouchingRunStart : CrossingType::kCrossingRunStart;
    last->type = touches ? CrossingType::kTouchingRunEnd : CrossingType::kCrossingRunEnd;
    ring.delete_range(first, last);
    first = last;
  }
}

void FaceCutter::addEdgeCrossing(const RingEntry& from, const RingEntry& to) {
  // Always from the same end, so that the face on the other side of the edge finds the very same point.
  const KxGePoint3d& above = (from.side == Side::kLeft ? from : to).edge->point();
  const KxGePoint3d& below = (from.side == Side::kLeft ? to : from).edge->point();
  const double height = plane_.signedDistanceTo(above);
  addCrossing(above + (below - above) * (height / (height - plane_.signedDistanceTo(below))), true, 0);
}

void FaceCutter::addVertexCrossing(const RingEntry& before, const RingEntry& entry, const RingEntry& after) {
  const KxGePoint3d& point = entry.edge->point();
  if (entry.type == CrossingType::kPlain) {
    if (before.side != after.side) addCrossing(point, true, 0);
    return;
  }
  // A run that crosses is one crossing, counted at its start.
  const bool isStart = after.side == Side::kOn;
  const double here = line_.paramOf(point);
  const double otherEnd = line_.paramOf((isStart ? after : before).edge->point());
  const bool entersRun = here < otherEnd || (here == otherEnd && isStart);
  addCrossing(point, entry.type == CrossingType::kCrossingRunStart, entersRun ? 1 : -1);
}

void FaceCutter::addCrossing(const KxGePoint3d& point, bool switchesSide, int runsEntered) {
  crossings_.push_back({point, line_.paramOf(point), switchesSide, runsEntered});
}

/// Reports the stretches of the line that are inside the face and on no run. Crossings at one place are taken
/// together, so the two sides of a bridge, or of a pinched vertex, cancel.
void FaceCutter::walkCrossings() {
  std::ranges::stable_sort(crossings_, {}, &CrossingRecord::parameter);
  bool inside = false;
  int runs = 0;
  const CrossingRecord* pieceStart = nullptr;
  for (auto next = crossings_.cbegin(); next != crossings_.cend();) {
    const CrossingRecord& place = *next;
    do {
      inside = inside != next->switchesSide;
      runs += next->runsEntered;
    } while (++next != crossings_.cend() && next->parameter - place.parameter <= tolerance_.equalPoint());

    const bool onPiece = inside && runs == 0;
    if (onPiece == (pieceStart != nullptr)) continue;
    if (!onPiece) pairs_.push_back({pieceStart->point, place.point});
    pieceStart = onPiece ? &place : nullptr;
  }
}

}  // namespace Tolvar
