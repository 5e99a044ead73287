/*
 * Finds where contours meet and reports the places either as single contacts or gathered into
 * clusters. Contours are first added to groups; each query then builds a temporary sweep with one
 * box tree per group, turns overlapping segment pairs into contacts, and drops the joints between
 * neighbouring segments of a contour. From there the contacts are sorted, tested against a mask
 * until one fits, or clustered by distance and resolved into passes along each contour. Positions
 * are given as contour parameters, the segment index plus the parameter on that segment.
 */
#include "Tessmark/profile2d/boolean/Contour2DIntersector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/profiles/SegmentTree.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

using Segment = SegmentTree::Segment;

/// A segment parameter this close to 0 or 1 is the end itself.
constexpr double kParamSnap = 1e-14;

/// A segment by its group and its position in the tree of that group.
struct SegKey {
  std::uint32_t group = 0;
  std::uint32_t position = 0;

  // Group first, then position. The order breaks ties in the sweep, and it brings the approaches
  // of one contour together when a cluster is resolved.
  bool operator<(const SegKey& other) const {
    return std::tie(group, position) < std::tie(other.group, other.position);
  }
};

/// An intersection of two segments. Its first side is the one that the sweep reaches later.
struct Contact {
  double opening = 0;  ///< Where on its axis the sweep reaches that side.
  SegKey later;
  SegKey earlier;
  // `param1` lies on `later` and `param2` on `earlier`, so the keys and the parameters must be
  // exchanged together.
  Intersection2D record;
};

/// Where one segment comes closest to a cluster of contacts.
struct Approach {
  SegKey key;
  double t = 0;
  double distance = 0;
};

// Parameters slightly outside 0 to 1 count as ends too.
bool isAtEnd(double t) { return t <= kParamSnap || t >= 1 - kParamSnap; }

// Crossings have a bit of their own; other contacts are told apart by how many of their parameters
// are ends. With parameters 0 and 0.4 there is one end, so `kEndOnInside` selects the contact and
// `kEndOnEnd` alone does not. Both bits together select every contact that is no crossing, even
// one with no end at all.
bool isSelected(const Intersection2D& record, unsigned mask) {
  if (record.kind == IntersectionKind::kCrossing) return (mask & IntersectionMask::kCrossing) != 0;
  const bool endOnEnd = (mask & IntersectionMask::kEndOnEnd) != 0;
  const bool endOnInside = (mask & IntersectionMask::kEndOnInside) != 0;
  const int ends = int{isAtEnd(record.param1)} + int{isAtEnd(record.param2)};
  return (endOnEnd && endOnInside) || (endOnEnd && ends == 2) || (endOnInside && ends == 1);
}

/// Whether `second` follows `first` in the contour, and the two parameters name the vertex between them.
bool isJoint(const IContour2D& contour, const Segment& first, double t1, const Segment& second, double t2) {
  // The index wraps round: with 4 vertices, segment 0 follows segment 3.
  if ((first.index + 1) % contour.numVerts() != second.index) return false;
  const auto isAt = [&contour](double end, const Segment& segment, double t) {
    // Two segments on two vertices each follow the other and meet at both ends. Here the
    // parameters themselves must agree with the ends; otherwise the distance to the end, estimated
    // from the length of the segment, decides.
    if (contour.numVerts() == 2) return isEqualWithTol(t, end, kParamSnap);
    return std::abs(t - end) * segment.geometry().length() <= gModuleTol.equalPoint();
  };
  return isAt(1, first, t1) && isAt(0, second, t2);
}

}  // namespace

/// The order of the results is that of a sweep, but the pairs come from box trees: the open segments of a true sweep
/// are all of them as soon as many run along its axis.
class Contour2DIntersector::Sweep {
public:
  Sweep(const Contour2DIntersector& input, double leastMargin)
      : input_(input), tolerance_(std::max(input.tol_.equalPoint(), input.tol_.equalVector())) {
    std::vector<const IContour2D*> contours;
    for (const Group& group : input.groups_) {
      for (const Entry& entry : group.entries) contours.push_back(&*entry.working);
    }
    // One axis serves all trees, so that openings from different groups can be compared.
    const KxGeVector2d axis = principalAxis(contours);
    std::span<const IContour2D* const> rest = contours;
    trees_.reserve(input.groups_.size());
    for (const Group& group : input.groups_) {
      // The contours were gathered group by group, so each tree takes the next stretch of them.
      // The contour index of a tree segment is therefore also the index of its entry in the group,
      // on which `entry` relies.
      trees_.emplace_back(rest.first(group.entries.size()), axis, std::max(leastMargin, tolerance_));
      rest = rest.subspan(group.entries.size());
    }
  }

