/*
 * Sweeps a profile along a path to an end profile. A plain straight path is handled here, by
 * joining the corners of the two sections directly with facets. If that does not apply or yields
 * nothing, the profile is handed over as an ACIS body, swept there and converted back. Failure on
 * that route gives the empty body.
 */
#include <algorithm>
#include <memory>

#include <Tolvar/Body.h>

#include "Tessmark/ACIS/TMAcisExtrusion.h"
#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/construct/Polygons.h"

namespace Tolvar {
namespace {

/// Nothing unless the body is one face of one loop.
std::vector<KxGePoint3d> cornersOfSimpleSection(const Body& section) {
  std::vector<KxGePoint3d> corners;
  if (section.faceCount() == 1 && section.faceList() && !section.faceList()->data().hasHoles()) {
    collectFaceLoopPoints(*section.faceList(), corners);
  }
  return corners;
}

/// Joins two sections whose corners lie this far apart in pairs. Empty for any others.
Body extrusionAlongStraightPath(const Body& profile, const Body& endProfile, double squaredLength) {
  std::vector<KxGePoint3d> start = cornersOfSimpleSection(profile), end = cornersOfSimpleSection(endProfile);
  const auto areApart = [squaredLength](const KxGePoint3d& a, const KxGePoint3d& b) {
    return isEqualWithTol(squaredLength, (b - a).lengthSqrd(), gEpsNor);
  };
  // The four-iterator form also fails on differing corner counts. For a path of length 3, each
  // pair of corners must be 9 apart when squared.
  if (start.empty() || !std::equal(start.begin(), start.end(), end.begin(), end.end(), areApart)) return {};

  // The sections, not the path, say where the solid lies. Its bottom must face away from its top.
  const double rise = polygonNormal(start).normal(kKxExact).dotProduct(end.front() - start.front());
  // The end section starts in the plane of the first, so there is no height to enclose.
  if (isZeroWithTol(rise, gEpsAbs)) return {};
  // The first section faces the second. Reversing both lists alike turns them over and still keeps
  // corner i opposite corner i.
  if (rise > 0) {
    std::reverse(start.begin(), start.end());
    std::reverse(end.begin(), end.end());
  }

  Body body;
  const std::vector<Vertex*> bottom = createVertices(body, start), top = createVertices(body, end);
  addPolygon(body, bottom, Winding::kAsListed);
  for (std::size_t i = 0; i < bottom.size(); ++i) {
    constexpr std::uint32_t kApprox = EdgeFlag::kApprox;
    const std::size_t j = (i + 1) % bottom.size();
    // Passes the bottom edge from j to i, against the bottom face, and the top edge from i to j,
    // against the reversed top face, so that neighbouring faces agree on what is outside.
    addFacet(body, {{bottom[j], kApprox}, {bottom[i], kApprox}, {top[i], kApprox}, {top[j], kApprox}});
  }
  addPolygon(body, top, Winding::kReversed);
  // Two regular polygons count as faceted circles, which makes the solid between them a cylinder.
  const auto isCircle = [](const Body& section) { return section.data().kind == BodyKind::kRegularPolygon; };
  return finish(body, isCircle(profile) && isCircle(endProfile) ? BodyKind::kCylinder : BodyKind::kGeneral);
}

}  // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): the exported signature takes its vectors by value
Body Body::extrusionAlongPath(const Body& profile, const Body& endProfile, const Point3d path[],
                              PolygonVertexData* const pathData[], int count, bool closed, bool, const Point3d&,
                              double scale, double twist, const MorphingMap&, bool, std::vector<int>,
                              std::vector<int>) {
  const ClientPolygon polyline(path, pathData, count);
  if (polyline.size() < 2 || !isInRange(polyline) || profile.isNull()) return gEmptyBody;

  // Vertex records may bend the path, so even two points count as straight only without them.
  const bool isStraight = count == 2 && !polyline.hasRecords() && !closed;
  if (isStraight && isEqualWithTol(scale, 1, gEpsNor) && isZeroWithTol(twist, gEpsNor)) {
    const Body body = extrusionAlongStraightPath(profile, endProfile, path[0].distSqrd(path[1]));
    // An empty result is no error here: it means that the sections do not pair up, and the general
    // route is tried.
    if (!body.isNull()) return body;
  }
  // Owns the swept body, so that it is released on every way out, after the conversion has read
  // it.
  const std::unique_ptr<AcisBody, BodyData::ReleaseCache> swept(
      extrudeAlongPath(acisTwinOf(profile), path, pathData, count, closed));
  Body body;
  return swept && acisToBody(swept.get(), body) ? body : gEmptyBody;
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace Tolvar
