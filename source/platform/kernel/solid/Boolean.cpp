#include "platform/kernel/solid/Boolean.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/Lumps.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Assemble.h"
#include "platform/kernel/solid/boolean/Overlay.h"

namespace solid {
namespace {

/// Which pieces survive. Of two that coincide only the blank's is kept. A difference is the intersection with a tool
/// that has been turned inside out.
constexpr bool survives(Operation operation, Operand owner, Side side) {
  if (side == Side::kOnAlike) return owner == Operand::kBlank;
  return side == (operation == Operation::kUnite ? Side::kOutside : Side::kInside);
}

Polyhedron verified(Polyhedron result, const Overlay& overlay) {
  if (overlay.work.isDelicate && result.isClean) {
    if (std::optional<Polyhedron> welded = weldUnlessWelded(result)) result = std::move(*welded);
    result = withoutFlatShells(std::move(result));
  }
  if (!result.isClean) throw Failure("the result is not closed");
  if (overlay.work.isDelicate) requireSound(result, "the result", overlay.scrutiny);
  return result;
}

/// Whether the solid is thinner than the tolerance, as a sliver that a Boolean may drop.
bool enclosesNothing(const Polyhedron& solid) { return std::abs(volumeInPlanes(solid)) <= sliverVolume(solid); }

Polyhedron resultOf(Overlay& overlay, Operation operation, const Attempts& operands) {
  Workpiece& work = overlay.work;
  // Turned inside out, an empty tool is all of space, which its faces cannot tell.
  const bool keepsAll = operation == Operation::kSubtract && work.firstToolPoint == work.pointCount();
  for (const Index face : work.faces()) {
    if (!keepsAll && !survives(operation, work.ownerOf(face), overlay.sides[face])) work.retire(face);
  }
  // An operand thinner than the tolerance in places may bring pieces that lie on each other in more than two layers.
  // Only a refit cuts every face of such layers into the same pieces; cut by the other operand alone, the layers keep
  // whole faces beside their pieces, and dropping some pieces would leave faces on each other that the operand hid.
  if (work.isRefitted) dropDoubledPieces(work);
  Polyhedron result = verified(assemble(work), overlay);
  // A union holds both operands, so it comes out empty only where neither of them encloses anything. They are measured
  // as the ways take them, welded, as `withSliverTakenAsEmpty` measures them.
  if (operation == Operation::kUnite && result.faceCount() == 0 &&
      !(enclosesNothing(operands.blank()) && enclosesNothing(operands.tool())))
    throw Failure("the union has lost its operands");
  return result;
}

/// A welded operand, or nothing, as a result. Welding leaves a sound operand as it was, but for the mark.
Polyhedron asResult(Polyhedron operand = {}) {
  operand.isClean = true;
  return operand;
}

/// The result with an operand that encloses nothing taken as empty, which lies within the tolerance of the right one;
/// none if both enclose something. It is the answer where every way fails on such a sliver: its sides lie within the
/// tolerance of each other, and of whatever the other operand brings between them, so the incidences may fit no
/// geometry in any way.
std::optional<Polyhedron> withSliverTakenAsEmpty(const Attempts& operands, Operation operation) {
  if (enclosesNothing(operands.tool()))
    return operation == Operation::kIntersect ? asResult() : asResult(operands.blank());
  if (enclosesNothing(operands.blank())) return operation == Operation::kUnite ? asResult(operands.tool()) : asResult();
  return std::nullopt;
}

}  // namespace

Polyhedron combine(const Polyhedron& blank, const Polyhedron& tool, Operation operation) {
  Attempts attempts(blank, tool, operation == Operation::kSubtract);
  try {
    return firstSuccess(attempts, [&](Overlay& overlay) { return resultOf(overlay, operation, attempts); });
  } catch (const Failure&) {
    if (std::optional<Polyhedron> result = withSliverTakenAsEmpty(attempts, operation)) return std::move(*result);
    throw;
  }
}

Clash clash(const Polyhedron& first, const Polyhedron& second) {
  Attempts attempts(first, second, false);
  return firstSuccess(attempts, [](const Overlay& overlay) {
    for (const Side side : overlay.sides) {
      if (side == Side::kInside || side == Side::kOnAlike) return Clash::kSharingVolume;
    }
    return overlay.touches ? Clash::kTouching : Clash::kApart;
  });
}

}  // namespace solid