  const Segment& segment(SegKey key) const { return trees_[key.group].segments()[key.position]; }
  const Entry& entry(SegKey key) const { return input_.groups_[key.group].entries[segment(key).contour]; }

  /// Calls `visit(contact)` in no particular order while it returns true, and returns whether it always did.
  template <class Visit>
  bool forEachContact(Visit&& visit) const {
    for (std::uint32_t a = 0; a < trees_.size(); ++a) {
      // Different groups are always compared, each pair once; a group is compared with itself only
      // if it was added with `withinGroup`. With three groups, of which only group 1 has it, the
      // pairs are 0-1, 0-2, 1-1 and 1-2.
      for (std::uint32_t b = input_.groups_[a].withinGroup ? a : a + 1; b < trees_.size(); ++b) {
        const auto visitPair = [&](const Segment& first, const Segment& second) {
          return visitContacts(keyOf(a, first), keyOf(b, second), visit);
        };
        if (!trees_[a].forEachPair(trees_[b], visitPair)) return false;
      }
    }
    return true;
  }

  /// In the order of the sweep.
  std::vector<Contact> contacts() const {
    std::vector<Contact> found;
    forEachContact([&found](const Contact& contact) {
      found.push_back(contact);
      return true;
    });
    // Two contacts of the same segment pair tie on all three values, and the stable sort keeps
    // them in the order in which the intersection gave them.
    std::stable_sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) {
      return std::tie(a.opening, a.later, a.earlier) < std::tie(b.opening, b.later, b.earlier);
    });
    return found;
  }

  /// Whether both sides of the contact are on one contour, and no more than the tolerance apart along it.
  bool isCloseAlongContour(const Contact& contact) const {
    // Entries are compared by address, so a contour that was added twice counts as two.
    if (&entry(contact.later) != &entry(contact.earlier)) return false;
    const double apart = entry(contact.later)
                             .working->paramLengthDelta(segment(contact.later).index + contact.record.param1,
                                                        segment(contact.earlier).index + contact.record.param2);
    return std::abs(apart) <= input_.tol_.equalPoint();
  }

  /// Each contact that lies within `radius` of no earlier cluster starts one. They are returned along the axis.
  std::vector<NearIntersection2D> clusters(double radius) const {
    const std::vector<Contact> all = contacts();
    std::vector<spatial::Box> places;
    places.reserve(all.size());
    for (const Contact& contact : all) {
      // The tree takes boxes in space, so the points lie in the plane z = 0.
      const spatial::Vec3 place{contact.record.point.x, contact.record.point.y, 0};
      places.push_back({place, place});
    }
    const spatial::BoxTree tree(places);

    std::vector<NearIntersection2D> found;
    found.reserve(all.size());
    std::vector<bool> isTaken(all.size());
    std::vector<Approach> approaches;
    // The seeds come in sweep order and the reach is measured from the seed alone, so clusters do
    // not grow in chains. With radius 1 and contacts met at 0, 0.8 and 1.6 on a line, the first
    // takes the second, and the third starts its own cluster.
    for (std::size_t seed = 0; seed < all.size(); ++seed) {
      if (isTaken[seed]) continue;
      const KxGePoint2d& point = all[seed].record.point;
      approaches.clear();
      tree.forEachOverlap(places[seed].grown(radius), [&](std::uint32_t i) {
        // The corners of the grown box lie farther away than the radius, hence the exact distance.
        // The seed finds itself here at distance 0 and so marks itself as taken.
        if (isTaken[i] || point.distanceTo(all[i].record.point) > radius) return;
        isTaken[i] = true;
        approaches.push_back(approach(all[i].later, point));
        approaches.push_back(approach(all[i].earlier, point));
      });
      // Adds segments that pass near the point without a contact in this cluster, so that their
      // contours get a pass too.
      addApproachesWithin(radius, point, approaches);
      found.push_back({point, resolveCluster(approaches, radius + tolerance_)});
    }
    std::stable_sort(found.begin(), found.end(), [this](const NearIntersection2D& a, const NearIntersection2D& b) {
      return (rotation() * a.point).x < (rotation() * b.point).x;
    });
    return found;
  }

