/*
 * Projects a client's polygon into a 2D contour with one vertex per side, which carries the bulge
 * of the side that starts there. A side without a record, or whose circle yields no bulge, becomes
 * straight.
 */
#include "Tessmark/construct/PolygonProfile.h"

#include "Tessmark/core/geometry/HostViews.h"

namespace Tolvar {
namespace {

double bulgeOf(const ClientPolygon& polygon, std::size_t side, const Vector3d& planeNormal) {
  const PolygonVertexData* const record = polygon.record(side);
  if (!record) return 0;
  if (record->type == PolygonVertexData::kArcByBulge) return record->bulge;
  if (record->type != PolygonVertexData::kArcOnCircle || !record->circle.isValid()) return 0;
  double bulge = 0;
  if (!circleToBulge(polygon.start(side), polygon.end(side), record->circle, bulge)) return 0;
  // That bulge is seen from the circle's normal, and the profile from the plane's.
  return record->circle.normal % planeNormal < 0 ? -bulge : bulge;
}

}  // namespace

double polygonToProfile(const ClientPolygon& polygon, const Vector3d& planeNormal, Profile2D& profile) {
  const KxGeMatrix3d toPlane = KxGeMatrix3d::worldToPlane(toHost(planeNormal));
  profile.clear();
  Contour2D& contour = *profile.appendEmpty();
  for (std::size_t side = 0; side < polygon.size(); ++side) {
    contour.appendVertex((toPlane * toHost(polygon.start(side))).convert2d(), bulgeOf(polygon, side, planeNormal));
  }
  // The contour drops z, so the height of the first corner stands for all of them.
  return polygon.size() == 0 ? 0 : (toPlane * toHost(polygon.start(0))).z;
}

double polygonToRegion(const ClientPolygon& polygon, const Vector3d& planeNormal, Profile2D& profile) {
  const double elevation = polygonToProfile(polygon, planeNormal, profile);
  // The contour exists even for an empty polygon. Making it counter-clockwise can turn the order,
  // so its positions need not match the client's side numbers.
  profile[0].setClosed(true);
  profile[0].setCounterClockwise(true);
  return elevation;
}

}  // namespace Tolvar
