#include "platform/kernel/solid/boolean/Overlay.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Flatten.h"
#include "platform/kernel/solid/boolean/Split.h"

namespace solid {
namespace {

/// One way to go about an overlay. Lengths are in units of `kTolerance`.
struct Way {
  double tolerance;
  double flawMargin;
  Vec3 shift = {};  ///< of the tool
};

/// A tolerance gives contradictory answers only where some distance is about its own size, so another one will do.
/// The first is a little wide, so that a gap of just one tolerance closes whichever way it was rounded. Wider ones come
/// before narrower ones, which may leave slivers. Then the tool is moved clear of the trouble. The result is held to a
/// strict margin for as long as possible, because its flaws are the trouble of the next operation.
constexpr Way kWays[] = {{1.0625, 2.5},
                         {1.7, 2.5},
                         {2.9, 2.5},
                         {0.55, 2.5},
                         {0.2, 2.5},
                         {0.01, 2.5},
                         {1.1, 2.5, {1.3, -1.7, 2.1}},
                         {0.01, 2.5, {-0.4, 0.5, 0.7}},
                         {1.1, 2.5, {-2.3, 1.5, -1.9}},
                         {1.3, 5},
                         {4.3, 5},
                         {0.003, 5},
                         {0.01, 5, {2.7, 3.1, -2.3}},
                         {2.3, 5, {-3.3, -4.1, 3.7}},
                         {0.8, 10},
                         {6.1, 10},
                         {0.03, 10},
                         {0.01, 10, {4.9, -3.9, -4.3}},
                         {0.5, 10, {5.3, 4.7, 6.1}},
                         {3.7, 10, {-5.9, -6.7, -5.1}},
                         {1.1, 10, {-7.1, 8.3, 6.3}},
                         {0.01, 10, {8.9, -7.3, 7.9}}};

/// Faces warped by more than this would not pass the check.
constexpr double kLargestWarp = 8 * kTolerance;

Polyhedron closed(Polyhedron welded) {
  if (!welded.isClean) throw Failure("an operand is not closed");
  return welded;
}

Polyhedron closedSolid(const Polyhedron& operand, double tolerance) { return closed(weld(operand, tolerance)); }

const Polyhedron& prepared(const Polyhedron& operand, std::optional<Polyhedron>& copy) {
  // An operand that welding would leave as it is, such as a sound facet body, is taken as it is. Its faces lie in their
  // planes, so it needs no flattening either.
  if (!operand.isClean && (copy = weldUnlessWelded(operand, kTolerance))) {
    copy = closed(std::move(*copy));
    if (!isFlat(*copy, kLargestWarp))
      copy = closedSolid(flattened(*copy, boundingBox(*copy), kLargestWarp), kTolerance);
  }
  return copy ? *copy : operand;
}

/// Makes an operand as clean, for another tolerance, as it was for the usual one.
Polyhedron refitted(const Polyhedron& operand, const Polyhedron& other, double tolerance) {
  return closedSolid(flattened(operand, boundingBox(other).grown(kLargestWarp), tolerance / 4), tolerance);
}

/// A half-edge by the places of its ends, which welding keeps for the points that it keeps.
using Arrow = std::array<double, 6>;

Arrow arrowOf(const Polyhedron& polyhedron, Index corner) {
  const Vec3 &from = polyhedron.start(corner), &to = polyhedron.end(corner);
  return {from.x, from.y, from.z, to.x, to.y, to.z};
}

/// The faces of the refit that the operand does not have as they are: those with a half-edge that none of the
/// operand's faces has, where points were merged, edges took points in or faces were cut into triangles.
std::vector<Index> changedFaces(const Polyhedron& operand, const Polyhedron& refit) {
  std::vector<Arrow> arrows;
  arrows.reserve(operand.cornerCount());
  for (const Index corner : indicesOf(operand.corners)) arrows.push_back(arrowOf(operand, corner));
  std::sort(arrows.begin(), arrows.end());
  std::vector<Index> changed;
  for (const Index face : refit.faces()) {
    for (const Index corner : refit.cornersOfFace(face)) {
      if (std::binary_search(arrows.begin(), arrows.end(), arrowOf(refit, corner))) continue;
      changed.push_back(face);
      break;
    }
  }
  return changed;
}

void addBoxes(std::vector<Box>& boxes, const Polyhedron& polyhedron, const std::vector<Index>& faces, double margin) {
  for (const Index face : faces) boxes.push_back(faceBox(polyhedron, face).grown(margin));
}

Polyhedron shifted(Polyhedron polyhedron, const Vec3& shift) {
  for (Vec3& point : polyhedron.points) point += shift;
  for (Plane& plane : polyhedron.planes) plane.root += shift;
  return polyhedron;
}

Overlay makeOverlay(const Polyhedron& blank, OperandShape& tool, const Way& way, bool isToolTurnedInsideOut) {
  Overlay overlay{Workpiece(blank, tool, way.tolerance * kTolerance)};
  Workpiece& work = overlay.work;
  Candidates candidates(work);
  const Contacts contacts = findContacts(work, candidates);
  splitFaces(work, contacts, findSpans(work, candidates, contacts));
  overlay.sides = classify(work, contacts, blank, tool, isToolTurnedInsideOut);
  overlay.touches = !contacts.points.empty();
  // A flaw lies where two faces of the result come within the margin of each other. Where neither face is within the
  // reach of the other operand, both are faces of one operand, untouched or pieces of it that keep its planes, and the
  // edges that the pieces gained lie on seams, which are near the other operand: such a flaw was in that operand as it
  // came. A face of the result that comes within the margin of the other operand lies over an involved face, as
  // everything that was split, snapped or joined does. So only faces near those need looking at, as long as the reach
  // covers the margin: in the narrower ways, two faces may come within the margin without being candidates, and a face
  // may lie within the margin of the other operand but beyond the reach of its box.
  overlay.scrutiny = {way.flawMargin * kTolerance, candidates.zone(), std::nullopt};
  if (candidates.reach() >= overlay.scrutiny.margin) {
    overlay.scrutiny.near = std::move(candidates).involvedFaces();
  } else {
    overlay.scrutiny.zone = candidates.zoneWithin(overlay.scrutiny.margin);
  }
  return overlay;
}

}  // namespace

Attempts::Attempts(const Polyhedron& blank, const Polyhedron& tool, bool turnsToolInsideOut)
    : blank_(prepared(blank, ownBlank_)),
      tool_(prepared(tool, ownTool_), turnsToolInsideOut),
      isToolTurnedInsideOut_(turnsToolInsideOut) {}

bool Attempts::areExhausted() const { return count_ == std::size(kWays); }

Overlay Attempts::next() {
  const Way& way = kWays[count_++];
  const double tolerance = way.tolerance * kTolerance;
  if (count_ == 1) return makeOverlay(blank_, tool_, way, isToolTurnedInsideOut_);
  Polyhedron toolRefit = refitted(tool_.shape(), blank_, tolerance);
  const std::vector<Index> changedInTool = changedFaces(tool_.shape(), toolRefit);
  const Polyhedron tool = shifted(std::move(toolRefit), way.shift * kTolerance);
  OperandShape toolShape(tool, false);
  const Polyhedron blank = refitted(blank_, tool_.shape(), tolerance);
  Overlay overlay = makeOverlay(blank, toolShape, way, isToolTurnedInsideOut_);
  overlay.work.isDelicate = true;
  overlay.work.isRefitted = true;
  // Welded with a wider tolerance, a part thinner than that may be left with faces that run through each other, and
  // that anywhere in the operand. Far from the other operand, the check of the result trusts the faces as the operand
  // brought them, which here is as the refit left them: so it also looks at every face that the refit changed.
  std::vector<Box> changed;
  addBoxes(changed, blank, changedFaces(blank_, blank), overlay.scrutiny.margin);
  addBoxes(changed, tool, changedInTool, overlay.scrutiny.margin);
  overlay.scrutiny.changed = spatial::BoxTree(changed);
  return overlay;
}

}  // namespace solid
