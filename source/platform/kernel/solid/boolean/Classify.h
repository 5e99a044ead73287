#pragma once

#include <cstdint>
#include <vector>

#include "platform/kernel/solid/boolean/Contacts.h"

namespace solid {

/// Where a piece of one operand lies against the other operand.
enum class Side : std::uint8_t {
  kUnknown,
  kOutside,
  kInside,
  kOnAlike,    ///< on a piece of the other that faces the same way
  kOnOpposed,  ///< on a piece of the other that faces the opposite way
};

/// The side of each live face of a workpiece that has been split; `blank` and `tool` are what it was made from,
/// `isToolTurnedInsideOut` if the tool is the inside-out image of the operand. Throws `Failure` when the evidence
/// contradicts itself.
std::vector<Side> classify(const Workpiece& work, const Contacts& contacts, const Polyhedron& blank, OperandShape& tool,
                           bool isToolTurnedInsideOut);

}  // namespace solid
