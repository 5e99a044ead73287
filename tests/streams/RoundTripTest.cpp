#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <Tolvar/Murolith.h>

#include "support/ByteStream.h"
#include "support/Connectivity.h"
#include "support/Placements.h"
#include "support/Slabs.h"
#include "support/TemporaryFile.h"

namespace Tolvar {
namespace {

Body throughStream(const Body& body) { return support::restored(support::saved(body)); }

Body throughSat(const Body& body) {
  const support::TemporaryFile file;
  body.saveToSat(file.path());
  return Body::restore(file.path());
}

Body without(Body blank, const Body& tool) { return blank - tool; }

/// Expects the body back from both formats, as a solid that loses to the tool what the original loses.
void expectSurvives(const Body& body, const Body& tool) {
  const double volume = body.volume(), remaining = without(body, tool).volume();
  ASSERT_GT(remaining, 0);
  ASSERT_LT(remaining, volume - 1e-3);
  for (const auto& [format, back] : {std::pair("stream", throughStream(body)), std::pair("SAT", throughSat(body))}) {
    SCOPED_TRACE(format);
    EXPECT_TRUE(support::isWellConnected(back));
    EXPECT_TRUE(back.isValid(2));
    EXPECT_NEAR(back.volume(), volume, 1e-7 * volume);
    EXPECT_NEAR(without(back, tool).volume(), remaining, 1e-7 * volume);
  }
}

void expectSurvivesAnywhere(const Body& body) {
  for (const support::Placement& placement : support::placements()) {
    SCOPED_TRACE(placement.name);
    expectSurvives(Body(body).transform(placement.transform),
                   Body::box({0.61, -9, -9}, {0.77, 30, 30}).transform(placement.transform));
  }
}

Body sheet(const std::vector<Point3d>& points) {
  Body body;
  new Face(points.data(), static_cast<int>(points.size()), 0, false, &body, nullptr);
  return body;
}

TEST(RoundTrip, KeepsTheSolidOfEveryFactory) {
  const Line3d axis(Point3d(), Vector3d(0, 0, 3));
  const Vector3d up = Vector3d::kZDir;
  const Point3d ell[] = {{0, 1, 0}, {3, 1, 0}, {3, 2, 0}, {1, 2, 0}, {1, 4, 0}, {0, 4, 0}};
  const Point3d vase[] = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 3, 0}, {0, 3, 0}};
  const Point3d cloud[] = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {2, 2, 2}, {0.5, 0.5, 0.5}};
  const Point3d path[] = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}};
  PolygonVertexData* const straight[6] = {};
  Body base = sheet({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}),
       top = sheet({{0, 0, 2}, {1, 0, 2}, {1, 3, 2}, {0, 3, 2}});
  Body* const sections[] = {&base, &top};

  const std::pair<const char*, Body> solids[] = {
      {"box", Body::box({0, 0, 0}, {2, 3, 4})},
      {"tetrahedron", Body::tetrahedron({0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 4})},
      {"convexHull", Body::convexHull(cloud, 6)},
      {"sphere", Body::sphere({0, 0, 0}, 2, 8)},
      {"cylinder", Body::cylinder(axis, 2, 8)},
      {"torus", Body::torus(axis, 3, 1, 8, 8)},
      {"cone", Body::cone(axis, 2, 0, 7)},
      {"pipe", Body::pipe(axis, up, 2, 1, 7)},
      {"pipeConic", Body::pipeConic(axis, 3, 2, 2, 0.5, 7)},
      {"reducingElbow", Body::reducingElbow({0, 0, 0}, {4, 0, 0}, {0, 4, 0}, 1, 0.5, 12, 6)},
      {"reducer", Body::rectangleToCircleReducer({-2, -1, 0}, {4, 2}, Circle3d({Point3d(0, 0, 3), up}, 1), 8)},
      {"extrusion", Body::extrusion(ell, straight, 6, up, {0.5, 0, 2})},
      {"pyramid", Body::pyramid(ell, straight, 6, up, {0.5, 1.5, 2})},
      {"axisRevolution", Body::axisRevolution(ell, straight, 6, up, Line3d::kXAxis, kTwoPi, 8)},
      {"endpointRevolution", Body::endpointRevolution(vase, straight, 5, up, kTwoPi, 8)},
      {"extrusionAlongPath", Body::extrusionAlongPath(base, Body(), path, straight, 3, false, false, {}, 1, 0,
                                                      MorphingMap::kNull, false, {}, {})},
      {"skin", Body::skin(sections, 2, false, false, nullptr, false, false)},
  };
  for (const auto& [name, solid] : solids) {
    SCOPED_TRACE(name);
    expectSurvivesAnywhere(solid);
  }
}

