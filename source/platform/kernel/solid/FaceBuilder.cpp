/*
 * Collects half-edges of one plane and turns them into faces with holes at the end of the
 * polyhedron. Until build runs, the lists hold live and cancelled half-edges, and the only cycles
 * are old loops taken over whole. build traces the remaining half-edges into closed walks, sorts
 * all cycles into outlines and holes, chains each hole to an outline, and copies the loops out.
 * Old corners are referred to by index until that copy, which also moves their partner links, so
 * they must stay in place. build empties the lists at its end, so that the builder can start on
 * another face.
 */
#include "platform/kernel/solid/FaceBuilder.h"

#include <algorithm>
#include <utility>

#include "platform/planar/Orientation.h"

namespace solid {

void FaceBuilder::addBoundary(std::span<const Index> chain, Attribute attribute) {
  // A chain is not closed by itself: n points give n - 1 half-edges, so a loop has to repeat its
  // first point at the end. An empty chain or a single point adds nothing.
  for (Index at = 1; at < chain.size(); ++at) addBoundary({chain[at - 1], chain[at], attribute, kNone});
}

void FaceBuilder::takeOver(Index corner) {
  addBoundary({polyhedron_.from(corner), polyhedron_.to(corner), polyhedron_.corners[corner].attribute, corner});
}

void FaceBuilder::takeOverLoop(Index loop) {
  const IndexRange corners = polyhedron_.cornersOfLoop(loop);
  // The first loop of a face is its outline. appendLoop is called in that order too, so faces
  // built here can be taken over again.
  const bool isOutline = loop == polyhedron_.faceStarts[polyhedron_.corners[corners.first].face];
  cycles_.push_back({corners, true, isOutline});
}

void FaceBuilder::addCut(Index a, Index b) {
  if (a == b || find(a, b) != kNone || find(b, a) != kNone) return;
  // The halves refer to each other by position, so they must be added directly one after the
  // other: with 6 half-edges present they become 6 and 7, with twins 7 and 6.
  const Index first = sizeOf(halfEdges_);
  add({a, b, 0, kNone, first + 1});
  add({b, a, 0, kNone, first});
}

void FaceBuilder::addCutToBoundary(Index point, const Plane& plane) {
  const Flattening project(plane);
  const Vec2 start = project(polyhedron_.points[point]);
  std::vector<std::pair<double, Index>> corners;
  for (const HalfEdge& halfEdge : halfEdges_) {
    // Only corners of live boundary are candidates. Cuts and loops taken over whole can block the
    // view, but are no targets.
    if (halfEdge.isCancelled || halfEdge.twin != kNone || halfEdge.from == point) continue;
    const Vec2 offset = project(polyhedron_.points[halfEdge.from]) - start;
    corners.emplace_back(offset.x * offset.x + offset.y * offset.y, halfEdge.from);
  }
  // Nearest first, with equal distances ordered by point index. Each sight test passes over all
  // half-edges, so the search stops at the first success.
  std::sort(corners.begin(), corners.end());
  for (const auto& [distance, corner] : corners) {
    if (isInSight(point, corner, project)) return addCut(point, corner);
  }
}

namespace {

/// Whether `point` lies on the closed segment, which it is known to be in line with.
bool liesBetween(Vec2 point, Vec2 start, Vec2 end) {
  return std::min(start.x, end.x) <= point.x && point.x <= std::max(start.x, end.x) &&
         std::min(start.y, end.y) <= point.y && point.y <= std::max(start.y, end.y);
}

/// Whether two closed segments have a point in common, by exact orientation tests.
bool touch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const int sideOfC = planar::orientation(a, b, c), sideOfD = planar::orientation(a, b, d);
  const int sideOfA = planar::orientation(c, d, a), sideOfB = planar::orientation(c, d, b);
  if (sideOfC * sideOfD > 0 || sideOfA * sideOfB > 0) return false;
  // Past the first test, each segment reaches the line of the other, so they meet unless all four
  // points are in line. Only then do the extents decide, and both segments are tried, since one
  // may contain the other: for 0..1 and -1..3 only the last two tests hold.
  if (sideOfC != 0 || sideOfD != 0) return true;
  return liesBetween(c, a, b) || liesBetween(d, a, b) || liesBetween(a, c, d) || liesBetween(b, c, d);
}

}  // namespace

