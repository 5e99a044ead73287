/*
 * Cuts a body by a plane, and tells how two bodies, or a point and a body, lie to each other. A
 * cut slices the body, covers the slice to a sheet, makes that one-sided and intersects the body
 * with it, but only once a clash test has shown that the sheet passes through. Cutting near a
 * point works on copies of the lumps: the nearest one that the plane cuts is changed, then all are
 * joined into the body that the handle receives. Locating a point asks for its relation to the
 * whole body first, and looks through faces and edges only for a boundary point.
 */
#include "Tessmark/ACIS/TMAcisSection.h"

#include <limits>
#include <vector>

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/ACIS/TMAcisToFacets.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/BooleanApi.h"
#include "platform/kernel/api/QueryApi.h"
#include "platform/kernel/api/WireApi.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisSection.cpp"};

// Start value for a search of the least distance. Taking kDistanceTolerance from it changes
// nothing in double precision, so a lump without vertices, whose distance stays kFar, still fails
// the test against a best distance of kFar.
constexpr double kFar = std::numeric_limits<double>::max();
/// A distance must be shorter than another by more than this to count as shorter.
constexpr double kDistanceTolerance = 1e-10;

using Bodies = std::vector<std::unique_ptr<BODY>>;

/// Whether a one-sided sheet cuts through the solid.
bool bodiesClash(const BODY* sheet, const BODY* solid) {
  clash_type clash = CLASH_NONE;
  // A sheet that merely abuts the solid counts as no cut, and so does a failing call.
  return kLog.check(api_clash_bodies(sheet, solid, clash), "api_clash_bodies", 31) && clash == CLASH_INTERLOCK;
}

/// The covered slice as a one-sided sheet, which bounds the half-space behind the plane. Null on failure.
std::unique_ptr<BODY> halfSpaceOf(std::unique_ptr<BODY> slice) {
  std::unique_ptr<BODY> sheet;
  ENTITY_LIST slices, uncovered;
  slices.add(slice.get());
  kLog.check(api_cover_planar_wires(slices, sheet, uncovered), "api_cover_planar_wires", 76);
  // Without a sheet from the covering, the slice itself goes on to be made one-sided.
  if (!sheet) sheet = std::move(slice);
  return kLog.check(api_body_to_1d(sheet.get()), "api_body_to_1d", 84) ? std::move(sheet) : nullptr;
}

/// Cuts the body in place, or into a separate result. False when nothing was cut.
bool sectionAcisBody(BODY* body, const SPAposition& position, const SPAunit_vector& direction,
                     std::unique_ptr<BODY>* separateResult = nullptr) {
  std::unique_ptr<BODY> slice;
  // The call may succeed and still leave no slice, which also means that nothing was cut.
  if (!kLog.check(api_planar_slice(body, position, direction, slice), "api_planar_slice", 66) || !slice) return false;
  std::unique_ptr<BODY> sheet = halfSpaceOf(std::move(slice));
  if (!sheet) return false;
  // The clash test must come first: when it fails, the Boolean is skipped and the body stays as it
  // was.
  const bool isCut =
      bodiesClash(sheet.get(), body) &&
      kLog.check(api_boolean(sheet.get(), body, INTERSECTION, separateResult), "api_boolean", separateResult ? 91 : 96);
  // The sheet serves both calls above, so it goes only now, whether or not there was a cut.
  kLog.check(api_del_entity(std::move(sheet)), "api_del_entity", 109);
  return isCut;
}

/// Whether the body has several lumps. If so, `lumps` holds a copy of each.
bool separateLumps(const BODY* body, Bodies& lumps) {
  // Splitting a copy leaves the caller's body whole, so the lumps can be cut or dropped freely.
  std::unique_ptr<BODY> copy;
  return kLog.check(api_down_copy_entity(body, copy), "api_down_copy_entity", 244) &&
         kLog.check(api_separate_body(copy.get(), lumps), "api_separate_body", 250) && lumps.size() > 1;
}

/// Whether the plane cuts through this lump, and a vertex of it is nearer to the point than the best distance so far.
/// A lump that the plane only touches would not be cut, so it must not stand in the way of one further off.
bool findNearestLump(const BODY* lump, const SPAposition& position, const SPAunit_vector& direction,
                     const Point3d& point, double& bestDistance) {
  ENTITY_LIST vertices;
  if (!kLog.check(api_get_vertices(lump, vertices), "api_get_vertices", 161)) return false;
  double distance = kFar;
  for (const ENTITY* vertex : vertices) {
    const double toVertex = length(entity_cast<VERTEX>(vertex)->position() - toSpa(point));
    if (toVertex < distance - kDistanceTolerance) distance = toVertex;
  }
  // Comes before the slicing, so that a lump too far off costs no further kernel calls. Of lumps
  // equally near, the first stays: with a best distance of 2, another lump at 2 gives 2 >= 2 -
  // 1e-10 and is passed over.
  if (distance >= bestDistance - kDistanceTolerance) return false;

  std::unique_ptr<BODY> slice;
  if (!kLog.check(api_planar_slice(lump, position, direction, slice), "api_planar_slice", 183) || !slice) return false;
  std::unique_ptr<BODY> sheet = halfSpaceOf(std::move(slice));
  const bool isCut = sheet && bodiesClash(sheet.get(), lump);
  if (sheet) kLog.check(api_del_entity(std::move(sheet)), "api_del_entity", 187);
  if (isCut) bestDistance = distance;
  return isCut;
}

/// All the lumps as one body, or null on failure.
std::unique_ptr<BODY> combineLumps(Bodies lumps) {
  // The first lump takes in the others, so there must be at least one. The caller has more than
  // one, as separateLumps returned true.
  for (std::size_t i = 1; i < lumps.size(); ++i) {
    if (!kLog.check(api_combine_body(lumps[i].get(), lumps.front().get()), "api_combine_body", 285)) return nullptr;
  }
  return std::move(lumps.front());
}

