#pragma once

#include <array>
#include <unordered_map>

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// Builds a body from copies of the faces of two others. The copies keep their edges' flags, and no tag, colour or
/// surface. Throws `std::out_of_range` on meeting a vertex that is in neither body's list.
class FacetAssembly {
public:
  enum class Sense { kForwards, kBackwards };

  /// Copies every vertex of both, whether or not a face will use it.
  FacetAssembly(const Body& blank, const Body& tool);

  Face& copyFace(const Face& source, Sense sense = Sense::kForwards);
  void copyFacesExcept(const Body& source, std::array<const Face*, 2> excluded, Sense sense = Sense::kForwards);
  /// Adds the outline of `source` to a face without holes.
  void addHole(Face& face, const Face& source, Sense sense = Sense::kForwards);
  /// Adds a four-sided face with these two as opposite edges. The edges between take the flags of their successors.
  void addSide(const Edge& first, const Edge& opposite);

  /// The body, with its edges paired.
  Body finish(BodyKind kind);

private:
  void addEdge(FaceLoop& loop, const Vertex* start, std::uint32_t flags);
  void copyLoop(const FaceLoop& source, FaceLoop& target, Sense sense);

  Body result_;
  std::unordered_map<const Vertex*, Vertex*> copies_;
};

}  // namespace Tolvar
