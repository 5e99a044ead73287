#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/kernel/solid/IndexedFace.h"
#include "platform/planar/Triangulation.h"

namespace solid {

/// The geometric half of the check, for a polyhedron whose links are sound. A flaw is a few words that complete a
/// sentence about the face; null is none.
class FaceFlaws {
public:
  /// A flaw must be as deep as the margin to count.
  FaceFlaws(const Polyhedron& polyhedron, double margin);

  const char* findIn(Index face);
  /// For two faces that have no flaws of their own.
  const char* findBetween(Index first, Index second);

private:
  /// The best that can be found; with no normal for a face too thin to have one.
  const Plane& flattest(Index face);
  const IndexedFace& indexed(Index face);
  const char* findInLoops(Index face);
  bool pierces(Index small, Index large);
  bool foldsThrough(Index face, Index other);
  bool overlaps(Index face, Index other);

  /// What is known of a face that is looked at: its flattest plane, and its index once that is needed.
  struct Facts {
    Plane plane;
    std::unique_ptr<IndexedFace> indexed;  ///< made when first needed, which for most faces is never
  };
  Facts& factsOf(Index face);

  const Polyhedron& polyhedron_;
  double margin_;
  std::vector<Index> slots_;  ///< where the facts of each face are, if it has been looked at
  std::deque<Facts> facts_;   ///< a deque, so that what has been handed out stays where it is as more is added
  planar::Polygon flat_;
  std::vector<planar::Triangle> triangles_;
};

}  // namespace solid