// Builds the facet body at once and keeps no pointer to the hit, which may therefore be a local of
// the caller. A null `entity` means that only the location is wanted.
PointInBodyLocation found(PointInBodyLocation location, const ENTITY* hit, Body** entity) {
  if (entity) *entity = bodyFromAcisEntity(hit);
  return location;
}

PointInBodyLocation locatePointOnFaceEdges(const SPAposition& position, const FACE* face, Body** entity) {
  ENTITY_LIST edges;
  kLog.check(api_get_entities(face, EDGE_ID, edges), "api_get_entities", 428);
  const EDGE* firstHit = nullptr;
  // A point at the end of an edge also lies on that edge, so a hit along an edge is only
  // remembered until every edge has been tried for an end there.
  for (const ENTITY* member : edges) {
    const EDGE* const edge = entity_cast<EDGE>(member);
    if (same_point(position, edge->start_pos()) || same_point(position, edge->end_pos())) {
      const VERTEX vertex(position);
      return found(PointInBodyLocation::kAtVertex, &vertex, entity);
    }
    if (!firstHit && edge->test_point(position)) firstHit = edge;
  }
  return found(PointInBodyLocation::kOnEdge, firstHit, entity);
}

// The first face that has the point inside it or on its boundary decides. For a corner of a box,
// that face reports point_boundary, and the search of its edges then finds an end at the point and
// answers kAtVertex.
PointInBodyLocation locatePointOnFaces(const SPAposition& position, const BODY* body, Body** entity) {
  ENTITY_LIST faces;
  kLog.check(api_get_entities(body, FACE_ID, faces), "api_get_entities", 480);
  for (const ENTITY* member : faces) {
    const FACE* const face = entity_cast<FACE>(member);
    // Set anew for each face, so that no answer carries over from the one before.
    point_containment containment = point_unknown;
    kLog.check(api_point_in_face(position, face, containment), "api_point_in_face", 491);
    if (containment == point_inside) return found(PointInBodyLocation::kOnFace, face, entity);
    if (containment == point_boundary) return locatePointOnFaceEdges(position, face, entity);
  }
  return PointInBodyLocation::kOnEdge;
}

}  // namespace

void sectionBodyByPlane(AcisBody* handle, const Plane& plane, bool asNewBody) {
  if (isAcisBodyEmpty(handle)) return;
  SPAposition position;
  SPAunit_vector direction;
  planeToAcis(plane, position, direction);
  api_block([&] {
    std::unique_ptr<BODY> result;
    // Returning here leaves the handle and its cache untouched.
    if (!sectionAcisBody(handle->body(), position, direction, asNewBody ? &result : nullptr)) return;
    if (asNewBody) *handle = AcisBody(std::move(result));
    // Comes after the assignment, so that with `asNewBody` it reaches the record that the handle
    // now has.
    handle->record().resetCache(false);
  });
}

void sectionBodyByPlaneNearPoint(AcisBody* handle, const Plane& plane, const Point3d& point, bool asNewBody) {
  if (isAcisBodyEmpty(handle)) return;
  Bodies lumps;
  // With a single lump, or when the split fails, there is nothing to choose between and the point
  // plays no part.
  if (!separateLumps(handle->body(), lumps)) return sectionBodyByPlane(handle, plane, asNewBody);

  SPAposition position;
  SPAunit_vector direction;
  planeToAcis(plane, position, direction);
  api_block([&] {
    BODY* nearest = nullptr;
    double bestDistance = kFar;
    for (const std::unique_ptr<BODY>& lump : lumps) {
      // All calls share bestDistance, which falls with each success, so the last lump to return
      // true is the nearest.
      if (findNearestLump(lump.get(), position, direction, point, bestDistance)) nearest = lump.get();
    }
    if (!nearest || !sectionAcisBody(nearest, position, direction)) return;
    // `nearest` points into `lumps`, so the cut lump is joined with the others here. The handle is
    // assigned only after that has worked; a failure on the way leaves it with its old body.
    if (std::unique_ptr<BODY> whole = combineLumps(std::move(lumps))) *handle = AcisBody(std::move(whole));
  });
}

BodyInterferenceType interfereBodies(const AcisBody* first, const AcisBody* second) {
  clash_type clash = CLASH_NONE;
  if (!isAcisBodyEmpty(first) && !isAcisBodyEmpty(second)) {
    kLog.check(api_clash_bodies(first->body(), second->body(), clash), "api_clash_bodies", 384);
  }
  return clash == CLASH_INTERLOCK ? BodyInterferenceType::kOverlapping
         : clash == CLASH_ABUTS   ? BodyInterferenceType::kTouching
                                  : BodyInterferenceType::kDisjoint;
}

PointInBodyLocation locatePointInBody(const Point3d& point, const AcisBody* handle, Body** entity) {
  // Cleared before any return, so the caller never reads a stale pointer.
  if (entity) *entity = nullptr;
  PointInBodyLocation location = PointInBodyLocation::kOutside;
  if (isAcisBodyEmpty(handle)) return location;
  api_block([&] {
    const APOINT probe(toSpa(point));
    point_relation relation = point_relation::kOutside;
    kLog.check(api_ptent_rel(&probe, handle->body(), relation), "api_ptent_rel", 539);
    if (relation == point_relation::kInside) location = PointInBodyLocation::kInside;
    if (relation == point_relation::kOnBoundary) location = locatePointOnFaces(probe.coords(), handle->body(), entity);
  });
  return location;
}

}  // namespace Tolvar
