#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

// Loose edges, the wires that are made of them, and the sheets and solids that are made of those.

/// Fails when the ends are at the same place.
outcome api_mk_ed_line(const SPAposition& start, const SPAposition& end, std::unique_ptr<WIRE>& edge);
/// The arc that runs counter-clockwise about the normal. Fails when the ends lie on no such circle about the centre.
outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& start, const SPAposition& end,
                                  const SPAunit_vector& normal, std::unique_ptr<WIRE>& edge);

/// A wire body through the points, which is closed when the last one repeats the first.
outcome api_make_wire(std::span<const SPAposition> points, std::unique_ptr<BODY>& wire);
/// A wire body for each run of loose edges that meet end to end. It runs the way its first edge does; where several
/// edges could continue it, the earliest in the list does.
outcome api_make_ewires(const ENTITY_LIST& edges, std::vector<std::unique_ptr<BODY>>& wires);

/// A new sheet over the closed, straight-sided wires of the listed bodies, which must lie in one plane. A wire inside
/// another is a hole.
outcome api_cover_wire_loops(const ENTITY_LIST& bodies, std::unique_ptr<BODY>& sheet);
/// The same, except that open wires are left out and listed, and that there is no sheet when no wire is closed.
outcome api_cover_planar_wires(const ENTITY_LIST& bodies, std::unique_ptr<BODY>& sheet, ENTITY_LIST& uncovered);
/// Replaces one of the body's wires by a face.
outcome api_cover_wire(BODY* body, const WIRE* wire);

/// The profile, a planar sheet or a closed planar wire, becomes the solid that it sweeps out along the one wire of the
/// path, or along a vector. Corners are mitred and nothing twists. A solid that would cut through itself is refused.
outcome api_sweep_with_options(BODY* profile, const BODY* path);
outcome api_sweep_with_options(BODY* profile, const SPAvector& vector);

/// The solid between two faces, whose corners are joined in order.
outcome api_skin_faces(const FACE* first, const FACE* second, std::unique_ptr<BODY>& skin);
