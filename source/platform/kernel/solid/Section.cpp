#include "platform/kernel/solid/Section.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Assemble.h"
#include "platform/kernel/solid/boolean/Overlay.h"

namespace solid {
namespace {

/// A block that stands for the half-space behind the plane as far as the body reaches. Its *lid* lies in the plane.
Polyhedron blockBehind(const Plane& plane, const Polyhedron& body) {
  const Box box = body.isEmpty() ? Box{plane.root, plane.root} : boundingBox(body);
  const double radius = length(box.size()) + 1, height = plane.distanceTo(box.centre());
  // A plane that lies far from the body is brought nearer, so that the block stays of the body's size.
  Vec3 centre = box.centre() - plane.normal * std::clamp(height, -radius, radius);
  if (std::abs(height) < radius) centre = centre - plane.normal * plane.distanceTo(centre);

  const Vec3 x = normalized(cross(Projection(plane.normal).lift({0, 1}), plane.normal)) * radius;
  const Vec3 y = cross(x, plane.normal);
  Polyhedron block = weld(makeBlock(centre - x - y, x * 2, y * 2, plane.normal * (-2 * radius)));
  if (!block.isClean || block.isEmpty()) throw Failure("the plane has no normal");
  block.planes.front() = {centre, plane.normal};
  return block;
}

}  // namespace

Polyhedron cut(const Polyhedron& body, const Plane& plane) {
  const Polyhedron block = blockBehind(plane, body);
  if (isInsideOut(body)) return reversed(combine(reversed(body), block, Operation::kIntersect));
  return combine(body, block, Operation::kIntersect);
}

bool cutsThrough(const Polyhedron& body, const Plane& plane) {
  const auto sideOf = [&plane](const Vec3& point) {
    const double height = plane.distanceTo(point);
    return height > kTolerance ? 1 : height < -kTolerance ? -1 : 0;
  };
  bool isInFront = false, isBehind = false, isMet = false;
  for (const Index face : body.faces()) {
    const int firstSide = sideOf(body.start(body.cornersOfFace(face).first));
    for (const Index corner : body.cornersOfFace(face)) {
      const int side = sideOf(body.start(corner));
      isInFront |= side > 0;
      isBehind |= side < 0;
      isMet |= side == 0 || side != firstSide;
    }
  }
  return isInFront && isBehind && isMet;
}

Polyhedron slice(const Polyhedron& body, const Plane& plane) {
  if (isInsideOut(body)) return slice(reversed(body), plane);
  const Polyhedron block = blockBehind(plane, body);
  Attempts attempts(body, block, false);
  return firstSuccess(attempts, [&plane](Overlay& overlay) {
    Workpiece& work = overlay.work;
    for (const Index face : work.faces()) {
      const bool isOfLid = work.ownerOf(face) == Operand::kTool && dot(work.planes[face].normal, plane.normal) > 0.5;
      if (!isOfLid || overlay.sides[face] == Side::kOutside) work.retire(face);
    }
    // Its points were found to lie in the plane, within the working tolerance: they are put there.
    Polyhedron sheet = assemble(work);
    for (Vec3& point : sheet.points) point = point - plane.normal * plane.distanceTo(point);
    return sheet;
  });
}

}  // namespace solid
