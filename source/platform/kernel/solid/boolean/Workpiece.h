#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

enum class Operand : std::uint8_t { kBlank, kTool };

/// An operand as a Boolean takes it: as it is, or turned inside out. The workpiece takes it from its source either way,
/// so the copy that is turned inside out is made only where it is asked for.
class OperandShape {
public:
  OperandShape(const Polyhedron& source, bool turnsInsideOut) : source_(source), turnsInsideOut_(turnsInsideOut) {}

  const Polyhedron& source() const { return source_; }
  bool turnsInsideOut() const { return turnsInsideOut_; }
  /// The shape itself. One that is turned inside out is copied on the first call.
  const Polyhedron& shape();

private:
  const Polyhedron& source_;
  bool turnsInsideOut_;
  std::optional<Polyhedron> turned_;
};

/// Both operands of a Boolean in one polyhedron, the blank first. The stages never edit a face: they retire it and
/// append what replaces it, so that every index stays good and untouched faces cost nothing until the last copy.
struct Workpiece : Polyhedron {
  /// Both operands must be clean.
  Workpiece(const Polyhedron& blank, const OperandShape& tool, double workingTolerance);

  struct FaceState {
    Operand owner;
    bool isRetired = false;
  };

  double tolerance;
  Index firstToolPoint;
  Index firstToolFace;
  Index firstPiece;  ///< the first face that a stage appended
  /// Whether the operands were refitted to each other before the overlay, which cuts faces of both.
  bool isRefitted = false;
  std::vector<FaceState> states;  ///< one for each face
  /// Set by a stage that had a close call. Such a result is not trusted until it has passed the full check.
  bool isDelicate = false;

  Index faceOf(Index corner) const { return corners[corner].face; }
  Operand ownerOf(Index face) const { return states[face].owner; }
  /// Whether an operand came with the face as it is. In the refitted ways none did: a refit cuts faces into triangles.
  bool isOriginal(Index face) const { return face < firstPiece && !isRefitted; }
  bool isLive(Index face) const { return !states[face].isRetired; }
  void retire(Index face) { states[face].isRetired = true; }
  /// Gives the faces that were appended since the last call to an operand.
  void adoptNewFaces(Operand owner) { states.resize(planes.size(), {owner}); }

  /// Of two partners, the one that stands for their edge.
  bool leadsItsEdge(Index corner) const { return corner < corners[corner].partner; }

  std::vector<Index> liveFaces() const;
  /// The half-edges of live faces that have no partner.
  std::vector<Index> looseCorners() const;
};

}  // namespace solid
