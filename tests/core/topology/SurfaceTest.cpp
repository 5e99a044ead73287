/*
 * Checks the normals of analytic surfaces after copying and motion, the shape of a cone after
 * scaling, the order of surfaces, and the normals that vertices take from a face's surface. The
 * tests share one constant axis, whose length of 2 is also the cones' height. A surface is copied
 * or built afresh before it is moved, so no test depends on what another did.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/PointOrder.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "support/Placements.h"

namespace Tolvar {
namespace {

const Line3d kAxis(Point3d(0, 0, 0), Vector3d(0, 0, 2));

TEST(Surface, NormalsFollowCopiesAndMotions) {
  const CylinderSurfaceImpl cylinder(kAxis, 1, 8);
  const ConeSurfaceImpl cone(kAxis, 1, 2, 8);
  const SphereSurfaceImpl sphere({1, 2, 3}, 2, 8);
  const TorusSurfaceImpl torus(kAxis, 5, 1, 8, 8);
  const struct {
    const Surface& surface;
    Point3d point;
    Vector3d normal;
  } cases[] = {
      {cylinder, {0, 1, 7}, {0, 1, 0}}, {cone, {1.5, 0, 1}, {2, 0, -1}}, {sphere, {1, 2, 5}, {0, 0, 1}},
      {torus, {6, 0, 0}, {1, 0, 0}},    {torus, {0, 5, -1}, {0, 0, -1}},
  };
  for (const support::Placement& placement : support::placements()) {
    const Transf3d motion = placement.transform * Transf3d::scaling({1, 1, 1}, 3.0);
    // The motion works in place, so each case moves a copy and leaves the original for the next
    // placement. The expected normal needs normalizing because the motion scales by 3.
    for (const auto& c : cases) {
      const std::unique_ptr<Surface> moved(c.surface.copy());
      EXPECT_TRUE(moved->transform(motion, Transf3d::kGeneral, Vector3d::kNull));
      EXPECT_TRUE(moved->normal(motion * c.point).isEqual((motion * c.normal).normalize(), 1e-18))
          << placement.name << ", type " << c.surface.type();
    }
  }
  // On the axis no radial direction exists, and the normal falls back to the axis direction.
  EXPECT_TRUE(cone.normal({0, 0, 1}).isEqual(kAxis.direction));
  EXPECT_TRUE(torus.normal({0, 0, 3}).isEqual(kAxis.direction));
}

TEST(Surface, ScalingAConeKeepsItsSlope) {
  ConeSurface cone(kAxis, 1, 2, 8);
  cone.transform(Transf3d::scaling({0, 0, 0}, 2.0), Transf3d::kGeneral, Vector3d::kNull);
  EXPECT_DOUBLE_EQ(cone.radius(), 2);
  // The slope is (2 - 1) / 2 = 0.5 before and (4 - 2) / 4 = 0.5 after, since the height doubles
  // with the radii.
  EXPECT_DOUBLE_EQ(cone.tanAngle(), 0.5);
  EXPECT_DOUBLE_EQ(coneEndRadius(&cone), 4);
}

TEST(Surface, OrderGoesByTypeThenAxisThenRadii) {
  const KxGeTol tol(1e-3);
  const auto order = [&](const Surface& a, const Surface& b) {
    // Swapping the operands must flip the sign, or sorting by this order would be inconsistent.
    EXPECT_EQ(compareSurfaces(&a, &b, tol), -compareSurfaces(&b, &a, tol));
    return compareSurfaces(&a, &b, tol);
  };
  const CylinderSurface cylinder(kAxis, 9, 8);
  EXPECT_EQ(order(cylinder, ConeSurface(kAxis, 1, 2, 8)), -1);
  // A shift of 5e-4 is within the tolerance of 1e-3, and the differing last argument, 16 against
  // 8, does not count.
  EXPECT_EQ(order(cylinder, CylinderSurface(Line3d({5e-4, 0, 0}, kAxis.direction), 9, 16)), 0);
  EXPECT_EQ(order(cylinder, CylinderSurface(kAxis, 9.002, 8)), -1);
  // The tiny tilt decides before the radii are reached: 9 against 1 alone would give 1.
  EXPECT_EQ(order(cylinder, CylinderSurface(Line3d(kAxis.point, Vector3d(0, 1e-8, 2)), 1, 8)), -1);
  // The slopes differ by 1e-8 here and by 1e-10 in the next line, so the limit for slopes lies
  // between these, far below the length tolerance.
  EXPECT_EQ(order(ConeSurface(kAxis, 1, 2, 8), ConeSurface(kAxis, 1, 2 + 2e-8, 8)), -1);
  EXPECT_EQ(order(ConeSurface(kAxis, 1, 2, 8), ConeSurface(kAxis, 1, 2 + 2e-10, 8)), 0);
  EXPECT_EQ(order(TorusSurface(kAxis, 5, 2, 8, 8), TorusSurface(kAxis, 5, 1, 8, 8)), 1);
  EXPECT_EQ(order(UnspecifiedSurface(), UnspecifiedSurface()), 0);
  EXPECT_TRUE(surfacesEqual(nullptr, nullptr, tol));
  EXPECT_FALSE(surfacesEqual(&cylinder, nullptr, tol));
  // The x values differ by 0.05, less than 0.1, so they tie and y decides.
  EXPECT_TRUE(pointLessWithTol(0.1, Point3d(0.05, 0, 0), Point3d(0, 1, 0)));
}

TEST(Surface, VertexNormalsComeFromTheSurfaceAndTurnWithTheBody) {
  Body body;
  body.addSurface(new SphereSurfaceImpl({0, 0, 0}, 1, 4));
  Face* const face = createFace(&body, body.surfaceList());
  for (const Point3d corner : {Point3d(1, 0, 0), Point3d(0, 1, 0), Point3d(0, 0, 1)})
    createEdgeInLoop(face, 0, createVertex(&body, corner));
  Vertex& vertex = *body.vertexList();
  EXPECT_EQ(vertex.findOrAddSurfaceNormal(face->surface())->next, nullptr);
  EXPECT_TRUE(vertex.normalOnFace(*face).isEqual({1, 0, 0}));

  body.rotate(kAxis, kHalfPi);
  EXPECT_TRUE(vertex.normalOnFace(*face).isEqual({0, 1, 0}));
  face->setSurface(nullptr);
  // Without a surface the normal comes from the corners, now at (0, 1, 0), (-1, 0, 0) and (0, 0,
  // 1), whose plane is -x + y + z = 1.
  EXPECT_TRUE(vertex.normalOnFace(*face).isEqual(Vector3d(-1, 1, 1).normalize()));
}

}  // namespace
}  // namespace Tolvar
