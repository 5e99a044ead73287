/*
 * Combines, slices and compares bodies through the solid library. A body with a half-space stands
 * for all that lies behind a plane, and takes a path of its own: it cuts the other body with the
 * plane and does not meet it face by face. Such bodies come from a slice that has no area, or from
 * a planar sheet that is made one-sided, and can then serve as the tool of a boolean or as the
 * first body of a clash test.
 */
#include "platform/kernel/api/BooleanApi.h"

#include <utility>

#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/Section.h"
#include "platform/kernel/solid/Sheet.h"

namespace {

solid::Operation operationOf(BOOL_TYPE type) {
  return type == UNION         ? solid::Operation::kUnite
         : type == SUBTRACTION ? solid::Operation::kSubtract
                               : solid::Operation::kIntersect;
}

// The cut keeps what lies behind its plane. With the plane z = 0 and its normal up, an
// intersection keeps the part below; a subtraction turns the plane round and keeps the part above.
solid::Polyhedron combine(const BODY& blank, const BODY& tool, BOOL_TYPE type) {
  const std::optional<solid::Plane>& halfSpace = tool.half_space();
  if (!halfSpace) return solid::combine(blank.shape(), tool.shape(), operationOf(type));
  if (type == UNION) sys_error("the union with a half-space has no bounds");
  return solid::cut(blank.shape(), type == INTERSECTION ? *halfSpace : halfSpace->reversed());
}

clash_type classify(const BODY& first, const BODY& second) {
  if (first.half_space()) return solid::cutsThrough(second.shape(), *first.half_space()) ? CLASH_INTERLOCK : CLASH_NONE;
  const solid::Clash clash = solid::clash(first.shape(), second.shape());
  return clash == solid::Clash::kApart ? CLASH_NONE : clash == solid::Clash::kTouching ? CLASH_ABUTS : CLASH_INTERLOCK;
}

}  // namespace

outcome api_boolean(const BODY* tool, BODY* blank, BOOL_TYPE type, std::unique_ptr<BODY>* separateResult) {
  return api_block([&] {
    // The result is complete before any body is changed, which is what lets the tool be the blank
    // itself.
    solid::Polyhedron result = combine(required(blank), required(tool), type);
    if (separateResult) *separateResult = std::make_unique<BODY>();
    BODY& target = separateResult ? **separateResult : *blank;
    target.reset(std::move(result));
    target.set_maximal_faces();
  });
}

outcome api_unite(const BODY* tool, BODY* blank) {
  // A null body makes this false, so it goes on to the boolean, where it is checked for.
  const bool areWires = tool && blank && tool->shape().isEmpty() && blank->shape().isEmpty();
  return areWires ? api_combine_body(tool, blank) : api_boolean(tool, blank, UNION);
}

outcome api_planar_slice(const BODY* body, const SPAposition& position, const SPAunit_vector& normal,
                         std::unique_ptr<BODY>& slice) {
  return api_block([&] {
    const solid::Plane plane{position, normalized(normal)};
    // This also stops a normal of zero length, which gives no direction to slice along.
    if (!isFinite(plane.root) || !isFinite(plane.normal) || plane.normal == SPAvector{}) sys_error("that is no plane");
    solid::Polyhedron sheet = solid::slice(required(body).shape(), plane);
    slice = sheet.isEmpty() ? nullptr : std::make_unique<BODY>(std::move(sheet));
    // Three results are possible: a sheet with area; null, if the plane does not cut through the
    // body; or, if it does but finds no area, a body that carries only the half-space.
    if (slice || !solid::cutsThrough(body->welded(), plane)) return;
    slice = std::make_unique<BODY>();
    slice->set_half_space(plane);
  });
}

outcome api_body_to_1d(BODY* sheet) {
  return api_block([&] {
    // This must come before the test for a sheet, since a one-sided body from a slice may have no
    // faces to take a plane from.
    if (required(sheet).half_space()) return;
    const solid::Polyhedron& shape = sheet->shape();
    if (!solid::planeOfSheet(shape)) sys_error("the body is no planar sheet");
    sheet->set_half_space(shape.planes.front());
  });
}

outcome api_clash_bodies(const BODY* first, const BODY* second, clash_type& classification) {
  return api_block([&] { classification = classify(required(first), required(second)); });
}
