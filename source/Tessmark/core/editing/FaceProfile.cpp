/*
 * Flattens the loops of a face into 2D contours in the parameters of a plane, and uses them to
 * tell whether a line pierces the face. That test first finds where the line meets the whole
 * plane, then asks the profile whether the place lies inside.
 */
#include "Tessmark/core/editing/FaceProfile.h"

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {

void faceLoopsToProfile(const Face& face, const KxGeSurface& plane, Profile2D& profile, bool allLoops,
                        std::vector<Edge*>* edgeList) {
  // Only the profile is emptied. The edge list keeps its entries, so with three already there the
  // first vertex gets data word 4.
  profile.clear();
  for (const FaceLoop& loop : loops(face)) {
    Contour2D& contour = *profile.appendEmpty();
    contour->setClosed(true);
    for (Edge& edge : edges(loop)) {
      if (edgeList) edgeList->push_back(&edge);
      contour.appendVertex(plane.paramOf(edge.point()), 0, edgeList ? std::ssize(*edgeList) : 0);
    }
    if (!allLoops || !face.loopFirstEdge(0)) return;
  }
}

void faceToPlacedProfile(const Face& face, PlacedProfile2D& placed, const KxGePlane* plane, bool allLoops) {
  if (!plane) plane = &planeOf(face);
  faceLoopsToProfile(face, *plane, placed.profile, allLoops);
  placed.placement.setMatrix(KxGeMatrix3d::planeToWorld(*plane));
}

bool lineIntersectsFace(const Face& face, const KxGeLinearEnt3d& line, KxGePoint3d* point, bool* liesInPlane) {
  const KxGePlane& plane = planeOf(face);
  const bool isParallel = plane.normal().isPerpendicularTo(line.direction(), gModuleTol);
  if (liesInPlane) *liesInPlane = isParallel && plane.isOn(line.pointOnLine(), gModuleTol);
  // Set before the tests, so that each failing return leaves the origin.
  if (point) *point = KxGePoint3d::kOrigin;

  KxGePoint3d meeting;
  if (isParallel || !plane.intersectWith(line, meeting, gModuleTol)) return false;
  Profile2D region;
  faceLoopsToProfile(face, plane, region, true);
  if (!region.contains(plane.paramOf(meeting))) return false;
  if (point) *point = meeting;
  return true;
}

}  // namespace Tolvar
