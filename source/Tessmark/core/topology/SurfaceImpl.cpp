/*
 * Copies the modeler's surfaces and puts surfaces in an order that allows for tolerance. The
 * copies are built anew from the measures, not by copy construction, which is why nothing else of
 * the original comes along. The comparison goes from the type to the axis and then to the
 * measures, and equality is an order of 0.
 */
#include "Tessmark/core/topology/SurfaceImpl.h"

#include "Tessmark/core/topology/PointOrder.h"

namespace Tolvar {
namespace {

constexpr double kDirectionTol = 1e-9;

/// The numbers that tell apart two surfaces of one type about one axis.
struct Measures {
  // A measure that a type lacks stays 0 on both sides and so never decides the order.
  double radius = 0;
  double minorRadius = 0;
  double slope = 0;
};

Measures measuresOf(const Surface& surface) {
  switch (surface.type()) {
    case Surface::kCylinder: return {.radius = static_cast<const CylinderSurface&>(surface).radius()};
    case Surface::kSphere: return {.radius = static_cast<const SphereSurface&>(surface).radius()};
    case Surface::kCone: {
      const auto& cone = static_cast<const ConeSurface&>(surface);
      return {.radius = cone.radius(), .slope = cone.tanAngle()};
    }
    case Surface::kTorus: {
      const auto& torus = static_cast<const TorusSurface&>(surface);
      return {.radius = torus.majorRadius(), .minorRadius = torus.minorRadius()};
    }
    default: return {};
  }
}

// This test permits the casts to RevolutionSurface in compareSurfaces, so the types between these
// two enumerators must all have an axis.
bool hasAxis(const Surface& surface) {
  return surface.type() >= Surface::kCylinder && surface.type() <= Surface::kTorus;
}

}  // namespace

Surface* UnspecifiedSurfaceImpl::copy() const { return new UnspecifiedSurfaceImpl; }

Surface* CylinderSurfaceImpl::copy() const { return new CylinderSurfaceImpl(axis(), startDir(), radius(), approx()); }

// The constructor takes the far radius and works out the slope itself, so the slope is turned back
// into a radius here.
Surface* ConeSurfaceImpl::copy() const { return new ConeSurfaceImpl(axis(), radius(), coneEndRadius(this), approx()); }

Surface* SphereSurfaceImpl::copy() const { return new SphereSurfaceImpl(center(), radius(), approx()); }

Surface* TorusSurfaceImpl::copy() const {
  return new TorusSurfaceImpl(axis(), majorRadius(), minorRadius(), majorApprox(), minorApprox());
}

double coneEndRadius(const ConeSurface* cone) {
  // Radius 5 and slope -1 over an axis of length 3 give 2.
  return cone ? cone->radius() + cone->tanAngle() * cone->axis().direction.length() : 0;
}

// Neither pointer may be null; surfacesEqual sees to that before it calls. Start directions and
// approximation counts are not compared.
int compareSurfaces(const Surface* first, const Surface* second, const KxGeTol& tol) {
  if (first->type() != second->type()) return first->type() < second->type() ? -1 : 1;
  if (!hasAxis(*first)) return 0;

  const Line3d& firstAxis = static_cast<const RevolutionSurface*>(first)->axis();
  const Line3d& secondAxis = static_cast<const RevolutionSurface*>(second)->axis();
  const Measures a = measuresOf(*first), b = measuresOf(*second);
  const double lengthTol = tol.equalPoint();
  // The first difference decides. The axis vectors are compared with their lengths, so (0, 0, 1)
  // and (0, 0, 2) differ although they are parallel.
  for (const int order :
       {comparePointsWithTol(firstAxis.point, secondAxis.point, lengthTol),
        comparePointsWithTol(firstAxis.direction, secondAxis.direction, kDirectionTol),
        compareWithTol(a.radius, b.radius, lengthTol), compareWithTol(a.minorRadius, b.minorRadius, lengthTol),
        compareWithTol(a.slope, b.slope, kDirectionTol)})
    if (order != 0) return order;
  return 0;
}

bool surfacesEqual(const Surface* first, const Surface* second, const KxGeTol& tol) {
  return first == second || (first && second && compareSurfaces(first, second, tol) == 0);
}

}  // namespace Tolvar
