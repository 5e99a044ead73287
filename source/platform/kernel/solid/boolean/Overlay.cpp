#include "platform/kernel/solid/boolean/Overlay.h"

#include <array>

#include "platform/kernel/solid/Mesh.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Split.h"

namespace solid {
namespace {

/// One way to go about an overlay. Lengths are in units of `kTolerance`.
struct Way {
  double tolerance;
  Vec3 shift;  ///< of the tool
};

/// A tolerance gives contradictory answers only where some distance is about its own size, so another one will do.
/// The first is a little wide, so that a gap of just one tolerance closes whichever way it was rounded. Wider ones come
/// before narrower ones, which may leave slivers. As a last resort the tool is moved clear of the trouble.
constexpr std::array<Way, 20> kWays{{{1.0625, {}},
                                     {1.7, {}},
                                     {2.9, {}},
                                     {0.55, {}},
                                     {4.3, {}},
                                     {0.2, {}},
                                     {0.03, {}},
                                     {0.003, {}},
                                     {1.3, {}},
                                     {0.01, {}},
                                     {1.1, {1.3, -1.7, 2.1}},
                                     {0.01, {-0.4, 0.5, 0.7}},
                                     {1.1, {-2.3, 1.5, -1.9}},
                                     {0.01, {2.7, 3.1, -2.3}},
                                     {2.3, {-3.3, -4.1, 3.7}},
                                     {0.01, {4.9, -3.9, -4.3}},
                                     {0.5, {5.3, 4.7, 6.1}},
                                     {0.01, {-5.9, -6.7, -5.1}},
                                     {1.1, {-7.1, 8.3, 6.3}},
                                     {0.01, {8.9, -7.3, 7.9}}}};

/// Faces warped by more than this would not pass the check.
constexpr double kLargestWarp = 8 * kTolerance;

void addFaceLike(Polyhedron& result, const Polyhedron& original, Index face) {
  for (const Index loop : original.loopsOf(face)) {
    for (const Index corner : original.cornersOfLoop(loop)) {
      result.addCorner(original.from(corner), original.corners[corner].attribute);
    }
    result.closeLoop();
  }
  result.closeFace(original.planes[face]);
}

void addTrianglesOf(Polyhedron& result, const Polyhedron& original, Index face) {
  for (const planar::Triangle& triangle : meshFace(original, face)) {
    for (const Index side : indicesOf(triangle.corners)) {
      const Corner& corner = original.corners[triangle.corners[side]];
      result.addCorner(corner.point, triangle.onBoundary[side] ? corner.attribute : 0);
    }
    result.closeLoop();
    result.closeFace();
  }
}

/// The faces that reach into the zone and are warped by more than `warp` become triangles. The result needs welding.
Polyhedron flattened(const Polyhedron& polyhedron, const Box& zone, double warp) {
  Polyhedron result;
  result.points = polyhedron.points;
  for (const Index face : polyhedron.faces()) {
    const bool isFlat = liesIn(polyhedron, face, polyhedron.planes[face], warp);
    (isFlat || !faceBox(polyhedron, face).overlaps(zone) ? addFaceLike : addTrianglesOf)(result, polyhedron, face);
  }
  return result;
}

Polyhedron closedSolid(const Polyhedron& operand, double tolerance) {
  Polyhedron welded = weld(operand, tolerance);
  if (!welded.isClean) throw Failure("an operand is not closed");
  return welded;
}

bool isFlat(const Polyhedron& polyhedron) {
  for (const Index face : polyhedron.faces()) {
    if (!liesIn(polyhedron, face, polyhedron.planes[face], kLargestWarp)) return false;
  }
  return true;
}

const Polyhedron& prepared(const Polyhedron& operand, bool turnsInsideOut, std::optional<Polyhedron>& copy) {
  if (!operand.isClean) {
    copy = closedSolid(operand, kTolerance);
    if (!isFlat(*copy)) copy = closedSolid(flattened(*copy, boundingBox(*copy), kLargestWarp), kTolerance);
  }
  if (turnsInsideOut) copy = reversed(copy ? *copy : operand);
  return copy ? *copy : operand;
}

/// Makes an operand as clean, for another tolerance, as it was for the usual one.
Polyhedron refitted(const Polyhedron& operand, const Polyhedron& other, double tolerance) {
  return closedSolid(flattened(operand, boundingBox(other).grown(kLargestWarp), tolerance / 4), tolerance);
}

Polyhedron shifted(Polyhedron polyhedron, const Vec3& shift) {
  for (Vec3& point : polyhedron.points) point += shift;
  for (Plane& plane : polyhedron.planes) plane.root += shift;
  return polyhedron;
}

Overlay makeOverlay(const Polyhedron& blank, const Polyhedron& tool, double tolerance) {
  Overlay overlay{Workpiece(blank, tool, tolerance), {}};
  Workpiece& work = overlay.work;
  const Candidates candidates(work);
  const Contacts contacts = findContacts(work, candidates);
  splitFaces(work, contacts, findSpans(work, candidates, contacts));
  overlay.sides = classify(work, contacts, blank, tool);
  overlay.touches = !contacts.points.empty();
  return overlay;
}

}  // namespace

Attempts::Attempts(const Polyhedron& blank, const Polyhedron& tool, bool turnsToolInsideOut)
    : blank_(prepared(blank, false, ownBlank_)), tool_(prepared(tool, turnsToolInsideOut, ownTool_)) {}

bool Attempts::areExhausted() const { return count_ == kWays.size(); }

Overlay Attempts::next() {
  const Way& way = kWays[count_++];
  const double tolerance = way.tolerance * kTolerance;
  if (count_ == 1) return makeOverlay(blank_, tool_, tolerance);
  const Polyhedron tool = shifted(refitted(tool_, blank_, tolerance), way.shift * kTolerance);
  Overlay overlay = makeOverlay(refitted(blank_, tool_, tolerance), tool, tolerance);
  overlay.work.isDelicate = true;
  return overlay;
}

}  // namespace solid
