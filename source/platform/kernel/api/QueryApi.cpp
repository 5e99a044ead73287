/*
 * Answers questions about bodies, faces, loops and points without changing their content. The work
 * runs inside `api_block`, where `required` turns a null or mistyped argument into a failure.
 * Listings read the arena that `BODY::entities` builds on first use, and point queries read the
 * locator that the body keeps in the same way. Listed pointers into an arena are good only until
 * the body changes, since that drops the arena.
 */
#include "platform/kernel/api/QueryApi.h"

#include "platform/kernel/model/EntityArena.h"
#include "platform/kernel/solid/PointLocator.h"
#include "platform/kernel/solid/Sheet.h"

namespace {

// `kind` is a pointer to a member of `EntityArena`, so one loop serves faces, wires, loops and
// vertices.
template <class Entities>
outcome listAll(const BODY* body, Entities EntityArena::*kind, ENTITY_LIST& list) {
  return api_block([&] {
    for (const ENTITY& entity : required(body).entities().*kind) list.add(&entity);
  });
}

void listEdges(const FACE& face, ENTITY_LIST& edges) {
  for (const LOOP* loop = face.loop(); loop; loop = loop->next()) {
    for (const COEDGE* coedge : loop->coedges()) {
      // An edge with this face on both sides is met twice, once in each sense. Dropping the
      // reversed use lists it once. The partner is followed for reversed coedges only, so each of
      // those must have one.
      const bool isSecondUse = coedge->sense() == REVERSED && coedge->partner()->loop()->face() == &face;
      if (!isSecondUse) edges.add(coedge->edge());
    }
  }
}

std::optional<solid::Plane> planeOf(const ENTITY* entity) {
  if (const FACE* face = entity_cast<FACE>(entity)) {
    const solid::Index index = face->index();
    return solid::planeOfSheet(solid::extract(face->body()->shape(), {&index, 1}));
  }
  // Null, or anything but a face or a body, raises an error here, which `get_plane_from_entity`
  // reports as false.
  return solid::planeOfSheet(required(entity_cast<BODY>(entity)).shape());
}

}  // namespace

outcome api_get_faces(const BODY* body, ENTITY_LIST& faces) { return listAll(body, &EntityArena::faces, faces); }

outcome api_get_wires(const BODY* body, ENTITY_LIST& wires) { return listAll(body, &EntityArena::wires, wires); }

outcome api_get_loops(const BODY* body, ENTITY_LIST& loops) { return listAll(body, &EntityArena::loops, loops); }

outcome api_get_vertices(const ENTITY* entity, ENTITY_LIST& vertices) {
  const LOOP* loop = entity_cast<LOOP>(entity);
  // An entity that is neither a loop nor a body is cast to null, and `listAll` then fails.
  if (!loop) return listAll(entity_cast<BODY>(entity), &EntityArena::vertices, vertices);
  return api_block([&] {
    for (const COEDGE* coedge : loop->coedges()) vertices.add(coedge->start());
  });
}

outcome api_get_entities(const ENTITY* entity, entity_mask mask, ENTITY_LIST& entities) {
  if (mask == FACE_ID) return api_get_faces(entity_cast<BODY>(entity), entities);
  return api_block([&] { listEdges(required(entity_cast<FACE>(entity)), entities); });
}

outcome api_get_owner(const ENTITY* entity, const ENTITY*& owner) {
  return api_block([&] {
    if (const WIRE* wire = entity_cast<WIRE>(entity)) {
      owner = wire->body() ? wire->body() : entity;
    } else {
      owner = is_BODY(entity) ? entity : required(entity_cast<FACE>(entity)).body();
    }
  });
}

outcome api_loop_external(const LOOP* loop, bool& isExternal) {
  return api_block([&] { isExternal = required(loop).get_loop_type() != loop_hole; });
}

outcome api_get_entity_box(const BODY* body, SPAposition& lower, SPAposition& upper) {
  return api_block([&] {
    const solid::Box box = solid::boundingBox(required(body).shape());
    if (box.isEmpty()) sys_error("the body has no faces");
    lower = box.lower;
    upper = box.upper;
  });
}

bool get_plane_from_entity(const ENTITY* entity, SPAposition& root, SPAunit_vector& normal) {
  std::optional<solid::Plane> plane;
  // The outcome is not needed: an error leaves `plane` empty, just as an entity without a plane
  // does.
  api_block([&] { plane = planeOf(entity); });
  if (!plane) return false;
  root = plane->root;
  normal = plane->normal;
  return true;
}

outcome api_point_in_body(const SPAposition& position, const BODY* body, point_containment& containment) {
  return api_block([&] {
    const solid::Place place = required(body).locator().locate(position).place;
    containment = place == solid::Place::kInside    ? point_inside
                  : place == solid::Place::kOutside ? point_outside
                                                    : point_boundary;
  });
}

outcome api_point_in_face(const SPAposition& position, const FACE* face, point_containment& containment) {
  return api_block([&] {
    const solid::Place place = required(face).body()->locator().locateOnFace(position, face->index()).place;
    // `kOnFace` means inside here, whereas `api_point_in_body` counts the same place as boundary.
    containment = place == solid::Place::kOnFace    ? point_inside
                  : place == solid::Place::kOutside ? point_outside
                                                    : point_boundary;
  });
}

outcome api_ptent_rel(const APOINT* point, const BODY* body, point_relation& relation) {
  return api_block([&] {
    point_containment containment = point_unknown;
    // The inner call reports a failure, such as a null body, by its outcome and does not throw.
    // The result must therefore be tested before `containment` is used, and passed on.
    outcome result = api_point_in_body(required(point).coords(), body, containment);
    if (result.ok()) {
      relation = containment == point_inside     ? point_relation::kInside
                 : containment == point_boundary ? point_relation::kOnBoundary
                                                 : point_relation::kOutside;
    }
    return result;
  });
}
