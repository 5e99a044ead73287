#include "platform/kernel/solid/boolean/Contacts.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/kernel/solid/Bundles.h"

namespace solid {
namespace {

using Approach = Candidates::Approach;

/// The point of the first segment at which it passes within the tolerance of the second, away from their ends.
std::optional<Vec3> findCrossing(const Segment& first, const Segment& second, double tolerance) {
  const Vec3 along = first.direction(), normal = cross(along, second.direction());
  const double size = squaredLength(normal), gap = dot(second.start - first.start, normal);
  if (!(size > 0) || gap * gap > tolerance * tolerance * size) return std::nullopt;

  const Vec3 across = cross(second.direction(), normal);
  const auto progressFrom = [&](const Vec3& point) { return dot(second.start - point, across) / size; };
  const double progress = progressFrom(first.start);
  if (!(progress > 0 && progress < 1)) return std::nullopt;
  // The second step takes out the rounding of the first, so that work along the axes keeps its round numbers.
  Vec3 point = first.start + along * progress;
  point += along * progressFrom(point);
  // Where the edges are all but parallel, rounding decides where they cross, and the second step may take the point
  // along the first past its end. Put on that edge, farther from it than the tolerance, the point would not be on
  // another edge at the same place, as the copy of it that a solid taken with itself has.
  return first.isWithin(tolerance, point) && second.isWithin(tolerance, point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec3> findPiercing(const Segment& edge, const Plane& plane) {
  const double start = plane.distanceTo(edge.start), end = plane.distanceTo(edge.end);
  if (!(start * end < 0)) return std::nullopt;
  const Vec3 point = edge.start + edge.direction() * (start / (start - end));
  const double remainder = plane.distanceTo(point) / (start - end);
  return std::abs(remainder) < 1e-9 ? point + edge.direction() * remainder : point;
}

class ContactFinder {
public:
  ContactFinder(Workpiece& work, const Candidates& candidates)
      : work_(work),
        candidates_(candidates),
        tolerance_(work.tolerance),
        contacts_(work),
        pins_(work.pointCount() - work.firstToolPoint, kNone) {}

  Contacts find() && {
    // A vertex of the tool at a vertex of the blank goes onto it, whichever faces come first. Snapped onto the edge of
    // another face that passes within the tolerance, it would leave the vertex that stands for it, and its edges would
    // miss what they pass through.
    for (const Approach& approach : candidates_.approachesBy(Operand::kTool)) {
      findPin(work_.from(approach.corner), approach.face);
      findPin(work_.to(approach.corner), approach.face);
    }
    for (const Approach& approach : candidates_.approachesBy(Operand::kTool)) {
      snap(approach.corner, approach.face);
      snap(work_.corners[approach.corner].next, approach.face);
    }
    // The blank goes first, so that its vertices stand for those of the tool at the same place.
    for (const Operand operand : {Operand::kBlank, Operand::kTool}) {
      for (const Approach& approach : candidates_.approachesBy(operand)) {
        tryVertex(work_.from(approach.corner), approach.face);
        tryVertex(work_.to(approach.corner), approach.face);
      }
    }
    for (const Approach& approach : candidates_.approachesBy(Operand::kBlank)) tryCrossings(approach);
    for (const Operand operand : {Operand::kBlank, Operand::kTool}) {
      for (const Approach& approach : candidates_.approachesBy(operand)) tryPiercing(approach);
    }
    return std::move(contacts_);
  }

private:
  /// A half-edge of the face within the tolerance of the point, if there is one.
  Index findEdgeAt(const Vec3& point, Index face) const {
    Index found = kNone;
    candidates_.forEachEdgeNear(face, {point, point}, [&](Index corner) {
      if (found == kNone && work_.segment(corner).isWithin(tolerance_, point)) found = corner;
    });
    return found;
  }

  /// Finds the vertex of the face nearest to the vertex of the tool, if it is within the tolerance and nearer than any
  /// found before.
  void findPin(Index vertex, Index face) {
    Index& pin = pins_[vertex - work_.firstToolPoint];
    const Vec3& point = work_.points[vertex];
    candidates_.forEachEdgeNear(face, {point, point}, [&](Index corner) {
      const double distance = squaredLength(work_.start(corner) - point);
      if (distance > tolerance_ * tolerance_) return;
      if (pin == kNone || distance < squaredLength(work_.points[pin] - point)) pin = work_.from(corner);
    });
  }

  /// The vertex that starts the half-edge, onto the vertex of the blank that it meets if there is one, and else onto
  /// the face, from there onto an edge, and from there onto a vertex, as far as each step is within the tolerance. This
  /// keeps the faces of the blank flat, however often a tool just misses them.
  void snap(Index leaving, Index face) {
    const Index vertex = work_.from(leaving);
    if (const Index pin = pins_[vertex - work_.firstToolPoint]; pin != kNone) {
      moveTo(leaving, work_.points[pin]);
      return;
    }
    const Plane& plane = work_.planes[face];
    const double height = plane.distanceTo(work_.points[vertex]);
    if (std::abs(height) > tolerance_) return;
    Vec3 target = work_.points[vertex] - plane.normal * height;
    if (const Index corner = findEdgeAt(target, face); corner != kNone) {
      const Segment edge = work_.segment(corner);
      target = target - edge.offsetOf(target);
      if (areWithin(tolerance_, target, edge.start)) target = edge.start;
      if (areWithin(tolerance_, target, edge.end)) target = edge.end;
    } else if (std::abs(height) <= kNegligible || !candidates_.liesOver(target, face)) {
      return;
    }
    moveTo(leaving, target);
  }

  /// Moves the vertex that starts the half-edge, unless it is as good as there, and refits the faces round it.
  void moveTo(Index leaving, const Vec3& target) {
    Vec3& point = work_.points[work_.from(leaving)];
    if (areWithin(kNegligible, target, point)) return;
    point = target;
    work_.isDelicate = true;
    refitFacesLeftBehind(leaving);
  }

  /// The steps of a snap may add up to more than the tolerance, so the vertex may leave the plane of a face round it by
  /// more. Such a face would tell a point near one of its edges to lie in it but not on that edge, and have a cut laid
  /// along its own edge. So it takes the plane of its corners as they are now.
  void refitFacesLeftBehind(Index leaving) {
    const Vec3& place = work_.start(leaving);
    Index corner = leaving;
    do {
      const Index face = work_.faceOf(corner);
      if (std::abs(work_.planes[face].distanceTo(place)) > tolerance_) work_.planes[face] = fitPlane(work_, face);
      corner = work_.nextRound(corner);
    } while (corner != leaving && corner != kNone);
  }

  void tryVertex(Index vertex, Index face) {
    if (contacts_.mergedInto[vertex] != kNone) return;
    const Vec3& point = work_.points[vertex];
    const double height = std::abs(work_.planes[face].distanceTo(point));
    if (height > candidates_.reach()) return;
    if ((height <= tolerance_ && candidates_.liesOver(point, face)) || findEdgeAt(point, face) != kNone) {
      addContact(vertex);
    }
  }

  void tryCrossings(const Approach& approach) {
    const Segment edge = work_.segment(approach.corner);
    candidates_.forEachEdgeNear(approach.face, edge.box(), [&](Index other) {
      if (!work_.leadsItsEdge(other)) return;
      const std::optional<Vec3> crossing = findCrossing(edge, work_.segment(other), tolerance_);
      if (!crossing || meetsAlready(approach.corner, contacts_.cornersAt, other)) return;
      putOnEdge(contactOnEdge(approach.corner, *crossing), other);
    });
  }

  void tryPiercing(const Approach& approach) {
    const std::optional<Vec3> piercing = findPiercing(work_.segment(approach.corner), work_.planes[approach.face]);
    if (!piercing || meetsAlready(approach.corner, contacts_.facesAt, approach.face)) return;
    if (candidates_.liesOver(*piercing, approach.face)) {
      putOnFace(contactOnEdge(approach.corner, *piercing), approach.face);
    }
  }

  /// Whether a contact on the edge lies on the given other edge or face. If so, that is where the two meet.
  bool meetsAlready(Index corner, const IndexLists& incidences, Index other) const {
    for (const Index point : contacts_.pointsOn[corner]) {
      if (incidences[point].contains(other)) return true;
    }
    return false;
  }

  /// The contact at a place on an edge: one that is there, or an end of the edge, or else a new point.
  Index contactOnEdge(Index corner, const Vec3& place) {
    for (const Index point : contacts_.pointsOn[corner]) {
      if (areWithin(tolerance_, place, work_.points[point])) return point;
    }
    Index point = kNone;
    for (const Index end : {work_.from(corner), work_.to(corner)}) {
      if (areWithin(tolerance_, place, work_.points[end])) point = contacts_.standIn(end);
    }
    if (point == kNone) point = work_.addPoint(place);
    if (!contacts_.isContact(point)) addContact(point);
    putOnEdge(point, corner);
    return point;
  }

  /// Looks at both operands alike, because one may touch itself just where it meets the other.
  void addContact(Index point) {
    contacts_.points.push_back(point);
    if (point < contacts_.mergedInto.size()) contacts_.mergedInto[point] = point;
    const Vec3 place = work_.points[point];
    candidates_.forEachFaceNear(place, [&](Index face) {
      const double height = std::abs(work_.planes[face].distanceTo(place));
      if (height > candidates_.reach()) return;
      candidates_.forEachEdgeNear(face, {place, place}, [&](Index corner) {
        if (!work_.leadsItsEdge(corner)) return;
        if (isContactDistance(length(work_.segment(corner).offsetOf(place)))) putOnEdge(point, corner);
      });
      if (isContactDistance(height) && !contacts_.facesAt[point].contains(face) && candidates_.liesOver(place, face)) {
        contacts_.facesAt.add(point, face);
      }
    });
  }

  bool isContactDistance(double distance) {
    if (distance > kNegligible && distance <= candidates_.reach()) work_.isDelicate = true;
    return distance <= tolerance_;
  }

  void putOnEdge(Index point, Index corner) {
    if (contacts_.cornersAt[point].contains(corner)) return;
    for (const Index half : {corner, work_.corners[corner].partner}) {
      contacts_.cornersAt.add(point, half);
      contacts_.pointsOn.add(half, point);
      putOnFace(point, work_.faceOf(half));
      Index& merged = contacts_.mergedInto[work_.from(half)];
      if (merged == kNone && areWithin(tolerance_, work_.points[point], work_.start(half))) merged = point;
    }
  }

  void putOnFace(Index point, Index face) {
    if (!contacts_.facesAt[point].contains(face)) contacts_.facesAt.add(point, face);
  }

  Workpiece& work_;
  const Candidates& candidates_;
  double tolerance_;
  Contacts contacts_;
  std::vector<Index> pins_;  ///< by vertex of the tool: the vertex of the blank that it goes to, or `kNone`
};

}  // namespace

Contacts::Contacts(const Workpiece& work)
    : facesAt(work.pointCount()),
      cornersAt(work.pointCount()),
      pointsOn(work.cornerCount()),
      mergedInto(work.pointCount(), kNone) {}

void Contacts::listChain(const Workpiece& work, Index corner, std::vector<Index>& chain) const {
  const Index first = standIn(work.from(corner)), last = standIn(work.to(corner));
  chain.assign(1, first);
  for (const Index point : pointsOn[corner]) {
    if (point != first && point != last) chain.push_back(point);
  }
  if (chain.size() > 2) sortAlongEdge(work, corner, std::span(chain).subspan(1));
  chain.push_back(last);
}

Contacts findContacts(Workpiece& work, const Candidates& candidates) { return ContactFinder(work, candidates).find(); }

}  // namespace solid
