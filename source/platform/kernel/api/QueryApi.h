#pragma once

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

// The functions that list entities append to the list, each entity once.

outcome api_get_faces(const BODY* body, ENTITY_LIST& faces);
outcome api_get_wires(const BODY* body, ENTITY_LIST& wires);
/// Face by face, and of each face the outer loop first.
outcome api_get_loops(const BODY* body, ENTITY_LIST& loops);
/// Of a body; or of a loop, in its order and once for each time that it passes.
outcome api_get_vertices(const ENTITY* entity, ENTITY_LIST& vertices);

enum entity_mask { EDGE_ID = 0x400, FACE_ID = 0x800000 };

/// The faces of a body, or the edges of a face.
outcome api_get_entities(const ENTITY* entity, entity_mask mask, ENTITY_LIST& entities);

/// The body that a face or a wire belongs to. A body, and a loose edge, is its own owner.
outcome api_get_owner(const ENTITY* entity, const ENTITY*& owner);

outcome api_loop_external(const LOOP* loop, bool& isExternal);

/// The box round the faces. Fails for a body that has none.
outcome api_get_entity_box(const BODY* body, SPAposition& lower, SPAposition& upper);

/// Whether the entity is a face, or a body whose faces all lie in one plane. The root is then their area's centroid.
bool get_plane_from_entity(const ENTITY* entity, SPAposition& root, SPAunit_vector& normal);

enum point_containment { point_unknown = 0, point_inside = 1, point_boundary = 2, point_outside = 3 };

/// Any point of a sheet is on its boundary. The first call on a body builds its point index; later ones are quick.
outcome api_point_in_body(const SPAposition& position, const BODY* body, point_containment& containment);
/// The boundary of a face is its edges, and a position off its plane is outside.
outcome api_point_in_face(const SPAposition& position, const FACE* face, point_containment& containment);

enum class point_relation { kInside = 0, kOnBoundary = 1, kOutside = 2 };

/// The same question as `api_point_in_body`, asked of a point entity.
outcome api_ptent_rel(const APOINT* point, const BODY* body, point_relation& relation);
