/*
 * Hands a body's shape to a viewer, as triangles for shading or as edge stretches marked visible
 * or hidden. Both walk the polyhedron and translate its indices into what the caller knows.
 */
#include "platform/kernel/api/DisplayApi.h"

#include "platform/kernel/model/EntityArena.h"
#include "platform/kernel/solid/HiddenLines.h"
#include "platform/kernel/solid/Mesh.h"

outcome api_create_global_mesh(const BODY* body, af_global_mesh_manager* manager) {
  return api_block([&] {
    const solid::Polyhedron& shape = required(body).shape();
    for (const solid::Index face : shape.faces()) {
      required(manager).begin_mesh_output();
      for (const planar::Triangle& triangle : solid::meshFace(shape, face, true)) {
        for (int node = 0; node < 3; ++node) {
          // The node is the corner within its triangle, 0 to 2, and starts again with each
          // triangle. Only a corner on the boundary names the body; an inner one passes null.
          const ENTITY* const boundaryOf = triangle.onBoundary[node] ? body : nullptr;
          manager->announce_indexed_polynode(boundaryOf, node, shape.start(triangle.corners[node]));
        }
      }
    }
  });
}

outcome api_ihl_compute(const BODY* body, const SPAposition& eye, const SPAposition& target,
                        std::vector<IHL_SEGMENT>& segments) {
  return api_block([&] {
    // Only the direction from target to eye counts, not the distance. The stretches are added to
    // what the list already holds.
    for (const solid::EdgeStretch& stretch : solid::findEdgeStretches(required(body).shape(), eye - target)) {
      segments.push_back(
          {body->entities().coedges[stretch.corner].edge(), stretch.start, stretch.end, stretch.isVisible});
    }
  });
}

outcome api_ihl_clean(std::vector<IHL_SEGMENT>& segments) {
  return api_block([&] { segments = {}; });
}
