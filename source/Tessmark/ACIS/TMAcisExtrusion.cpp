/*
 * Builds bodies by sweeping or skinning. Both entry points turn their points into kernel edges,
 * collect these in an entity list and join them into a wire body. `extrudeAlongPath` then sweeps a
 * copy of the profile along that wire. `loftProfiles` sweeps the wire itself along the direction
 * or, when there is a scale or twist, skins between the wire and a transformed copy. Intermediate
 * bodies are held by unique pointers, so an early return releases them.
 */
#include "Tessmark/ACIS/TMAcisExtrusion.h"

#include <span>
#include <vector>

#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/BooleanApi.h"
#include "platform/kernel/api/QueryApi.h"
#include "platform/kernel/api/WireApi.h"
#include "platform/kxbase/KxGeCircArc3d.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisExtrusion.cpp"};

/// Of radii, scales and twists.
constexpr double kParameterTolerance = 1e-10;

// `line` is the fixed call-site number for the log, since two callers share this function. An edge
// that cannot be made is logged and left out; the callers notice only when no edge is left at all.
void addLine(const KxGePoint3d& start, const KxGePoint3d& end, int line, ENTITY_LIST& edges) {
  std::unique_ptr<WIRE> edge;
  if (kLog.check(api_mk_ed_line(toSpa(start), toSpa(end), edge), "api_mk_ed_line", line)) edges.adopt(std::move(edge));
}

void addArc(const KxGePoint3d& start, const KxGePoint3d& end, const Circle3d& circle, ENTITY_LIST& edges) {
  std::unique_ptr<WIRE> edge;
  const SPAunit_vector normal = toSpaUnitVector(circle.normal);
  // The normal settles which of the two arcs between the points is meant. A failure adds no edge
  // and writes no log line.
  if (api_curve_arc_center_edge(toSpa(circle.centre), toSpa(start), toSpa(end), normal, edge).ok()) {
    edges.adopt(std::move(edge));
  }
}

bool makePathEdges(const Point3d* path, PolygonVertexData* const* arcData, int count, bool closed, ENTITY_LIST& edges) {
  if (!path || count < 2) return false;
  // Entry `i` of the arc data belongs to the side from point `i` to the next one. Four points give
  // 3 sides on an open path and 4 on a closed one, where the modulo leads the last side back to
  // point 0.
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const KxGePoint3d &start = toHost(path[i]), &end = toHost(path[(i + 1) % count]);
    if (start == end) continue;
    const PolygonVertexData* const arc = arcData ? arcData[i] : nullptr;
    // Any other kind of arc, or one with an invalid circle, becomes a straight line, so the path
    // has no gap there.
    if (arc && arc->type == PolygonVertexData::kArcOnCircle && arc->circle.isValid()) {
      addArc(start, end, arc->circle, edges);
    } else {
      addLine(start, end, 103, edges);
    }
  }
  return !edges.empty();
}

/// The chords of the arc that runs counter-clockwise about the normal.
void makeArcChordEdges(const KxGePoint3d& centre, const KxGePoint3d& start, const KxGePoint3d& end,
                       const KxGeVector3d& normal, int chordCount, ENTITY_LIST& edges) {
  const KxGeVector3d toStart = start - centre;
  // The direction to the start is the arc's reference, so angle 0 is the start, and the end angle
  // is measured from there about the normal.
  const KxGeCircArc3d arc(centre, normal, toStart, toStart.length(), 0, toStart.angleTo(end - centre, normal));
  // One more sample than chords: 4 chords need 5 points, and the loop joins each point to the one
  // before it.
  const KxArray<KxGePoint3d> samples = arc.getSamplePoints(chordCount + 1);
  for (std::size_t i = 1; i < samples.size(); ++i) addLine(samples[i - 1], samples[i], 274, edges);
}

bool makeProfileEdges(const Point3d* points, PolygonVertexData* const* arcData, int count, const Vector3d& normal,
                      ENTITY_LIST& edges) {
  if (!points || count < 2) return false;
  for (int i = 0; i < count; ++i) {
    const Point3d &start = points[i], &end = points[(i + 1) % count];
    // Equal neighbours end the outline. When the last of five points repeats the first, sides 0 to
    // 3 are made and the empty side 4 stops the loop.
    if (start.isEqual(end, gEpsAbsSqrd)) break;
    const PolygonVertexData* const arc = arcData ? arcData[i] : nullptr;
    if (!arc || !arc->isArc()) {
      addLine(start, end, 331, edges);
    } else if (arc->circle.isValid()) {
      // The chords run counter-clockwise from the first point given. For a radius that is not
      // positive the ends are swapped, which gives the arc that runs clockwise from `start` to
      // `end`.
      const bool isForward = arc->circle.radius > kParameterTolerance;
      makeArcChordEdges(arc->circle.centre, isForward ? start : end, isForward ? end : start, normal, arc->approx,
                        edges);
    }
  }
  return !edges.empty();
}

/// One body with all the wires that the edges make, or null.
std::unique_ptr<BODY> makeWireFromEdges(const ENTITY_LIST& edges) {
  std::vector<std::unique_ptr<BODY>> wires;
  if (!api_make_ewires(edges, wires).ok() || wires.empty()) return nullptr;
  for (std::size_t i = 1; i < wires.size(); ++i) api_unite(wires[i].get(), wires.front().get());
  return std::move(wires.front());
}

