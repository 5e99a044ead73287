/*
 * Makes a face from a client's corners and puts it in a body, a new one if none is given. With
 * side records and a normal, the corners are flattened into a plane and run through the
 * indexed-face builder, whose face then hands its loops to the object under construction. With
 * bare points, vertices and edges are created straight in the target. Input refused by the early
 * returns touches no body.
 */
#include <Tolvar/Face.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/construct/IndexedFaces.h"
#include "Tessmark/construct/PolygonProfile.h"
#include "Tessmark/core/geometry/HostViews.h"

namespace Tolvar {
namespace {

constexpr std::size_t kFewestRegularCorners = 4;

/// A body of the polygon's corners, moved along the normal into the plane through the first. Its arcs are dropped.
Body flatBodyOf(const ClientPolygon& polygon, const Vector3d& normal) {
  Profile2D profile;
  const double elevation = polygonToProfile(polygon, normal, profile);
  const KxGeMatrix3d toWorld = KxGeMatrix3d::planeToWorld(toHost(normal));
  IndexedFaces lists;
  lists.loops.push_back(profile[0].numVerts());
  for (const ContourVertex& vertex : profile[0].vertices()) {
    // The position is read before the point is appended, so a triangle makes `loops` read 3, 0, 1,
    // 2.
    lists.loops.push_back(static_cast<std::int32_t>(lists.points.size()));
    lists.points.push_back(toWorld * KxGePoint3d(vertex.point.x, vertex.point.y, elevation));
  }
  return buildBodyFromIndexedFaces(std::move(lists));
}

void replaceFirstFace(BodyData& data, Face& face) {
  // Taken before the new face is linked, as linking changes the list. The old face gives up its
  // loops and leaves the list before it is deleted.
  Face& old = *data.faceList;
  data.linkFace(face);
  face.data().takeLoopsFrom(old.data());
  face.setFlags(old.flags());
  data.unlinkFace(old);
  delete &old;
}

/// Whether the sides are equally long and the corners equally far from their mean: how a client passes a circle.
bool isRegular(const ClientPolygon& polygon) {
  if (polygon.size() < kFewestRegularCorners) return false;
  const Point3d& first = polygon.start(0);
  Vector3d toCentre;
  // The square (0,0), (2,0), (2,2), (0,2) gives (1,1) here and passes, with every squared side 4
  // and every squared distance 2. A 2 by 1 rectangle fails on its sides.
  for (const Point3d& point : polygon.points()) toCentre += (point - first) / static_cast<double>(polygon.size());
  const double side = first.distSqrd(polygon.points().back());
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (!isEqualWithTol(polygon.start(i).distSqrd(polygon.end(i)), side, gEpsNor)) return false;
    if (!isEqualWithTol((polygon.start(i) - first).distSqrd(toCentre), toCentre.lengthSqrd(), gEpsNor)) return false;
  }
  return true;
}

}  // namespace

Face::Face(const Point3d points[], PolygonVertexData* const vertexData[], int count, const Vector3d& normal, int, bool,
           Body* body)
    : Face() {
  if (!points || !vertexData || count < 3) return;
  if (points[count - 1].isEqual(points[0], gEpsAbsSqrd)) --count;
  const ClientPolygon polygon(points, vertexData, count);
  if (!areInRange(polygon, normal)) return;

  Body& target = body ? *body : *new Body;
  // The assignment replaces what a given body held, where the other constructor adds to it.
  target = flatBodyOf(polygon, normal.isNull() ? Vector3d(0, 0, 1) : normal);
  if (!target.isNull()) replaceFirstFace(target.data(), *this);
}

Face::Face(const Point3d points[], int count, int mode, bool, Body* body, Edge**) : Face() {
  const ClientPolygon polygon(points, nullptr, count);
  if (polygon.size() == 0) return;

  Body& target = body ? *body : *new Body;
  std::vector<Vertex*> corners;
  for (const Point3d& point : polygon.points()) corners.push_back(createVertex(&target, point));
  target.data().linkFace(*this);
  fillLoopFromFirst(data().outerLoop(), corners, mode == kReversed ? Winding::kReversed : Winding::kAsListed);
  // The back uses the same vertices in opposite order, so its half-edges can pair with those of
  // the front.
  if (mode == kTwoSided) fillLoopFromFirst(createFace(&target)->data().outerLoop(), corners, Winding::kReversed);
  target.data().setPartnerEdges();
  if (mode != kTwoSided && isRegular(polygon)) target.data().kind = BodyKind::kRegularPolygon;
}

}  // namespace Tolvar
