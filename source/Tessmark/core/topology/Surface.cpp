/*
 * Builds, copies and transforms surfaces, and gives the normals of the round ones at a point. What
 * these share, an axis and a start direction, sits in RevolutionSurface. A transform therefore has
 * two parts: the derived class scales its own radii, and the base moves the axis. The length of
 * the axis vector matters as well as its direction, because a cone's slope is measured along it.
 */
#include <Tolvar/Surface.h>

#include "Tessmark/core/topology/SurfaceImpl.h"
#include "platform/kxbase/KxGeMatrix3d.h"

namespace Tolvar {
namespace {

// One factor serves every radius, so the radii stay right only under a matrix that scales alike in
// all directions.
double scaleOf(const KxGeMatrix3d& matrix) { return matrix.scale(); }

/// The way from the axis to the point, at right angles to the axis.
KxGeVector3d offsetFromAxis(const Line3d& axis, const Point3d& point) {
  // The dot product below is a distance along the axis only for a unit vector. For the z axis and
  // the point (3, 4, 7), it is 7, and (3, 4, 0) is left.
  const KxGeVector3d along = axis.direction.normalize();
  const KxGeVector3d offset = point - axis.point;
  return offset - along * offset.dotProduct(along);
}

double slopeOf(const Line3d& axis, double radius, double farRadius) {
  const double length = axis.direction.length();
  // An axis of no length gets slope 0 instead of a division by zero. Radii 5 and 2 over a length
  // of 3 give -1.
  return length > 0 ? (farRadius - radius) / length : 0;
}

}  // namespace

Surface* UnspecifiedSurface::copy() const { return new UnspecifiedSurface(*this); }

bool RevolutionSurface::transform(const Transf3d& transform, Transf3d::Type, const Vector3d&) {
  const KxGeMatrix3d& matrix = transform;
  // The point is multiplied as a point and the directions as vectors, so that a shift moves the
  // point alone.
  axis_.point = matrix * KxGePoint3d(axis_.point);
  axis_.direction = matrix * KxGeVector3d(axis_.direction);
  startDir_ = matrix * KxGeVector3d(startDir_);
  return true;
}

CylinderSurface::CylinderSurface(const Line3d& axis, double radius, int approx, Body*)
    : CylinderSurface(axis, axis.direction.perpend(), radius, approx) {}

CylinderSurface::CylinderSurface(const Line3d& axis, const Vector3d& startDir, double radius, int approx, Body*)
    : RevolutionSurface(axis, startDir), radius_(radius), approx_(approx) {}

Surface* CylinderSurface::copy() const { return new CylinderSurface(*this); }

bool CylinderSurface::transform(const Transf3d& transform, Transf3d::Type type, const Vector3d& vector) {
  radius_ *= scaleOf(transform);
  return RevolutionSurface::transform(transform, type, vector);
}

Vector3d CylinderSurface::normal(const Point3d& point) const { return offsetFromAxis(axis(), point).normal(); }

ConeSurface::ConeSurface(const Line3d& axis, double radius, double farRadius, int approx, Body*)
    : RevolutionSurface(axis, axis.direction.perpend()),
      radius_(radius),
      tanAngle_(slopeOf(axis, radius, farRadius)),
      approx_(approx) {}

Surface* ConeSurface::copy() const { return new ConeSurface(*this); }

bool ConeSurface::transform(const Transf3d& transform, Transf3d::Type type, const Vector3d& vector) {
  // The far radius follows from the old radius and the old axis length, so it is read before
  // either changes.
  const double farRadius = coneEndRadius(this) * scaleOf(transform);
  RevolutionSurface::transform(transform, type, vector);
  radius_ *= scaleOf(transform);
  tanAngle_ = slopeOf(axis(), radius_, farRadius);
  return true;
}

Vector3d ConeSurface::normal(const Point3d& point) const {
  const KxGeVector3d radial = offsetFromAxis(axis(), point);
  if (radial.isZeroLength()) return axis().direction;
  // The slope tilts the normal against the axis where the cone widens and along it where it
  // narrows; -1 tilts it by 45 degrees.
  return (radial.normal() - KxGeVector3d(axis().direction).normal() * tanAngle_).normal();
}

// Any axis would do for a sphere. This one runs along z and is as long as the diameter, so radius
// 3 gives (0, 0, 6).
SphereSurface::SphereSurface(const Point3d& center, double radius, int approx, Body*)
    : RevolutionSurface(Line3d(center, Vector3d(0, 0, 2 * radius)), Vector3d(1, 0, 0)),
      radius_(radius),
      approx_(approx) {}

Surface* SphereSurface::copy() const { return new SphereSurface(*this); }

bool SphereSurface::transform(const Transf3d& transform, Transf3d::Type type, const Vector3d& vector) {
  radius_ *= scaleOf(transform);
  return RevolutionSurface::transform(transform, type, vector);
}

Vector3d SphereSurface::normal(const Point3d& point) const { return (point - center()).normalize(); }

TorusSurface::TorusSurface(const Line3d& axis, double majorRadius, double minorRadius, int majorApprox, int minorApprox,
                           Body*)
    : RevolutionSurface(axis, axis.direction.perpend()),
      majorRadius_(majorRadius),
      minorRadius_(minorRadius),
      majorApprox_(majorApprox),
      minorApprox_(minorApprox) {}

Surface* TorusSurface::copy() const { return new TorusSurface(*this); }

bool TorusSurface::transform(const Transf3d& transform, Transf3d::Type type, const Vector3d& vector) {
  majorRadius_ *= scaleOf(transform);
  minorRadius_ *= scaleOf(transform);
  return RevolutionSurface::transform(transform, type, vector);
}

Vector3d TorusSurface::normal(const Point3d& point) const {
  const KxGeVector3d radial = offsetFromAxis(axis(), point);
  if (radial.isZeroLength()) return axis().direction;
  // What is left points from the middle of the tube to the point. With the centre at the origin,
  // axis z and major radius 10, the point (10, 0, 2) gives (0, 0, 1).
  return (KxGeVector3d(point - center()) - radial.normal() * majorRadius_).normal();
}

}  // namespace Tolvar