bool FaceBuilder::isInSight(Index point, Index corner, const Flattening& project) const {
  const auto place = [&](Index at) { return project(polyhedron_.points[at]); };
  const Vec2 start = place(point), end = place(corner);
  const auto isClear = [&](Index from, Index to) {
    const bool sharesStart = from == point || to == point, sharesEnd = from == corner || to == corner;
    // The points are joined already, so addCut would do nothing; refusing lets the search go on to
    // another corner.
    if (sharesStart && sharesEnd) return false;
    if (sharesStart || sharesEnd) {
      // Meeting at an end is allowed, but not running along the segment.
      const Vec2 other = place(from == point || from == corner ? to : from);
      // In line is still clear if it leads away: for a segment from 0 to 2, a half-edge from 0 to
      // -1 passes, but one from 0 to 1 does not.
      return planar::orientation(start, end, other) != 0 || !liesBetween(other, start, end);
    }
    return !touch(start, end, place(from), place(to));
  };
  for (const HalfEdge& halfEdge : halfEdges_) {
    if (!halfEdge.isCancelled && !isClear(halfEdge.from, halfEdge.to)) return false;
  }
  for (const Cycle& cycle : cycles_) {
    for (const Index step : cycle.steps) {
      // Before build, every cycle is an old loop, so its steps are corners of the polyhedron.
      if (!isClear(polyhedron_.from(step), polyhedron_.to(step))) return false;
    }
  }
  return true;
}

void FaceBuilder::addBoundary(const HalfEdge& halfEdge) {
  if (halfEdge.from == halfEdge.to) return;
  // This is how neighbouring faces merge: of the triangles 0-1-2 and 2-1-3, the half-edges 1 to 2
  // and 2 to 1 cancel, which leaves the loop 0-1-3-2.
  const Index opposite = find(halfEdge.to, halfEdge.from);
  if (opposite == kNone) {
    add(halfEdge);
    return;
  }
  // Marked and not erased, because leaving_ refers to half-edges by position. Neither old corner
  // will be copied, so their neighbours must forget them. If the two are each other's partners,
  // the first release unlinks the second corner and the second release finds nothing to do.
  halfEdges_[opposite].isCancelled = true;
  release(halfEdges_[opposite].oldCorner);
  release(halfEdge.oldCorner);
}

void FaceBuilder::add(const HalfEdge& halfEdge) {
  leaving_.add(halfEdge.from, sizeOf(halfEdges_));
  halfEdges_.push_back(halfEdge);
}

Index FaceBuilder::find(Index from, Index to) const {
  for (const Index halfEdge : leaving_[from]) {
    if (halfEdges_[halfEdge].to == to && !halfEdges_[halfEdge].isCancelled) return halfEdge;
  }
  return kNone;
}

void FaceBuilder::release(Index oldCorner) {
  const Index partner = oldCorner == kNone ? kNone : polyhedron_.corners[oldCorner].partner;
  if (partner != kNone) polyhedron_.corners[partner].partner = kNone;
}

bool FaceBuilder::build(Plane plane) {
  const Flattening project(plane);
  for (const Index halfEdge : indicesOf(halfEdges_)) {
    if (!halfEdges_[halfEdge].isCancelled && halfEdges_[halfEdge].cycle == kNone) traceCycle(halfEdge, project);
  }
  for (const Index cycle : indicesOf(cycles_)) {
    if (cycles_[cycle].isOutline) outlines_.push_back(cycle);
  }
  assignHoles(project);
  for (const Index outline : outlines_) {
    for (Index cycle = outline; cycle != kNone; cycle = cycles_[cycle].nextHole) appendLoop(cycles_[cycle]);
    polyhedron_.closeFace(plane);
  }
  halfEdges_.clear();
  leaving_.clear();
  walks_.clear();
  cycles_.clear();
  outlines_.clear();
  return !std::exchange(isTangled_, false);
}