bool planeRootOfEntity(const ENTITY* entity, SPAposition& root) {
  SPAunit_vector normal;
  return get_plane_from_entity(entity, root, normal);
}

void placeProfile(BODY& profile, const Point3d& pathStart) {
  // Starts as unknown, so a query that sets nothing leaves the profile to be moved, like one that
  // misses the point.
  point_containment containment = point_unknown;
  api_point_in_body(toSpa(pathStart), &profile, containment);
  SPAposition root;
  if (containment == point_boundary || !planeRootOfEntity(&profile, root)) return;
  if (fromSpa<KxGePoint3d>(root) == toHost(pathStart)) return;
  // With the root at (2, 0, 0) and the path starting at (5, 1, 0), the profile moves by (3, 1, 0).
  api_transform_entity(&profile, translate_transf(toSpa(pathStart) - root));
  api_change_body_trans(&profile);
}

/// Covers the body's first wire. Returns the body's first face, or null.
const FACE* coverWireFace(BODY* body) {
  ENTITY_LIST wires, faces;
  if (!kLog.check(api_get_wires(body, wires), "api_get_wires", 372)) return nullptr;
  // A body without wires is not covered, but a face that it already has can still be returned.
  if (!wires.empty() && !kLog.check(api_cover_wire(body, entity_cast<WIRE>(wires.first())), "api_cover_wire", 377)) {
    return nullptr;
  }
  kLog.check(api_get_faces(body, faces), "api_get_faces", 384);
  return entity_cast<FACE>(faces.first());
}

/// The skin between a closed wire and its image under the transforms, applied in order.
AcisBody* skinToImage(BODY& wire, std::span<const SPAtransf> transforms) {
  const ENTITY* owner = nullptr;
  std::unique_ptr<BODY> image, skin;
  if (!kLog.check(api_get_owner(&wire, owner), "api_get_owner", 435) ||
      !kLog.check(api_deep_copy_entity(owner, image), "api_deep_copy_entity", 442)) {
    return nullptr;
  }
  api_change_body_trans(image.get());
  for (const SPAtransf& transform : transforms) {
    if (!api_transform_entity(image.get(), transform).ok()) return nullptr;
  }
  // Covering comes after the copy was made. Otherwise the image would start with the original's
  // face instead of a bare wire.
  const FACE* const first = coverWireFace(&wire);
  const FACE* const second = coverWireFace(image.get());
  if (first && second && !kLog.check(api_skin_faces(first, second, skin), "api_skin_faces", 472)) return nullptr;
  return new AcisBody(std::move(skin));
}

}  // namespace

AcisBody* extrudeAlongPath(const AcisBody* profile, const Point3d* path, PolygonVertexData* const* arcData, int count,
                           bool closed) {
  ENTITY_LIST edges;
  if (!checkAcisBody(profile, 0) || !makePathEdges(path, arcData, count, closed, edges)) return nullptr;
  const std::unique_ptr<BODY> wire = makeWireFromEdges(edges);
  std::unique_ptr<BODY> swept;
  // The placing and the sweep both change the body they are given, so they work on a copy and the
  // caller's profile stays as it was.
  if (!wire || !api_copy_body(profile->body(), swept).ok()) return nullptr;

  // Reading `path[0]` relies on `makePathEdges`, which has refused a null path and fewer than two
  // points.
  placeProfile(*swept, path[0]);
  if (!kLog.check(api_sweep_with_options(swept.get(), wire.get()), "api_sweep_with_options", 229)) return nullptr;
  return new AcisBody(std::move(swept));
}

AcisBody* loftProfiles(const Point3d* points, PolygonVertexData* const* arcData, int count, const Vector3d& normal,
                       const Vector3d& direction, const Point3d& base, double scale, double twist) {
  ENTITY_LIST edges;
  if (!makeProfileEdges(points, arcData, count, normal, edges)) return nullptr;
  std::unique_ptr<BODY> wire = makeWireFromEdges(edges);
  if (!wire) return nullptr;

  const SPAvector shift = toSpa(direction);
  // Without twist or scaling the image is only shifted, so a plain sweep of the wire is enough.
  if (isZeroWithTol(twist, kParameterTolerance) && isEqualWithTol(scale, 1, kParameterTolerance)) {
    if (!kLog.check(api_sweep_with_options(wire.get(), shift), "api_sweep_with_options", 423)) return nullptr;
    return new AcisBody(std::move(wire));
  }
  // The base goes to the origin first, because scaling and turning act about the origin, and it
  // returns before the final shift. With base (1, 0, 0), scale 2, no twist and direction (0, 0,
  // 5), the point (3, 0, 0) becomes (2, 0, 0), (4, 0, 0), (5, 0, 0) and at last (5, 0, 5).
  const SPAtransf transforms[] = {translate_transf(-toSpa(base)), scale_transf(scale), rotate_transf(twist, shift),
                                  translate_transf(toSpa(base)), translate_transf(shift)};
  return skinToImage(*wire, transforms);
}

}  // namespace Tolvar
