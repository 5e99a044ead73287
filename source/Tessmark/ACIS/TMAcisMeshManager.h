#pragma once

#include <vector>

#include "platform/kernel/api/DisplayApi.h"
#include "platform/kxbase/KxGePoint3d.h"

namespace Tolvar {

struct MeshNode {
  KxGePoint3d point;
  bool visible = false;  ///< the side from here to the next node lies on the boundary of the face
};

using MeshPolygon = std::vector<MeshNode>;

/// Collects what the kernel's mesher announces: a list of polygons for each face.
class mesh_manager final : public af_global_mesh_manager {
public:
  using PolygonList = std::vector<MeshPolygon>;

  const std::vector<PolygonList>& lists() const { return lists_; }

  void begin_mesh_output() override { lists_.emplace_back(); }
  void announce_indexed_polynode(const ENTITY* boundaryOf, int index, const SPAposition& position) override {
    if (index == 0) lists_.back().emplace_back().reserve(3);
    lists_.back().back().push_back({{position.x, position.y, position.z}, boundaryOf != nullptr});
  }

private:
  std::vector<PolygonList> lists_;
};

}  // namespace Tolvar