/// The sharpest turn to the left, which is the first half-edge clockwise from the way back. In a tangle another
/// walk may have taken that one, but some half-edge is always left: as many leave a point as arrive there.
Index FaceBuilder::successor(Index halfEdge, Index first, const Flattening& project) {
  const auto place = [&](Index point) { return project(polyhedron_.points[point]); };
  const HalfEdge& arriving = halfEdges_[halfEdge];
  const auto comesSooner = [&](Index a, Index b) {
    // Turning back along the same cut comes last, so it happens only at the loose end of a slit.
    if (a == arriving.twin || b == arriving.twin) return b == arriving.twin;
    const Vec2 centre = place(arriving.to), back = place(arriving.from);
    const Vec2 towardsA = place(halfEdges_[a].to), towardsB = place(halfEdges_[b].to);
    // Going clockwise from the way back, smaller angles come first, and those at or above it only
    // after the wrap. With the way back at 90 degrees, 30 comes before 300, and 300 before 200.
    const bool wrapsToA = planar::compareAngles(centre, towardsA, back) >= 0;
    const bool wrapsToB = planar::compareAngles(centre, towardsB, back) >= 0;
    return wrapsToA != wrapsToB ? wrapsToB : planar::compareAngles(centre, towardsA, towardsB) > 0;
  };
  Index best = kNone, bestTaken = kNone;
  for (const Index leaving : leaving_[arriving.to]) {
    if (halfEdges_[leaving].isCancelled) continue;
    // The first half-edge of the walk counts as free although it is taken, since reaching it is
    // what closes the walk.
    Index& rival = halfEdges_[leaving].cycle == kNone || leaving == first ? best : bestTaken;
    if (rival == kNone || comesSooner(leaving, rival)) rival = leaving;
  }
  if (best == kNone) throw Failure("the boundary of a face does not close");
  if (bestTaken != kNone && comesSooner(bestTaken, best)) isTangled_ = true;
  return best;
}

void FaceBuilder::traceCycle(Index first, const Flattening& project) {
  const Index index = sizeOf(cycles_), firstStep = sizeOf(walks_);
  Index slitSides = 0;
  Index at = first;
  do {
    HalfEdge& halfEdge = halfEdges_[at];
    halfEdge.cycle = index;
    // Counted when the second half is reached, hence two at once. A lone cut gives the walk a, b,
    // a with two steps and two slit sides, and so stays a hole.
    if (halfEdge.twin != kNone && halfEdges_[halfEdge.twin].cycle == index) slitSides += 2;
    walks_.push_back(at);
    at = successor(at, first, project);
  } while (at != first);

  Cycle cycle{{firstStep, sizeOf(walks_)}, false, false};
  // A cycle of slits alone is a hole, whatever rounding makes of its area.
  if (slitSides < cycle.steps.size()) {
    flat_.clear();
    flatten(cycle, project);
    const double area = planar::signedArea(flat_);
    double perimeter = 0;
    for (Index corner = 0; corner < flat_.points.size(); ++corner) {
      perimeter += length(flat_.points[(corner + 1) % flat_.points.size()] - flat_.points[corner]);
    }
    // A cycle thinner than the tolerance, as a warp of a tolerance can fold flat in the projection, has its sense only
    // in space, where the face's own check will look for it too.
    cycle.isOutline =
        std::abs(area) > kTolerance * perimeter ? area > 0 : dot(areaVector(cycle), project.plane().normal) > 0;
  }
  cycles_.push_back(cycle);
}