private:
  // Needs at least one tree. The callers ask only when there are segments or clusters to compare.
  const KxGeMatrix2d& rotation() const { return trees_.front().rotation(); }

  // `member` must be a reference into the segment array of that tree, not a copy, because its
  // position comes from its address.
  SegKey keyOf(std::uint32_t group, const Segment& member) const {
    return {group, static_cast<std::uint32_t>(&member - trees_[group].segments().data())};
  }

  // The box is taken before it is turned, so on a slanted axis the value may lie ahead of the
  // segment itself. It serves to order contacts, not to measure.
  double openingOf(const CachedSeg2D& geometry) const {
    KxGeExtents2d box;
    geometry.addToExtents(box, 0);
    return box.transformBy(rotation()).minPoint().x;
  }

  // The keys may come in either order. The segment with the larger opening becomes the first side,
  // and on a tie the one with the larger key: with openings 2 and 5 the second is moved to the
  // front, and the contact opens at 5. The exchange must come before the intersection, which
  // numbers its parameters by the order of the segments.
  template <class Visit>
  bool visitContacts(SegKey later, SegKey earlier, Visit& visit) const {
    CachedSeg2D first = segment(later).geometry(), second = segment(earlier).geometry();
    const double firstOpening = openingOf(first), secondOpening = openingOf(second);
    if (std::tie(firstOpening, later) < std::tie(secondOpening, earlier)) {
      std::swap(later, earlier);
      std::swap(first, second);
    }
    std::array<Intersection2D, 2> records;
    const int count = first.intersectWith(second, &records[0], &records[1], input_.tol_);
    for (const Intersection2D& record : std::span(records).first(recordCount(count))) {
      const Contact contact{std::max(firstOpening, secondOpening), later, earlier, record};
      if (!isBetweenNeighbours(contact) && !visit(contact)) return false;
    }
    return true;
  }

  // Consecutive segments always touch at their common vertex, which is no meeting of contours.
  // Both orders are tried, since either segment may be the one that comes first along the contour.
  bool isBetweenNeighbours(const Contact& contact) const {
    if (&entry(contact.later) != &entry(contact.earlier)) return false;
    const IContour2D& contour = *entry(contact.later).working;
    const Segment &a = segment(contact.later), &b = segment(contact.earlier);
    const double onA = contact.record.param1, onB = contact.record.param2;
    return isJoint(contour, a, onA, b, onB) || isJoint(contour, b, onB, a, onA);
  }

  /// A vertex within the tolerance stands for its segment, so that cutting there leaves no stub.
  Approach approach(SegKey key, const KxGePoint2d& point) const {
    const CachedSeg2D geometry = segment(key).geometry();
    const double toStart = point.distanceTo(geometry.startPt()), toEnd = point.distanceTo(geometry.endPt());
    // Neighbours then name a shared vertex alike: parameter 1 on segment 2 and parameter 0 on
    // segment 3 both give the contour parameter 3.
    if (std::min(toStart, toEnd) <= tolerance_) return {key, toStart <= toEnd ? 0.0 : 1.0, std::min(toStart, toEnd)};
    KxGePoint2d closest;
    const double t = geometry.closestParam(point, &closest);
    return {key, t, point.distanceTo(closest)};
  }

  // Finds only segments whose boxes were grown enough, so `radius` must not exceed the margin with
  // which the trees were built.
  void addApproachesWithin(double radius, const KxGePoint2d& point, std::vector<Approach>& approaches) const {
    for (std::uint32_t group = 0; group < trees_.size(); ++group) {
      // The boxes are grown by the radius already.
      trees_[group].forEachNear(point, 0, [&](const Segment& candidate) {
        const Approach found = approach(keyOf(group, candidate), point);
        if (found.distance <= radius) approaches.push_back(found);
      });
    }
  }

  /// Approaches that follow each other within `gap` along a contour are one pass, at the closest of them.
  std::vector<ContourPass> resolveCluster(std::vector<Approach>& approaches, double gap) const {
    // Equal keys are equal approaches.
    std::sort(approaches.begin(), approaches.end(), [](const Approach& a, const Approach& b) { return a.key < b.key; });
    std::vector<ContourPass> passes;
    passes.reserve(2);
    for (auto next = approaches.begin(); next != approaches.end();) {
      const Entry& owner = entry(next->key);
      const std::size_t first = passes.size();
      double closest = 0;
      // Relies on the tree listing its segments contour by contour and in order along each.
      for (; next != approaches.end() && &entry(next->key) == &owner; ++next) {
        ContourPass pass{owner.id, segment(next->key).index + next->t};
        owner.working->paramToLength(pass.param, pass.length);
        // Measured from the pass as it stands, which moves when a closer approach replaces it.
        // With a gap of 0.5, approaches at lengths 3.0 and 3.1 that are 0.2 and 0.05 away give one
        // pass, at 3.1.
        const bool isNew =
            passes.size() == first || !owner.working->lengthsWithin(passes.back().length, pass.length, gap);
        if (isNew) passes.emplace_back();
        if (isNew || next->distance < closest) {
          passes.back() = pass;
          closest = next->distance;
        }
      }
      // On a closed contour a place at the start can show up again at the end, so the last pass is
      // compared with the first. A single pass is left alone, as it would match itself.
      if (passes.size() > first + 1 && owner.working->lengthsWithin(passes[first].length, passes.back().length, gap)) {
        passes.pop_back();
      }
    }
    return passes;
  }

  // Held by reference, and entries are told apart by address, so the groups must not change while
  // the sweep exists.
  const Contour2DIntersector& input_;
  double tolerance_;
  std::vector<SegmentTree> trees_;  ///< One for each group.
};

