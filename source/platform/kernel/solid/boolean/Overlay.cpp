#include "platform/kernel/solid/boolean/Overlay.h"

#include <array>

#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Split.h"

namespace solid {
namespace {

/// The first is a little wide, so that a gap of just one tolerance closes whichever way it was rounded.
constexpr std::array kTolerances{1.0625, 1.7, 0.55, 2.9, 0.23, 4.7, 0.07};

Polyhedron closedSolid(const Polyhedron& operand) {
  Polyhedron welded = weld(operand);
  if (!welded.isClean) throw Failure("an operand is not closed");
  return welded;
}

const Polyhedron& prepared(const Polyhedron& operand, bool turnsInsideOut, std::optional<Polyhedron>& copy) {
  if (!operand.isClean) copy = closedSolid(operand);
  if (turnsInsideOut) copy = reversed(copy ? *copy : operand);
  return copy ? *copy : operand;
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

bool Attempts::areExhausted() const { return count_ == kTolerances.size(); }

Overlay Attempts::next() { return makeOverlay(blank_, tool_, kTolerances[count_++] * kTolerance); }

}  // namespace solid
