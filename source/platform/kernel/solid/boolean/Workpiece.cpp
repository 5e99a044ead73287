/*
 * Puts both operands of a Boolean into one set of arrays, the blank first, and lists the faces
 * that are live and the half-edges left loose.
 */
#include "platform/kernel/solid/boolean/Workpiece.h"

namespace solid {

const Polyhedron& OperandShape::shape() {
  if (!turnsInsideOut_) return source_;
  // Made once and kept, so the returned reference stays good for as long as this object lives.
  if (!turned_) turned_ = reversed(source_);
  return *turned_;
}

Workpiece::Workpiece(const Polyhedron& blank, const OperandShape& toolShape, double workingTolerance)
    : tolerance(workingTolerance),
      firstToolPoint(blank.pointCount()),
      firstToolFace(blank.faceCount()),
      firstPiece(blank.faceCount() + toolShape.source().faceCount()) {
  const Polyhedron& tool = toolShape.source();
  // Room for every face to be replaced twice, so that the arrays seldom move.
  constexpr std::size_t kRoom = 3;
  points.reserve(2 * (blank.points.size() + tool.points.size()));
  corners.reserve(kRoom * (blank.corners.size() + tool.corners.size()));
  loopStarts.reserve(kRoom * (blank.loopStarts.size() + tool.loopStarts.size()));
  faceStarts.reserve(kRoom * (blank.faceStarts.size() + tool.faceStarts.size()));
  planes.reserve(faceStarts.capacity());
  states.reserve(faceStarts.capacity());

  Polyhedron::operator=(blank);
  // Must run before the tool is appended, since it gives every face without a state to one owner.
  // With 6 blank and 4 tool faces, states grows to 6 here and to 10 below, and firstPiece is 10.
  adoptNewFaces(Operand::kBlank);
  if (toolShape.turnsInsideOut()) {
    appendReversed(*this, tool);
  } else {
    append(*this, tool);
  }
  adoptNewFaces(Operand::kTool);
}

std::vector<Index> Workpiece::liveFaces() const {
  std::vector<Index> live;
  live.reserve(states.size());
  for (const Index face : faces()) {
    if (isLive(face)) live.push_back(face);
  }
  return live;
}

std::vector<Index> Workpiece::looseCorners() const {
  std::vector<Index> loose;
  loose.reserve(corners.size());
  for (const Index corner : indicesOf(corners)) {
    // Retired faces keep their corners in the array, so a missing partner alone does not make one
    // loose.
    if (corners[corner].partner == kNone && isLive(faceOf(corner))) loose.push_back(corner);
  }
  return loose;
}

}  // namespace solid
