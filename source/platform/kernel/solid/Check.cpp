/*
 * Searches a polyhedron for faults in stages, from the index arrays through loops and partners to
 * the geometry of the faces. A stage runs only if those before it found nothing, because it uses
 * indices that they have shown to be valid. `findProblems` collects messages up to a limit, while
 * `requireSound` needs just one and throws it. The geometric stage first narrows the faces to
 * those under scrutiny, tests each alone, and then tests pairs whose boxes meet in a tree.
 */
#include "platform/kernel/solid/Check.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/kernel/solid/FaceFlaws.h"
#include "platform/spatial/BoxTree.h"
#include "platform/spatial/Pairing.h"

namespace solid {
namespace {

/// Axes that follow the longest edge and its face. In these, the boxes of a turned body's faces are as tight as those
/// of an upright one's; the long facets of a slanting pipe would otherwise all overlap.
class AlignedAxes {
public:
  explicit AlignedAxes(const Polyhedron& polyhedron) {
    Vec3 longest, normal;
    for (const Index corner : indicesOf(polyhedron.corners)) {
      const Vec3 step = polyhedron.segment(corner).direction();
      if (squaredLength(step) <= squaredLength(longest)) continue;
      longest = step;
      normal = polyhedron.planes[polyhedron.corners[corner].face].normal;
    }
    // The normal is perpendicular to the edge, so the three axes are perpendicular unit vectors,
    // each built from those before it.
    x_ = normalized(longest), y_ = normalized(cross(normal, x_)), z_ = cross(x_, y_);
    // This is about 1 for proper axes. Without a usable edge or normal it is 0 or not a number,
    // and the comparison fails for both.
    isUsable_ = squaredLength(z_) > 0.5;
  }

  /// The point in these axes, or as it is where they make no sense.
  Vec3 operator()(const Vec3& point) const {
    // Turning keeps distances, so the tolerance means the same in these axes.
    return isUsable_ ? Vec3{dot(point, x_), dot(point, y_), dot(point, z_)} : point;
  }

private:
  Vec3 x_, y_, z_;
  bool isUsable_;
};

class Checker {
public:
  Checker(const Polyhedron& polyhedron, std::size_t limit, const Scrutiny& scrutiny)
      : polyhedron_(polyhedron), limit_(limit), scrutiny_(scrutiny) {}

  /// Each stage relies on what those before it have shown.
  std::vector<std::string> run(CheckDepth depth) && {
    // The later stages index without checks of their own: `checkLoops` walks ranges bounded here,
    // and `checkPartners` reads points whose numbers `checkLoops` has tested.
    checkArrays();
    if (problems_.empty()) checkLoops();
    if (problems_.empty()) checkPartners();
    if (problems_.empty() && depth == CheckDepth::kGeometry) checkGeometry();
    // The list is moved out, so a checker serves for one run, which is why `run` asks for an
    // rvalue.
    return std::move(problems_);
  }

private:
  bool hasRoom() const { return problems_.size() < limit_; }

  bool isScrutinized(const Box& box) const {
    // A face counts if it meets a changed place, or if it meets the zone and, where `near` is
    // given, something in that as well.
    return scrutiny_.changed.overlapsAny(box) ||
           (box.overlaps(scrutiny_.zone) && (!scrutiny_.near || scrutiny_.near->overlapsAny(box)));
  }

  void report(std::string_view kind, Index index, std::string_view problem) {
    if (hasRoom()) problems_.push_back(std::string(kind) + ' ' + std::to_string(index) + ' ' + std::string(problem));
  }

  static bool dividesUp(const std::vector<Index>& starts, Index total) {
    // Such starts cut the whole into ranges without gap or overlap. Equal neighbours pass: 0, 3,
    // 3, 7 with a total of 7 has an empty second range, which `checkLoops` reports.
    return !starts.empty() && starts.front() == 0 && starts.back() == total &&
           std::is_sorted(starts.begin(), starts.end());
  }

  void checkArrays() {
    if (!dividesUp(polyhedron_.loopStarts, polyhedron_.cornerCount()) ||
        !dividesUp(polyhedron_.faceStarts, polyhedron_.loopCount()) ||
        polyhedron_.faceStarts.size() != polyhedron_.planes.size() + 1) {
      problems_.emplace_back("the faces do not add up to the loops and corners");
    }
    for (const Index point : indicesOf(polyhedron_.points)) {
      // The squared length also fails for finite coordinates whose squares overflow, such as
      // 1e200.
      if (!std::isfinite(squaredLength(polyhedron_.points[point]))) report("point", point, "is not finite");
    }
  }

  void checkLoops() {
    for (const Index face : polyhedron_.faces()) {
      const Plane& plane = polyhedron_.planes[face];
      if (!isFinite(plane.root) || !isFinite(plane.normal)) report("face", face, "has a plane that is not finite");
      if (polyhedron_.loopsOf(face).empty()) report("face", face, "has no loop");
      for (const Index loop : polyhedron_.loopsOf(face)) checkLoop(face, loop);
    }
  }