// Indices from earlier `addGroup` calls are no longer valid, and the tolerance returns to that of
// the module.
void Contour2DIntersector::reset() {
  tol_ = gModuleTol;
  groups_.clear();
}

std::uint32_t Contour2DIntersector::addGroup(bool withinGroup, std::uint32_t reserve) {
  groups_.push_back({withinGroup, {}});
  groups_.back().entries.reserve(reserve);
  return static_cast<std::uint32_t>(groups_.size() - 1);
}

Status2D Contour2DIntersector::addContour(const IContour2D& contour, int id, std::uint32_t group) {
  if (group >= groups_.size()) return Status2D::kInvalidIndex;
  groups_[group].entries.push_back({id, WorkingContour(contour)});
  return Status2D::kOk;
}

Status2D Contour2DIntersector::addProfile(const Profile2D& profile, int firstId, std::uint32_t group) {
  if (group >= groups_.size()) return Status2D::kInvalidIndex;
  // The group was checked above, and that is the only way `addContour` fails, so its status can be
  // passed over. Ids run on from `firstId` in profile order.
  for (const Contour2D& contour : profile) addContour(contour.impl(), firstId++, group);
  return Status2D::kOk;
}

int Contour2DIntersector::totalSegments() const {
  int total = 0;
  for (const Group& group : groups_) {
    for (const Entry& entry : group.entries) total += entry.working->numSegs();
  }
  return total;
}

// Appends to `out` and returns the number added, not the size of `out`.
int Contour2DIntersector::collectIntersections(std::vector<ContourIntersection2D>& out) const {
  const Sweep sweep(*this, 0);
  const std::vector<Contact> contacts = sweep.contacts();
  for (const auto& [opening, later, earlier, record] : contacts) {
    out.push_back({{record.point, sweep.segment(later).index + record.param1,
                    sweep.segment(earlier).index + record.param2, contourLevel(record.kind)},
                   sweep.entry(later).id,
                   sweep.entry(earlier).id});
    // The sweep puts the later side first. Between groups the side of the lower group goes first
    // instead, so callers can tell the sides by the order in which they added the groups.
    if (earlier.group < later.group) out.back().swapSides();
  }
  return static_cast<int>(contacts.size());
}

bool Contour2DIntersector::hasIntersection(unsigned mask) const {
  const Sweep sweep(*this, 0);
  const bool apartOnly = (mask & IntersectionMask::kApartOnly) != 0;
  // The visitor returns true to go on, so the search stops at the first contact that qualifies,
  // and the negation turns that stop into a hit.
  return !sweep.forEachContact([&](const Contact& contact) {
    return !isSelected(contact.record, mask) || (apartOnly && sweep.isCloseAlongContour(contact));
  });
}

int Contour2DIntersector::collectNearIntersections(std::vector<NearIntersection2D>& out, double distance) const {
  const double radius = std::max({distance, tol_.equalPoint(), tol_.equalVector()});
  // The same radius goes to the trees as their margin and to the clustering, which looks for near
  // segments without widening its search.
  std::vector<NearIntersection2D> clusters = Sweep(*this, radius).clusters(radius);
  out.insert(out.end(), std::make_move_iterator(clusters.begin()), std::make_move_iterator(clusters.end()));
  return static_cast<int>(clusters.size());
}

}  // namespace Tolvar
