/*
 * Answers point, interference and slice queries on a body and cuts it by a plane, working through
 * its ACIS twin. The queries pass the twin on as it stands; the section calls detach it, cut it
 * and rebuild the body from what is left.
 */
#include <Tolvar/Body.h>
#include <Tolvar/Settings.h>

#include "Tessmark/ACIS/TMAcisSection.h"
#include "Tessmark/ACIS/TMAcisSlice.h"
#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {
namespace {

/// Takes the twin away from the body's record. Other bodies may share that, and must not see it cut.
AcisBody takeTwin(const Body& body) {
  // Copied out before the reset, which may release what the pointer refers to.
  const AcisBody twin = *acisTwinOf(body);
  body.data().twin.reset();
  return twin;
}

}  // namespace

BodyInterferenceType Body::interfere(const Body& other) const {
  return interfereBodies(acisTwinOf(*this), acisTwinOf(other));
}

PointInBodyLocation Body::contains(const Point3d& point) const { return locatePointInBody(point, acisTwinOf(*this)); }

PointInBodyLocation Body::contains(const Point3d& point, Entity*& entity) const {
  // A Body pointer cannot bind to the Entity reference, so a local receives the hit; entity
  // becomes null if none is set.
  Body* hit = nullptr;
  const PointInBodyLocation location = locatePointInBody(point, acisTwinOf(*this), &hit);
  entity = hit;
  return location;
}

bool Body::slice(const Plane& plane, std::vector<Point3d>& points, std::vector<int>& loops) const {
  return sliceBodyByPlane(acisTwinOf(*this), plane, points, loops);
}

void Body::section(const Plane& plane, bool keepInput) {
  AcisBody twin = takeTwin(*this);
  sectionBodyByPlane(&twin, plane, keepInput);
  acisToBody(&twin, *this);
}

void Body::section(const Plane& plane, const Point3d& nearPoint, bool keepInput) {
  AcisBody twin = takeTwin(*this);
  sectionBodyByPlaneNearPoint(&twin, plane, nearPoint, keepInput);
  acisToBody(&twin, *this);
}

Body Body::operator-(const Plane& plane) const {
  // section changes its body in place, so it is applied to a copy.
  Body result = copy();
  result.section(plane, keepInputBodiesWhenBooleanOperationsFail());
  return result;
}

}  // namespace Tolvar
