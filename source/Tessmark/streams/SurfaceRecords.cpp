/*
 * Converts surfaces to their stream records and back. `toSurfaceInternal` finds the kind by trying
 * casts, `toSurface` by visiting the variant. A surface that no cast fits is stored as undefined
 * and comes back as an unspecified one.
 */
#include "Tessmark/streams/SurfaceRecords.h"

#include "Tessmark/core/topology/SurfaceImpl.h"

namespace Zembrant2 {
namespace {

using namespace Tolvar;

// `std::visit` needs an overload for each kind in the variant, so a new kind does not compile
// until it has one here.
struct SurfaceMaker {
  using Result = std::unique_ptr<Surface>;

  Result operator()(const UndefinedSurfaceInternal&) const { return std::make_unique<UnspecifiedSurfaceImpl>(); }

  Result operator()(const CylinderSurfaceInternal& cylinder) const {
    return std::make_unique<CylinderSurfaceImpl>(cylinder.frame.axis, cylinder.frame.reference, cylinder.radius,
                                                 cylinder.approx);
  }

  Result operator()(const ConeSurfaceInternal& cone) const {
    // The record holds a slope, but the constructor takes a second radius: radius 1, slope 0.5 and
    // an axis 4 long give 1 + 0.5 * 4 = 3.
    const double farRadius = cone.radius + cone.slope * cone.frame.axis.direction.length();
    return std::make_unique<ConeSurfaceImpl>(cone.frame.axis, cone.radius, farRadius, cone.approx);
  }

  Result operator()(const SphereSurfaceInternal& sphere) const {
    return std::make_unique<SphereSurfaceImpl>(sphere.frame.axis.point, sphere.radius, sphere.approx);
  }

  Result operator()(const TorusSurfaceInternal& torus) const {
    return std::make_unique<TorusSurfaceImpl>(torus.frame.axis, torus.majorRadius, torus.minorRadius, torus.firstCount,
                                              torus.secondCount);
  }
};

}  // namespace

SurfaceInternal toSurfaceInternal(const Surface& surface) {
  if (const auto* cylinder = dynamic_cast<const CylinderSurface*>(&surface)) {
    return CylinderSurfaceInternal{{cylinder->axis(), cylinder->startDir()}, cylinder->radius(), cylinder->approx()};
  }
  if (const auto* cone = dynamic_cast<const ConeSurface*>(&surface)) {
    // The fields left out keep the record's defaults: reference (1, 0, 0) and `secondCount` 2.
    return ConeSurfaceInternal{{cone->axis()}, cone->radius(), cone->tanAngle(), cone->approx()};
  }
  if (const auto* sphere = dynamic_cast<const SphereSurface*>(&surface)) {
    // The Z direction only fills the axis field; `SurfaceMaker` takes nothing but the point from a
    // sphere's frame.
    return SphereSurfaceInternal{
        {Line3d(sphere->center(), Vector3d::kZDir)}, sphere->radius(), sphere->approx(), sphere->approx()};
  }
  if (const auto* torus = dynamic_cast<const TorusSurface*>(&surface)) {
    return TorusSurfaceInternal{
        {torus->axis()}, torus->majorRadius(), torus->minorRadius(), torus->majorApprox(), torus->minorApprox()};
  }
  return UndefinedSurfaceInternal{};
}

std::unique_ptr<Surface> toSurface(const SurfaceInternal& record) { return std::visit(SurfaceMaker(), record); }

}  // namespace Zembrant2