  void checkLoop(Index face, Index loop) {
    const IndexRange corners = polyhedron_.cornersOfLoop(loop);
    if (corners.size() < 3) report("face", face, "has a loop of fewer than three corners");
    for (const Index at : corners) {
      const Corner& corner = polyhedron_.corners[at];
      if (corner.point >= polyhedron_.pointCount()) report("corner", at, "has no point");
      if (corner.face != face) report("corner", at, "names the wrong face");
      // Corners must be stored in the order of their loop: 4 leads to 5, 5 to 6, and 6 back to 4.
      if (corner.next != (at + 1 < corners.limit ? at + 1 : corners.first)) report("corner", at, "breaks its loop");
    }
  }

  void checkPartners() {
    std::vector<Index> open;
    for (const Index corner : indicesOf(polyhedron_.corners)) {
      // Only one end is compared here; the other follows when the loop reaches the partner. Places
      // are compared, not point numbers, so partners may use separate points within the tolerance.
      const Index partner = polyhedron_.corners[corner].partner;
      if (partner == kNone) {
        // A missing partner is no problem in itself, since a polyhedron may be open. `checkRim`
        // judges these together.
        open.push_back(corner);
      } else if (partner >= polyhedron_.cornerCount() || polyhedron_.corners[partner].partner != corner) {
        report("corner", corner, "is not its partner's partner");
      } else if (!areWithin(kTolerance, polyhedron_.start(partner), polyhedron_.end(corner))) {
        report("corner", corner, "does not run against its partner");
      }
    }
    checkRim(open);
  }

  /// A face that is turned over finds no partners, and leaves the edges round it run twice the same way.
  void checkRim(const std::vector<Index>& open) {
    std::vector<spatial::Arrow> arrows;
    for (const Index corner : open) arrows.push_back({polyhedron_.from(corner), polyhedron_.to(corner)});
    const std::vector<Index> twins = spatial::pairOpposites(arrows, polyhedron_.points.size());
    std::vector<std::pair<std::pair<Index, Index>, Index>> rim;
    for (const Index i : indicesOf(open)) {
      // Half-edges that run against each other between the same points are matched and drop out,
      // so only the unmatched ones are compared.
      if (twins[i] == kNone) rim.push_back({{arrows[i].from, arrows[i].to}, open[i]});
    }
    // Sorting brings equal arrows together: two that run from 3 to 8 become neighbours, and the
    // one with the higher corner is reported.
    std::sort(rim.begin(), rim.end());
    for (std::size_t i = 1; i < rim.size(); ++i) {
      if (rim[i].first == rim[i - 1].first) report("corner", rim[i].second, "runs the same way as its neighbour");
    }
  }

  void checkGeometry() {
    FaceFlaws flaws(polyhedron_, scrutiny_.margin);
    const AlignedAxes aligned(polyhedron_);
    // The faces without flaws of their own that are looked at in pairs, in rising order, and their aligned boxes.
    std::vector<Index> faces;
    std::vector<Box> boxes;
    for (const Index face : polyhedron_.faces()) {
      // The scrutiny is given in the polyhedron's own axes, so this box is not an aligned one.
      if (!isScrutinized(faceBox(polyhedron_, face))) continue;
      if (const char* const flaw = flaws.findIn(face)) {
        report("face", face, flaw);
        // A face with a flaw of its own is left out of the pairs.
        continue;
      }
      Box box;
      for (const Index corner : polyhedron_.cornersOfFace(face)) box.add(aligned(polyhedron_.start(corner)));
      faces.push_back(face);
      // The margin lets faces that are apart by no more than the tolerance still meet as a pair.
      // `faces` and `boxes` must grow together, as the tree answers with places in both.
      boxes.push_back(box.grown(kTolerance));
    }
    spatial::BoxTree(boxes).forEachPair([&](Index i, Index j) {
      const Index a = faces[i], b = faces[j];
      if (const char* const flaw = flaws.findBetween(a, b)) {
        // The lower number comes first whichever way the tree gives the pair, as in "face 3 ...
        // face 7".
        report("face", std::min(a, b), flaw + (" face " + std::to_string(std::max(a, b))));
      }
      // Once the list is full, further findings would be dropped, so the search need not go on.
      return hasRoom();
    });
  }

  const Polyhedron& polyhedron_;
  std::size_t limit_;
  // Held by reference, so it must outlive the checker.
  const Scrutiny& scrutiny_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> findProblems(const Polyhedron& polyhedron, CheckDepth depth, std::size_t limit) {
  const Scrutiny everywhere;
  // A limit of 0 is raised to 1. Otherwise each report would be dropped, and the later stages
  // would run on arrays that had failed the earlier ones.
  return Checker(polyhedron, std::max<std::size_t>(limit, 1), everywhere).run(depth);
}

void requireSound(const Polyhedron& polyhedron, std::string_view subject, const Scrutiny& scrutiny) {
  // One problem is enough for the message, so the search may end at the first.
  const std::vector<std::string> problems = Checker(polyhedron, 1, scrutiny).run(CheckDepth::kGeometry);
  if (!problems.empty()) throw Failure(std::string(subject) + " is not sound: " + problems.front());
}

}  // namespace solid
