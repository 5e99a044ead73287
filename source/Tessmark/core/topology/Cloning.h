/// Deep copies. While one is made, the link word of each source entity leads to its copy.
#pragma once

#include <vector>

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {

/// The entities to copy. They must include the start vertices of the faces' edges.
struct EntitySelection {
  std::vector<const Surface*> surfaces;
  std::vector<const Vertex*> vertices;
  std::vector<const Face*> faces;
};

/// Adds copies of the entities to the target, as `linkSurface`, `linkVertex` and `linkFace` place them. Partners, ring
/// members and surfaces outside the selection are left out.
void cloneInto(BodyData& target, const EntitySelection& selection);

}  // namespace Tolvar
