/*
 * Builds a pyramid from a polygon and an apex. The polygon becomes a flat profile, whose arcs are
 * cut into chords and which is then split into regions. Each region adds a base face and one
 * triangle per segment to a shared set of index lists, from which the body is built in one go.
 * Points, loops, edge flags and face tags are parallel records, so they have to be appended in the
 * same order.
 */
#include "Tessmark/construct/Pyramid.h"

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/IndexedFaces.h"
#include "Tessmark/construct/PolygonProfile.h"
#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {
namespace {

// The apex is pushed before the points of any region, so its index holds however many regions
// follow.
constexpr std::int32_t kApexIndex = 0;

std::vector<Profile2D> facetedRegions(const Profile2D& profile) {
  Profile2D faceted;
  profile.approximateArcs(faceted);
  faceted.removeCoincidentVertices();
  std::vector<Profile2D> regions;
  faceted.splitToRegions(regions);
  return regions;
}

void addTag(IndexedFaces& lists, int code) { lists.faceFlags.push_back(static_cast<int>(TagCode::toFlags(code))); }

/// Also adds the points of the region.
void addBase(IndexedFaces& lists, const Profile2D& region) {
  for (const Contour2D& contour : region) {
    const int count = contour.numVerts();
    for (const ContourVertex& vertex : contour.vertices()) lists.points.emplace_back(vertex.point.x, vertex.point.y, 0);
    // A loop opens with its corner count, negative for each contour after the region's first: a
    // square with a triangular hole gives 4 and four indices, then -3 and three.
    lists.loops.push_back(&contour == region.begin() ? count : -count);
    // Runs backwards, against the order that the sides take, so that base and side pass their
    // common edge in opposite directions. Four corners after the apex are listed as 4, 3, 2, 1.
    for (int k = 1; k <= count; ++k) lists.loops.push_back(static_cast<int>(lists.points.size()) - k);
    lists.edgeFlags.insert(lists.edgeFlags.end(), count, 0);
  }
  addTag(lists, TagCode::kBottom);
}

void addSides(IndexedFaces& lists, const Contour2D& contour, int firstPoint) {
  const int count = contour.numVerts();
  const auto isChord = [&](int segment) { return contour->tagAt(segment % count).has(SegmentTag::kApproximatesArc); };
  // The ridge from a corner to the apex counts as smooth only between two chords; where an arc
  // meets a straight segment it stays a real edge. Adding count keeps the index of the previous
  // segment from going negative at corner 0.
  const auto ridgeFlags = [&](int corner) {
    return isChord(corner + count - 1) && isChord(corner) ? static_cast<int>(EdgeFlag::kApprox) : 0;
  };
  for (int k = 0; k < count; ++k) {
    lists.loops.insert(lists.loops.end(), {3, firstPoint + k, firstPoint + (k + 1) % count, kApexIndex});
    lists.edgeFlags.insert(lists.edgeFlags.end(), {0, ridgeFlags(k + 1), ridgeFlags(k)});
    const int sideCode = contour.sideCodeAt(k);
    addTag(lists, sideCode != TagCode::kNone ? sideCode : TagCode::kDefault);
  }
}

}  // namespace

Body buildPyramidBody(const Profile2D& profile, const KxGePoint3d& apex) {
  if (isZeroWithTol(apex.z, gModuleTol.equalPoint())) return gEmptyBody;

  IndexedFaces lists;
  lists.points.push_back(apex);
  for (const Profile2D& region : facetedRegions(profile)) {
    // Taken before the base is added, since that appends the points which the sides refer to.
    int firstPoint = static_cast<int>(lists.points.size());
    addBase(lists, region);
    for (const Contour2D& contour : region) {
      addSides(lists, contour, firstPoint);
      firstPoint += contour.numVerts();
    }
  }
  Body body = buildBodyFromIndexedFaces(std::move(lists));
  // The winding suits an apex on one side of the plane only. On the other side all faces point
  // inwards, which shows as a negative volume.
  if (body.volume() < 0) body.negate();
  body.data().kind = BodyKind::kPyramid;
  return body;
}

Body Body::pyramid(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                   const Vector3d& planeNormal, const Point3d& apex) {
  const ClientPolygon polygon(points, vertexData, count);
  if (!areInRange(polygon, planeNormal, apex)) return gEmptyBody;
  Profile2D profile;
  // The call also fills the profile, so it must precede the area test. With the polygon at
  // elevation 5 and the apex at 12, the pyramid is built from 0 to 7, and the final transform adds
  // the 5 again.
  const KxGeVector3d lift(0, 0, polygonToRegion(polygon, planeNormal, profile));
  if (profile.area() <= gEpsAbsSqrd) return gEmptyBody;

  Body body = buildPyramidBody(profile, KxGeMatrix3d::worldToPlane(toHost(planeNormal)) * toHost(apex) - lift);
  if (body.isNull()) return body;
  return body.transform(KxGeMatrix3d::planeToWorld(toHost(planeNormal)) * KxGeMatrix3d::translation(lift));
}

}  // namespace Tolvar
