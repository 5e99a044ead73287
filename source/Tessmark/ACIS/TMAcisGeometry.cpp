/*
 * Converts planes and matrices into kernel values, moves kernel bodies, and answers box queries
 * about them. The plane test looks only at the bounding box, so it is a quick filter that may say
 * yes for a plane that misses the body.
 */
#include "Tessmark/ACIS/TMAcisGeometry.h"

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/QueryApi.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisGeometry.cpp"};

// Gives the box of a flat body some thickness, so that a plane lying in one of its sides is met
// despite rounding.
constexpr double kPlaneTestMargin = 10 * gEpsAbs;

}  // namespace

SPAtransf toSpaTransf(const KxGeMatrix3d& matrix) {
  return {toSpa(matrix.axis(0)), toSpa(matrix.axis(1)), toSpa(matrix.axis(2)), toSpa(matrix.origin())};
}

void planeToAcis(const Plane& plane, SPAposition& position, SPAunit_vector& direction) {
  position = toSpa(plane.project(Point3d::kNull));
  direction = toSpa(plane.normal);
}

void transformAcisBody(AcisBody* twin, const Transf3d& transform) {
  if (isAcisBodyEmpty(twin)) return;
  if (kLog.check(api_transform_entity(twin->body(), toSpaTransf(toHost(transform))), "api_transform_entity", 127) &&
      kLog.check(api_change_body_trans(twin->body()), "api_change_body_trans", 131)) {
    // Results cached in the record describe the body in its old place, so they are reset once both
    // kernel calls have succeeded.
    twin->record().resetCache(false);
  }
}

Interval3d acisBoundingBox(const AcisBody* handle, double margin) {
  SPAposition lower, upper;
  if (isAcisBodyEmpty(handle) ||
      !kLog.check(api_get_entity_box(handle->body(), lower, upper), "api_get_entity_box", 54)) {
    return Interval3d::kNull;
  }
  Interval3d box(fromSpa<Point3d>(lower), fromSpa<Point3d>(upper));
  box.enlarge(margin);
  return box;
}

bool acisBodyIntersectsPlane(const AcisBody* handle, const Plane& plane) {
  const Interval3d box = acisBoundingBox(handle, kPlaneTestMargin);
  // A null box stands for an empty handle or a failed query, and either one counts as no
  // intersection.
  return !box.isNull() && box.intersectsPlane(plane);
}

}  // namespace Tolvar