TEST(RoundTrip, KeepsCavitiesAndLumpsThatTouch) {
  const Body hollow = without(Body::box({0, 0, 0}, {3, 3, 3}), Body::box({1, 1, 1}, {1, 1, 1}));
  expectSurvivesAnywhere(hollow);
  expectSurvivesAnywhere(Body(hollow) + Body::box({3, 3, 0}, {1, 1, 3}));
  expectSurvivesAnywhere(Body(hollow) + Body::box({3, 3, 3}, {1, 1, 1}));
}

TEST(RoundTrip, KeepsEdgesShorterThanTheMergeOfCoincidentVertices) {
  // The two octahedra differ by slivers about 1e-5 wide, whose short edges the kernel keeps.
  Body turned = Body::sphere({0, 1, 0.5}, 1, 3);
  turned.rotate(Line3d(Point3d(0, 1, 0.5), Vector3d(1, 0, 0)), 1e-5);
  const Body both = Body::sphere({0, 1, 0.5}, 1, 3) + turned;
  ASSERT_GT(both.faceCount(), 8);
  // A box turned by 4e-6 rad less a cut ball: where the ball's facet meets the box's foot, the kernel keeps an edge of
  // 1.14e-6 whose ends differ by only 8.1e-7 in each coordinate.
  Body ball = Body::sphere({0.5, 0, 0.5}, 1.5, 10);
  ball.translate({1.1547005383792517e-07, -1.1547005383792517e-07, 1.1547005383792517e-07});
  ball -= Plane(Vector3d(-1, 1, -1) / std::sqrt(3.0), 0.57735026918962584);
  Body box = Body::box({1, 0, 0}, {2, 2, 2});
  box.rotate(Line3d(Point3d(2, 0, 2), Vector3d(0, 1, 0)), 4e-6);
  const Body bitten = box - ball;
  for (const Body* body : {&both, &bitten}) {
    const Body back = throughStream(*body);
    EXPECT_EQ(back.faceCount(), body->faceCount());
    EXPECT_EQ(back.vertexCount(), body->vertexCount());
    EXPECT_TRUE(support::isWellConnected(back));
    EXPECT_NEAR(back.volume(), body->volume(), 1e-12);
  }
}

TEST(RoundTrip, KeepsHolesThatTouch) {
  const support::Outline outline{{0, 0}, {3, 0}, {6, 0}, {6, 6}, {3, 6}, {0, 6}};
  const support::Outline low{{3, 0}, {2, 1}, {3, 3}, {4, 1}}, high{{3, 3}, {2, 5}, {3, 6}, {4, 5}};
  const support::Outline side{{3, 3}, {5, 4}, {5, 3}}, apart{{1, 2}, {1, 3}, {2, 3}};
  const std::pair<const char*, Body> slabs[] = {
      {"the outline", support::slab({outline, low, apart})},
      {"each other", support::slab({outline, side, {{3, 3}, {2, 1}, {2, 2}}, apart})},
      {"across the whole face", support::slab({outline, low, high, side, apart})},
      {"the middle of an edge", without(Body::box({0, 0, 0}, {6, 6, 1}), support::slab({{{3, 0}, {4, 1}, {2, 1}}}))},
  };
  for (const auto& [name, slab] : slabs) {
    SCOPED_TRACE(name);
    expectSurvivesAnywhere(slab);
  }
}

// On a grid, holes line up and touch at their corners, and bridges graze them.
TEST(RoundTrip, KeepsRandomGridsOfHoles) {
  std::mt19937 random(6);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    Body wall = Body::box({0, 0, 0}, {9, 9, 1});
    for (int hole = 0; hole < 14; ++hole) {
      const double x = 1 + random() % 7, y = 1 + random() % 7;
      wall -= Body::box({x, y, 0}, {1, 1, 1});
    }
    expectSurvivesAnywhere(wall);
  }
}

}  // namespace
}  // namespace Tolvar