// Sums a fan of triangles from the first point; the closing edge ends there and adds nothing. For
// a unit square the four terms are 0, 0, 1 and 1, which halve to an area of 1.
Vec3 FaceBuilder::areaVector(const Cycle& cycle) const {
  const Vec3& origin = polyhedron_.points[pointAt(cycle, cycle.steps.first)];
  Vec3 sum;
  Vec3 previous = origin;
  for (const Index step : cycle.steps) {
    const Vec3& point = polyhedron_.points[pointAt(cycle, step)];
    sum += cross(previous - origin, point - origin);
    previous = point;
  }
  return sum / 2;
}

Index FaceBuilder::pointAt(const Cycle& cycle, Index step) const {
  return cycle.isOldLoop ? polyhedron_.from(step) : halfEdges_[walks_[step]].from;
}

void FaceBuilder::flatten(const Cycle& cycle, const Flattening& project) {
  for (const Index step : cycle.steps) flat_.points.push_back(project(polyhedron_.points[pointAt(cycle, step)]));
  flat_.closeLoop();
}

/// A hole belongs to the smallest outline that has it strictly inside: an outline through one of the hole's own points
/// bounds a region within the hole. The largest outline gets what no other takes, and so is never searched.
void FaceBuilder::assignHoles(const Flattening& project) {
  // Without holes there is nothing to assign. This also covers having no cycles at all, so below
  // there is a first one to promote.
  if (outlines_.size() == cycles_.size()) return;
  if (outlines_.empty()) {
    isTangled_ = true;
    cycles_.front().isOutline = true;
    outlines_.push_back(0);
  }

  struct Candidate {
    double area;
    Index outline;
    Box box;
  };
  std::vector<Candidate> candidates;
  Index largest = 0;
  if (outlines_.size() > 1) {
    flat_.clear();
    for (const Index outline : indicesOf(outlines_)) {
      // The loops of flat_ must follow the order of outlines_, as the same number is used to look
      // up both.
      flatten(cycles_[outlines_[outline]], project);
      Box box;
      for (const Vec2 point : flat_.loop(outline)) box.add(Vec3{point.x, point.y, 0});
      candidates.push_back({planar::signedArea(flat_.loop(outline)), outline, box});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.area != b.area ? a.area < b.area : a.outline < b.outline;
    });
    largest = candidates.back().outline;
    candidates.pop_back();
  }

  // Backwards, so that the chains come out in the order of the cycles.
  for (Index index = sizeOf(cycles_); index-- > 0;) {
    Cycle& hole = cycles_[index];
    if (hole.isOutline) continue;
    const Vec2 sample = project(polyhedron_.points[pointAt(hole, hole.steps.first)]);
    // Candidates are in order of rising area, so the first that fits is the smallest. The box
    // spares most of the full tests.
    const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
      return candidate.box.contains({sample.x, sample.y, 0}) &&
             planar::locate(sample, flat_.loop(candidate.outline)) == planar::Containment::kInside;
    });
    Cycle& owner = cycles_[outlines_[found == candidates.end() ? largest : found->outline]];
    hole.nextHole = owner.nextHole;
    owner.nextHole = index;
  }
}

void FaceBuilder::appendLoop(const Cycle& cycle) {
  for (const Index step : cycle.steps) {
    if (cycle.isOldLoop) {
      appendCorner(polyhedron_.from(step), polyhedron_.corners[step].attribute, step);
    } else {
      const HalfEdge& halfEdge = halfEdges_[walks_[step]];
      appendCorner(halfEdge.from, halfEdge.attribute, halfEdge.oldCorner);
    }
  }
  polyhedron_.closeLoop();
}

void FaceBuilder::appendCorner(Index point, Attribute attribute, Index oldCorner) {
  const Index corner = polyhedron_.addCorner(point, attribute);
  // Reading the link only now makes it work when both sides are rebuilt. Let old corners 4 and 9
  // be partners, copied to 20 and 21: the first copy links 20 with 9, the second finds 20 as the
  // partner of 9 and links 21 with 20.
  const Index partner = oldCorner == kNone ? kNone : polyhedron_.corners[oldCorner].partner;
  if (partner == kNone) return;
  polyhedron_.corners[corner].partner = partner;
  polyhedron_.corners[partner].partner = corner;
}

}  // namespace solid
