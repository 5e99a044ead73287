#pragma once

#include <optional>
#include <vector>

#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/boolean/Classify.h"

namespace solid {

/// Two solids cut against each other, with the side of every piece. A Boolean, a slice and a clash test differ only
/// in what they make of it.
struct Overlay {
  Workpiece work;
  std::vector<Side> sides = {};
  bool touches = false;    ///< whether the boundaries meet at all
  Scrutiny scrutiny = {};  ///< what a delicate result must pass
};

/// Makes overlays of two solids, each in a slightly different way from the last.
class Attempts {
public:
  /// Welds the operands where they need it. Throws `Failure` if one is not closed.
  Attempts(const Polyhedron& blank, const Polyhedron& tool, bool turnsToolInsideOut);
  Attempts(const Attempts&) = delete;
  Attempts& operator=(const Attempts&) = delete;

  /// The operands, welded.
  const Polyhedron& blank() const { return blank_; }
  const Polyhedron& tool() const { return tool_.source(); }

  bool areExhausted() const;
  /// Throws `Failure` if this attempt comes to nothing.
  Overlay next();

private:
  std::optional<Polyhedron> ownBlank_;
  std::optional<Polyhedron> ownTool_;
  const Polyhedron& blank_;
  OperandShape tool_;
  bool isToolTurnedInsideOut_;
  Index count_ = 0;
};

/// What `finish` makes of the first overlay for which neither throws `Failure`.
template <class Finish>
auto firstSuccess(Attempts& attempts, Finish finish) {
  for (;;) {
    try {
      Overlay overlay = attempts.next();
      return finish(overlay);
    } catch (const Failure&) {
      if (attempts.areExhausted()) throw;
    }
  }
}

}  // namespace solid
