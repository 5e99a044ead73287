#include <Tolvar/Body.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/editing/CollinearVertices.h"
#include "Tessmark/core/editing/FaceJoiner.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

struct MergeTolerances {
  KxGeTol normal{0.2 * gModuleTol.equalPoint()};
  KxGeTol line{0.5 * gModuleTol.equalPoint()};
};

bool liesOnOutline(Edge& edge) {
  FaceData& data = edge.face()->data();
  if (!data.hasHoles()) return true;
  for (const Edge& member : edgesFrom(&edge))
    if (&member == data.outerLoop().firstEdge) return true;
  return false;
}

/// Normals that agree are not enough for large faces, which a tiny angle would bend by more than the tolerance.
bool staysFlat(const KxGePlane& plane, const Face& face, const KxGeTol& tol) {
  for (const Edge& edge : edges(face))
    if (!plane.isOn(edge.point(), tol)) return false;
  return true;
}

bool canAbsorb(const KxGePlane& plane, Edge& opposite, const MergeTolerances& tol) {
  const Face& neighbour = *opposite.face();
  // Both normals have unit length, so their distance is the angle between them.
  return plane.normal().isEqualTo(normalOf(neighbour), tol.normal) && !opposite.hasIrregularRing() &&
         liesOnOutline(opposite) && staysFlat(plane, neighbour, tol.line);
}

/// Dissolves the bridges of the face, and absorbs its coplanar neighbours and theirs.
void joinNeighbours(BodyData& body, Face& face, const MergeTolerances& tol) {
  FaceJoiner joiner(body, face);
  for (FaceLoop* loop = &face.data().outerLoop(); loop; loop = loop->next) {
    sweepLoop(*loop, [&](Edge*& edge) {
      Edge* const opposite = edge->realPartner();
      if (!opposite) {
        if (edge->vertex() != edge->endVertex() || edge->next() == edge) return false;
        edge = joiner.dropCollapsed(*loop, *edge);
      } else if (opposite->face() == &face) {
        if (!canCancel(*edge, *opposite)) return false;
        edge = joiner.dissolve(*loop, *edge, *opposite);
      } else {
        if (!canAbsorb(joiner.plane(), *opposite, tol) || !canCancel(*edge, *opposite)) return false;
        edge = joiner.absorb(*loop, *edge, *opposite);
      }
      return true;
    });
  }
  joiner.finish();
}

/// The half-edge of the same face that runs back along this one where another lump touches the face, or null.
Edge* otherSideOfSlit(Edge& edge) {
  if (!edge.hasIrregularRing()) return nullptr;
  for (Edge& member : ring(edge))
    if (&member != &edge && member.face() == edge.face()) return canCancel(edge, member) ? &member : nullptr;
  return nullptr;
}

void closeSlitsAtHoles(BodyData& body, Face& face) {
  FaceJoiner joiner(body, face);
  for (FaceLoop* hole = face.data().outerLoop().next; hole; hole = hole->next) {
    sweepLoop(*hole, [&](Edge*& edge) {
      Edge* const opposite = otherSideOfSlit(*edge);
      if (opposite) edge = joiner.dissolve(*hole, *edge, *opposite);
      return opposite != nullptr;
    });
  }
  joiner.finish();
}

}  // namespace

void removeCollinearVertices(BodyData& body) { removeCollinearVertices(body, MergeTolerances().line); }

void Body::mergeCoplanarEntities(bool, bool, TopologyChangeCallback*) {
  BodyData& data = BodyData::makeUnique(*this);
  data.hiddenLineCache.reset();
  const MergeTolerances tol;

  // Any other face may vanish while one is worked on, so this walk must not look ahead.
  for (Face* face = data.faceList; face; face = face->next() == data.faceList ? nullptr : face->next())
    joinNeighbours(data, *face, tol);
  for (Face& face : faces(data))
    if (face.data().hasHoles()) closeSlitsAtHoles(data, face);
  removeCollinearVertices(data, tol.line);
  data.sortFacesByArea();
}

}  // namespace Tolvar
