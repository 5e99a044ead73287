/*
 * Builds and applies affine transformations, with the host's matrix class doing the arithmetic.
 * The constructors from an origin and axes delegate to one another until the one with three axes
 * hands a coordinate system to the host. The factory functions wrap a host matrix directly, and
 * the operators view this object as a host matrix through `toHost`. The fixed views are
 * compile-time constants, so other static objects can use them during their own initialisation.
 */
#include <Tolvar/Transf3d.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/GeExInterface.h"

namespace Tolvar {

constinit const Transf3d Transf3d::kIdentity(Rows{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
constinit const Transf3d Transf3d::kTopView(Rows{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
constinit const Transf3d Transf3d::kBottomView(Rows{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
// The rows are the view's right, up and towards-the-viewer axes in world coordinates. Here (x, y,
// z) becomes (y, z, x), so the viewer looks along the negative X axis with Z pointing up.
constinit const Transf3d Transf3d::kFrontView(Rows{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}});
constinit const Transf3d Transf3d::kBackView(Rows{{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}});
constinit const Transf3d Transf3d::kLeftView(Rows{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}});
constinit const Transf3d Transf3d::kRightView(Rows{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
// The rows have length 1 and are perpendicular to one another, so the view turns the model without
// scaling it. Rounded differently, they would no longer do so to double precision.
constinit const Transf3d Transf3d::kIsometricView(Rows{{-0.707106781186548, 0.707106781186548, 0},
                                                       {-0.408248290463863, -0.408248290463863, 0.816496580927726},
                                                       {0.577350269189626, 0.577350269189626, 0.577350269189626}});
constinit const Transf3d Transf3d::kDimetricView(Rows{{-0.353553390593274, 0.935414346693486, 0},
                                                      {-0.311804782231162, -0.117851130197758, 0.942809041582064},
                                                      {0.881917103688197, 0.333333333333333, 0.333333333333333}});

constinit bool Transf3d::isError = false;

Transf3d::Transf3d() : Transf3d(Point3d::kNull) {}

Transf3d::Transf3d(const Point3d& origin) : Transf3d(origin, Vector3d::kXDir, Vector3d::kYDir) {}

Transf3d::Transf3d(const Point3d& origin, const Vector3d& x, const Vector3d& y)
    : Transf3d(origin, x, y, Vector3d::kZDir) {}

Transf3d::Transf3d(const Point3d& origin, const Vector3d& x, const Vector3d& y, const Vector3d& z)
    : Transf3d(KxGeMatrix3d().setCoordSystem(origin, x, y, z)) {
  // Tested first, so that threads which only build transformations write nothing that they share.
  if (isError) isError = false;
}

// Starts from the identity only because the axes must be computed before the real value can be
// assigned. The Y axis is z cross x, in this order, to keep the system right-handed: z = (0, 0, 1)
// and x = (1, 0, 0) give y = (0, 1, 0).
Transf3d::Transf3d(const Line3d& zAxis) : Transf3d(kIdentity) {
  const Vector3d z = zAxis.direction.normalize();
  const Vector3d x = z.perpend();
  *this = Transf3d(zAxis.point, x, z * x, z);
}

Transf3d::Transf3d(ProjectionType type, const Point3d& eye, const Point3d& target, const Vector3d& up)
    : Transf3d(kIdentity) {
  // Other projection types leave the identity in place.
  if (type != kParallel) return;
  // Z points from the target back to the eye. The matrix set up from these axes leads from view to
  // world coordinates, so its inverse is taken, and the target ends up at the origin. `up` must
  // not be parallel to z, because the X axis is their cross product.
  const Vector3d z = eye - target;
  *this = KxGeMatrix3d().setCoordSystem(target, up * z, up, z).inverse();
}

Transf3d Transf3d::translation(const Vector3d& offset) { return KxGeMatrix3d::translation(offset); }

Transf3d Transf3d::rotation(const Line3d& axis, double angle) {
  return KxGeMatrix3d::rotation(angle, axis.direction, axis.point);
}

Transf3d Transf3d::scaling(const Point3d& centre, double factor) { return KxGeMatrix3d::scaling(factor, centre); }

Transf3d Transf3d::scaling(const Point3d& centre, const Vector3d& factors) {
  return KxGeMatrix3d::scaling(factors, centre);
}

Transf3d Transf3d::mirroring(const Plane& plane) { return KxGeMatrix3d::mirroring(toHost(plane)); }

Transf3d Transf3d::projectOn(const Plane& plane, const Vector3d& direction) {
  // A null direction asks for the perpendicular projection, along the plane's own normal.
  return KxGeMatrix3d::projection(toHost(plane), direction.isNull() ? plane.normal : direction);
}

Transf3d Transf3d::stretching(const Line3d&) { return kIdentity; }

Transf3d Transf3d::align(const Point3d&, const Point3d&, const Point3d&, const Point3d&, const Point3d&,
                         const Point3d&) {
  return {};
}

Transf3d Transf3d::align(const Point3d&, const Vector3d&, const Vector3d&, const Point3d&, const Vector3d&,
                         const Vector3d&) {
  return {};
}

Transf3d Transf3d::align(const Point3d&, const Vector3d&, const Point3d&, const Vector3d&) { return {}; }

Point3d Transf3d::operator*(const Point3d& point) const { return toHost(*this) * toHost(point); }

Vector3d Transf3d::operator*(const Vector3d& vector) const { return toHost(*this) * toHost(vector); }

Line3d Transf3d::operator*(const Line3d& line) const {
  // The second argument is the image of a point one direction further along the line, not the
  // image of the direction itself.
  return {*this * line.point, *this * (line.point + line.direction)};
}

// The right-hand operand acts first: (a * b) * p equals a * (b * p).
Transf3d Transf3d::operator*(const Transf3d& first) const { return toHost(*this) * toHost(first); }

void Transf3d::getCoordSystem(Point3d& systemOrigin, Vector3d& x, Vector3d& y, Vector3d& z) const {
  toHost(*this).getCoordSystem(systemOrigin, x, y, z);
}

Transf3d Transf3d::invert(bool) const { return toHost(*this).inverse(); }

// Axes need only be perpendicular, so unequal scaling along them still passes here but fails in
// `isEqualScalingOrthogonal`.
bool Transf3d::isOrthogonal() const { return toHost(*this).isScaledOrtho(); }

bool Transf3d::isEqualScalingOrthogonal() const { return toHost(*this).isUniScaledOrtho(); }

bool Transf3d::isIdentity() const { return toHost(*this).isEqualTo(KxGeMatrix3d::kIdentity); }

bool Transf3d::isPerspective() const { return GeExInterface::get().isPerspective(*this); }

// One factor stands for the whole transformation, so the direction in which the length was
// measured plays no part.
void operator*=(double& length, const Transf3d& transform) { length *= toHost(transform).scale(); }

}  // namespace Tolvar
