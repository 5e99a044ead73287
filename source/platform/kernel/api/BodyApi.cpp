/*
 * Makes, copies, joins, splits, moves and deletes whole bodies, each as a thin step over the solid
 * library that runs in a block and gives back an outcome. A body here consists of a polyhedron,
 * chains of wire segments and an optional half-space, and a function that handles whole bodies has
 * to think of all three.
 */
#include "platform/kernel/api/BodyApi.h"

#include <utility>

#include "platform/kernel/solid/Lumps.h"

namespace {

// A segment with an arc is refused; a straight one needs only its two ends mapped.
solid::PathSegment transformed(solid::PathSegment segment, const SPAtransf& transform) {
  if (segment.arc) sys_error("a circular edge cannot be transformed");
  return {transform.mapPoint(segment.start), transform.mapPoint(segment.end), std::nullopt};
}

}  // namespace

outcome api_body(std::unique_ptr<BODY>& body) {
  return api_block([&] { body = std::make_unique<BODY>(); });
}

outcome api_copy_body(const BODY* body, std::unique_ptr<BODY>& copy) {
  return api_block([&] {
    const BODY& original = required(body);
    copy = std::make_unique<BODY>(original.shape(), original.chains());
    // The constructor takes only the shape and the chains, so the half-space has to be carried
    // over separately.
    if (original.half_space()) copy->set_half_space(*original.half_space());
  });
}

outcome api_down_copy_entity(const ENTITY* entity, std::unique_ptr<BODY>& copy) {
  return api_copy_body(entity_cast<BODY>(entity), copy);
}

outcome api_deep_copy_entity(const ENTITY* entity, std::unique_ptr<BODY>& copy) {
  return api_down_copy_entity(entity, copy);
}

outcome api_combine_body(const BODY* from, BODY* into) {
  return api_block([&] { required(into).append(required(from)); });
}

outcome api_separate_body(const BODY* body, std::vector<std::unique_ptr<BODY>>& lumps) {
  return api_block([&] {
    const solid::Polyhedron shape = required(body).welded();
    std::vector<std::unique_ptr<BODY>> bodies;
    for (const solid::Lump& lump : solid::findLumps(shape)) {
      std::vector<solid::Index> faces;
      // The faces of all shells of a lump go into one body, which keeps cavities with their
      // material: a cube with a cubic hole inside gives one body with 6 + 6 = 12 faces.
      for (const solid::Shell& shell : lump) faces.insert(faces.end(), shell.begin(), shell.end());
      bodies.push_back(std::make_unique<BODY>(solid::extract(shape, faces)));
    }
    lumps = std::move(bodies);
  });
}

outcome api_transform_entity(BODY* body, const SPAtransf& transform) {
  return api_block([&] {
    // The chains are changed in a copy, and the body is reset only at the end, so an arc among
    // them fails before anything has moved.
    std::vector<Chain> chains = required(body).chains();
    for (Chain& chain : chains) {
      for (solid::PathSegment& segment : chain) segment = transformed(segment, transform);
    }
    body->reset(solid::transformed(body->shape(), transform), std::move(chains));
  });
}

// Only checks that there is a body.
outcome api_change_body_trans(BODY* body) {
  return api_block([&] { required(body); });
}

outcome api_delent(std::unique_ptr<ENTITY> entity) {
  return api_block([&] { entity.reset(); });
}

outcome api_del_entity(std::unique_ptr<ENTITY> entity) { return api_delent(std::move(entity)); }

outcome api_logging(bool) { return {}; }
