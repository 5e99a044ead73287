#pragma once

#include <vector>

#include "platform/kernel/solid/IndexLists.h"
#include "platform/kernel/solid/boolean/Candidates.h"

namespace solid {

/// The points at which the operands meet, and everything, of either operand, that each of them lies on. No two are at
/// the same place. These incidences are decided once; the later stages look them up and never measure them again.
struct Contacts {
  explicit Contacts(const Workpiece& work);

  std::vector<Index> points;
  IndexLists facesAt;             ///< the faces that a contact lies in or on the boundary of
  IndexLists cornersAt;           ///< the half-edges that a contact lies on, be it at their ends
  IndexLists pointsOn;            ///< the contacts on a half-edge: the converse of `cornersAt`
  std::vector<Index> mergedInto;  ///< for a vertex at the place of a contact, that contact; otherwise `kNone`

  bool isContact(Index point) const { return !facesAt[point].empty(); }
  /// The point that a vertex of an operand has become.
  Index standIn(Index vertex) const { return mergedInto[vertex] == kNone ? vertex : mergedInto[vertex]; }

  /// Replaces `chain` by the points along a half-edge, from its start to its end.
  void listChain(const Workpiece& work, Index corner, std::vector<Index>& chain) const;
};

/// Decides the incidences, lowest dimension first: vertices, then edges that cross, then edges that pierce faces.
/// Appends the new points to the workpiece, and moves a vertex of the tool that all but touches the blank onto it.
Contacts findContacts(Workpiece& work, const Candidates& candidates);

}  // namespace solid
