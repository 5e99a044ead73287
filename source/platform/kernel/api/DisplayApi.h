#pragma once

#include <vector>

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

/// Receives a mesh, polygon by polygon and node by node.
class af_global_mesh_manager {
public:
  virtual ~af_global_mesh_manager() = default;

  /// The polygons of another face follow.
  virtual void begin_mesh_output() = 0;
  /// Node 0 opens a polygon. `boundaryOf` is the meshed body when the side from this node to the next lies on the
  /// boundary of a face, and null otherwise.
  virtual void announce_indexed_polynode(const ENTITY* boundaryOf, int index, const SPAposition& position) = 0;
};

/// Tiles every face with triangles that run the way it does. They use every vertex of its boundary, and no other.
outcome api_create_global_mesh(const BODY* body, af_global_mesh_manager* manager);

/// A piece of an edge that is all visible or all hidden.
struct IHL_SEGMENT {
  const EDGE* model_ent = nullptr;
  SPAposition start;
  SPAposition end;
  bool visible = false;
};

/// The segments of all edges in the parallel view from the eye towards the target, in model coordinates.
outcome api_ihl_compute(const BODY* body, const SPAposition& eye, const SPAposition& target,
                        std::vector<IHL_SEGMENT>& segments);
/// Frees the segments of a view.
outcome api_ihl_clean(std::vector<IHL_SEGMENT>& segments);
