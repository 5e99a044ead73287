/*
 * Gathers the segments that faces share with a cutting plane into one graph, then turns the graph
 * into closed profiles. A face in the plane gives all its edges and is remembered by the way it
 * looks; a crossing face gives the pieces that `FaceCutter` finds; one that lies apart gives
 * nothing. Building first reduces the graph in a fixed order, then has `RegionBuilder` trace the
 * regions, and derives the other profiles from these by Booleans with the remembered faces, which
 * are used up on the way.
 */
#include "Tessmark/operations/section/PlaneSectioner.h"

#include <algorithm>
#include <cmath>

#include "Tessmark/core/editing/FaceProfile.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/section/RegionBuilder.h"
#include "platform/kxbase/GeExInterface.h"

namespace Tolvar {
namespace {

/// Planes any less parallel than this are taken to cross, for a large face may reach across the cut at any angle.
constexpr KxGeTol kExactlyParallel(1e-12);

void appendTo(std::vector<Face*>* out, const std::vector<Face*>& faces) {
  if (out != nullptr) out->insert(out->end(), faces.begin(), faces.end());
}

}  // namespace

void PlaneSectioner::setPlane(const KxGePlanarEnt& plane) {
  plane_ = plane;
  sameFaces_.clear();
  oppositeFaces_.clear();
}

// Reckons four segments to a face: 1000 segments make room for 250 faces in each list. The lists
// still grow beyond that.
void PlaneSectioner::reserve(std::size_t segments) {
  constexpr std::size_t kEdgesPerFace = 4;
  graph_.reserve(segments);
  sameFaces_.reserve(segments / kEdgesPerFace);
  oppositeFaces_.reserve(segments / kEdgesPerFace);
}

// At 1e-12 a face that leans very slightly counts as crossing. If all its vertices are within
// tolerance of the plane, it still goes in by its edges and is not cut.
void PlaneSectioner::addFace(Face& face) {
  KxGeLine3d line;
  const PlaneRelation relation = intersectPlanes(face, kExactlyParallel, line);
  if (relation == PlaneRelation::kCoincident || faceWithinPlane(face, plane_, tolerance_.equalPoint())) {
    addFaceEdges(face);
  } else if (relation == PlaneRelation::kCrossing) {
    // The face stood upright on the line directs the pieces as the face would, even if that is all but parallel.
    const KxGePlane upright(line.pointOnLine(), line.direction().crossProduct(plane_.normal()));
    // The cut is complete before the first segment goes in, so a throw leaves the graph as it was.
    for (const CrossingPair& piece : FaceCutter(plane_, line, tolerance_).cut(face)) addSegment(piece, upright);
  }
}

void PlaneSectioner::addFaceEdges(Face& face) {
  const bool isSame = normalOf(face).dotProduct(plane_.normal()) > 0;
  (isSame ? sameFaces_ : oppositeFaces_).push_back(&face);
  // A small face may lie within the tolerance and still lean by more than that.
  const KxGePlane level(plane_.pointOnPlane(), isSame ? plane_.normal() : -plane_.normal());
  for (Edge& edge : edges(face)) addSegment({edge.point(), edge.endPoint(), &edge}, level);
}

// Both ends are snapped to the plane first, since vertices within tolerance may lie slightly off
// it.
void PlaneSectioner::addSegment(const CrossingPair& piece, const KxGePlanarEnt& facing) {
  const GeExInterface& host = GeExInterface::get();
  graph_.addSegment(host.snapToPlane(piece.from, plane_), host.snapToPlane(piece.to, plane_), facing, plane_,
                    piece.owner, tolerance_);
}

// Once the planes are known not to cross, one point of the face's plane tells coincident from
// apart. `line` is meaningful only for `kCrossing`.
PlaneSectioner::PlaneRelation PlaneSectioner::intersectPlanes(const Face& face, const KxGeTol& tol,
                                                              KxGeLine3d& line) const {
  if (plane_.intersectWith(planeOf(face), line, tol)) return PlaneRelation::kCrossing;
  return plane_.isOn(planeOf(face).pointOnPlane(), tol) ? PlaneRelation::kCoincident : PlaneRelation::kApart;
}

// Uses the modeling tolerance, not the 1e-12 of `addFace`, so a slightly leaning face that is cut
// there may count as parallel here.
PlaneSectioner::PlaneRelation PlaneSectioner::classifyFacePlane(const Face& face) const {
  KxGeLine3d line;
  return intersectPlanes(face, tolerance_, line);
}

// Testing the start of each edge covers every vertex of a closed loop. A distance equal to the
// limit still passes, and so does a face without edges.
bool PlaneSectioner::faceWithinPlane(const Face& face, const KxGePlane& plane, double distance) {
  for (const Edge& edge : edges(face)) {
    if (std::abs(plane.signedDistanceTo(edge.point())) > distance) return false;
  }
  return true;
}

Status2D PlaneSectioner::buildRegions(const SectionOutputs& outputs, bool duplicateChoice) {
  // An edge of the solid may touch a face that knows nothing of it. Their pieces must still meet at vertices, and
  // cancel whole, although an edge in the plane has come in twice, from its two faces, and a piece across a face once.
  graph_.splitEdgesAtVertices(tolerance_);
  // Comes before the cancelling: a piece across a face then counts twice, as an edge in the plane
  // does, and two opposite edges cannot outlast it.
  graph_.repeatUnownedEdges();
  graph_.removeOppositeEdgePairs();
  graph_.removeDuplicateEdges(duplicateChoice);
  graph_.buildIncidence();
  // Copied out now, because deriving the profiles empties both lists.
  appendTo(outputs.sameFaces, sameFaces_);
  appendTo(outputs.oppositeFaces, oppositeFaces_);

  const bool needsFaces = outputs.regionsMinusSame != nullptr || outputs.regionsOnOpposite != nullptr ||
                          outputs.regionsMinusSameOnOpposite != nullptr;
  if (outputs.regions == nullptr && !needsFaces) return Status2D::kOk;

  Profile2D scratch;
  Profile2D& regions = outputs.regions != nullptr ? *outputs.regions : scratch;
  regions.clear();
  // Runs before the faces are converted, so that its owners come first in `edgeOwners` and the
  // numbering goes on from them.
  const Status2D status = RegionBuilder(graph_, outputs.edgeOwners).buildRegions(plane_, regions);
  return needsFaces ? std::max(status, deriveProfiles(regions, outputs)) : status;
}

// The same faces are converted before the opposite ones, which fixes the order of the owners. Each
// face is converted once, however many profiles are asked for.
Status2D PlaneSectioner::deriveProfiles(const Profile2D& regions, const SectionOutputs& outputs) {
  Profile2D same;
  Profile2D opposite;
  Status2D worst = uniteFaceProfiles(same, sameFaces_, outputs.edgeOwners);
  worst = std::max(worst, intersectFaceProfiles(opposite, oppositeFaces_, outputs.edgeOwners));

  const auto derive = [&](Profile2D* out, bool minusSame, bool onOpposite) {
    if (out == nullptr) return;
    *out = regions;
    if (minusSame) worst = std::max(worst, combineInto(*out, BoolCode2D::kSubtraction, same));
    // Without opposite faces there is nothing to limit the regions, and intersecting with an empty
    // profile would wipe them out.
    if (onOpposite && !opposite.isEmpty())
      worst = std::max(worst, combineInto(*out, BoolCode2D::kIntersection, opposite));
  };
  derive(outputs.regionsMinusSame, true, false);
  derive(outputs.regionsOnOpposite, false, true);
  derive(outputs.regionsMinusSameOnOpposite, true, true);
  return worst;
}

Status2D PlaneSectioner::uniteFaceProfiles(Profile2D& profile, std::vector<Face*>& faces,
                                           std::vector<Edge*>* edgeOwners) const {
  Status2D worst = Status2D::kOk;
  while (!faces.empty()) {
    worst = std::max(worst, combineInto(profile, BoolCode2D::kUnion, takeLastProfile(faces, edgeOwners)));
  }
  return worst;
}

Status2D PlaneSectioner::intersectFaceProfiles(Profile2D& profile, std::vector<Face*>& faces,
                                               std::vector<Edge*>* edgeOwners) const {
  // The last face seeds the result, for an intersection that began with an empty profile would
  // stay empty.
  profile = faces.empty() ? Profile2D() : takeLastProfile(faces, edgeOwners);
  Status2D worst = Status2D::kOk;
  while (!faces.empty()) {
    worst = std::max(worst, combineInto(profile, BoolCode2D::kIntersection, takeLastProfile(faces, edgeOwners)));
  }
  return worst;
}

// The list must not be empty; both callers check that first.
Profile2D PlaneSectioner::takeLastProfile(std::vector<Face*>& faces, std::vector<Edge*>* edgeOwners) const {
  Profile2D profile;
  faceLoopsToProfile(*faces.back(), plane_, profile, true, edgeOwners);
  faces.pop_back();
  return profile;
}

}  // namespace Tolvar
