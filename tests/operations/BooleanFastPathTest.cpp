/*
 * Checks the Boolean shortcut for stacked or bored boxes and cylinders against the general
 * Boolean. The helpers build upright solids about the z axis, then turn, shear, negate or open
 * them to make operands that fit the shortcut or just miss it. A null body from the shortcut means
 * that it declined. One table fixes the exact topology of accepted pairs, a second lists pairs
 * that must be declined, and a seeded random run compares both routes in many placements. The last
 * test gives it a body whose topology is corrupt.
 */
#include "Tessmark/operations/BooleanFastPath.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "Tessmark/ACIS/TMAcisBoolean.h"
#include "Tessmark/core/topology/Traversal.h"
#include "support/Connectivity.h"
#include "support/Placements.h"
#include "support/TriangleMeasures.h"

namespace Tolvar {
namespace {

using enum BoolOperType;

/// Centred on the z axis.
Body block(double width, double depth, double bottom, double top) {
  // The second argument holds the extents, not the opposite corner, hence top - bottom.
  return Body::box({-width / 2, -depth / 2, bottom}, {width, depth, top - bottom});
}

// The axis runs from bottom to top, and bottom may be the higher: column(2, 3, 1) points downwards
// from z = 3 to z = 1.
Body column(double radius, double bottom, double top, int sides = 8, double x = 0, double y = 0) {
  return Body::cylinder(Line3d(Point3d(x, y, bottom), Point3d(x, y, top)), radius, sides);
}

Body turned(Body body, double angle) { return body.rotate(Line3d::kZAxis, angle); }
Body negated(Body body) { return body.negate(); }

Body sheared(Body body) {
  Transf3d shear;
  // Shifts x by half of z, so the plane z = 0 stays put; the axis of a column from 0 to 8 ends at
  // x = 4, outside a radius of 3.
  shear(0, 2) = 0.5;
  return body.transform(shear);
}

Body withoutASide(Body body) {
  for (Face& face : faces(body))
    if (std::abs(normalOf(face).z) < 0.5) {
      // The loop must end here, since it would otherwise step on from a deleted face.
      body.deleteFace(&face);
      break;
    }
  return body;
}

// An approximate edge that does not run along z lowers the count, so a stray flag on a cap spoils
// the expected figure. Edges are counted once for each face beside them: an 8-sided column gives
// 16.
int approxEdgesAlongZ(const Body& body) {
  int count = 0;
  for (const Edge& edge : edges(body))
    if (edge.isApprox()) count += std::abs(edge.vector().z) > 0.5 ? 1 : -1;
  return count;
}

/// Returns what the fast path gave.
Body expectAgreement(const Body& blank, const Body& tool, BoolOperType type) {
  const Body fast = boolOperFastPath(blank, tool, type);
  // A declined pair passes without a check, so callers must make sure themselves that the fast
  // path took it.
  if (fast.isNull()) return fast;
  // The general Boolean works on copies, which leaves the caller's operands whole for further use.
  Body left = blank.copy(), right = tool.copy();
  const Body general = acisBoolean(left, right, type, false);
  const support::TriangleMeasures found(fast), expected(general);
  EXPECT_TRUE(found.isClosed());
  EXPECT_NEAR(found.volume, expected.volume, 1e-6);
  EXPECT_NEAR(found.area, expected.area, 1e-6);
  EXPECT_EQ(fast.faceCount(), general.faceCount());
  EXPECT_TRUE(support::isWellConnected(fast));
  EXPECT_TRUE(fast.isValid(2));
  return fast;
}

TEST(BooleanFastPath, BuildsEachOfItsCases) {
  const Body stepped = boolOperFastPath(column(3, 0, 1), column(2, 1, 2), kUnion);
  const struct {
    const char* name;
    Body blank, tool;
    BoolOperType type;
    BodyKind kind;
    // Stacking 8 sides under 12 gives 10 + 14 - 1 = 23 faces, 16 + 24 = 40 vertices and 2 * (8 +
    // 12) = 40 approximate edges. Equal cylinders merge to 10 faces, yet the vertices of both
    // operands still count: 16 + 16 = 32.
    int faces, vertices, approxEdges;
  } cases[] = {
      {"equal boxes", block(4, 2, 0, 1), block(4, 2, 1, 3), kUnion, BodyKind::kBox, 6, 16, 0},
      {"box on a larger one", block(4, 2, 0, 1), block(2, 1, 1, 3), kUnion, BodyKind::kGluedBoxes, 11, 16, 0},
      {"box under a larger one", block(2, 1, 0, 1), block(4, 2, 1, 3), kUnion, BodyKind::kGluedBoxes, 11, 16, 0},
      {"equal cylinders", column(2, 0, 1), column(2, 3, 1), kUnion, BodyKind::kCylinder, 10, 32, 16},
      {"stepped", column(3, 0, 1), column(1, 1, 2, 12, 1), kUnion, BodyKind::kGluedCylinders, 23, 40, 40},
      {"a further step", stepped, column(1, 2, 3), kUnion, BodyKind::kGluedCylinders, 28, 48, 48},
      {"bore", column(3, 0, 2), column(1, 2, 0, 12, 1), kSubtraction, BodyKind::kPipe, 22, 40, 40},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const Body result = expectAgreement(test.blank, test.tool, test.type);
    EXPECT_EQ(result.data().kind, test.kind);
    EXPECT_EQ(result.faceCount(), test.faces);
    EXPECT_EQ(result.vertexCount(), test.vertices);
    EXPECT_EQ(approxEdgesAlongZ(result), test.approxEdges);
    EXPECT_EQ(result.surfaceCount(), 0);
  }
}

TEST(BooleanFastPath, DeclinesWhatItWouldGetWrong) {
  const Body stepped = boolOperFastPath(column(3, 0, 1), column(2, 1, 2), kUnion);
  const double towardsASide = kPi / 8;
  // Turned to the middle of a side, where an octagon of radius 3 reaches only 3 * cos(pi / 8),
  // about 2.77. The small column extends to 2.95: inside the circle, but outside the polygon.
  const Body nearTheRim = turned(column(0.1, 1, 2, 8, 2.85), towardsASide);
  const struct {
    const char* name;
    Body blank, tool;
    BoolOperType type;
  } cases[] = {
      {"box under its quarter-turned copy", block(4, 2, 0, 1), block(2, 4, 1, 2), kUnion},
      {"smaller box that overhangs", block(8, 2, 0, 1), block(1, 4, 1, 2), kUnion},
      {"sheared box", block(4, 2, -1, 0), sheared(block(4, 2, 0, 1)), kUnion},
      {"negated box", block(4, 2, 0, 1), negated(block(2, 1, 0, 1)), kUnion},
      {"open box", withoutASide(block(4, 2, 0, 1)), block(4, 2, 1, 2), kUnion},
      {"box less a box", block(4, 2, 0, 1), block(4, 2, 1, 2), kSubtraction},
      {"cylinders off axis", column(2, 0, 1), column(2, 1, 2, 8, 0.5), kUnion},
      {"cylinders out of phase", column(2, 0, 1), turned(column(2, 1, 2), 0.1), kUnion},
      {"cylinders of other counts", column(2, 0, 1), column(2, 1, 2, 12), kUnion},
      {"cap within the circle only", column(3, 0, 1), nearTheRim, kUnion},
      {"stepped body as the tool", column(1, 2, 3), stepped, kUnion},
      {"equal step", stepped, column(2, 2, 3), kUnion},
      {"bore within the circle only", column(3, 1, 2), nearTheRim, kSubtraction},
      {"bore that leaves by the side", column(3, 0, 8), sheared(column(1, 0, 8)), kSubtraction},
      {"bore of the same radius", column(3, 0, 1), column(3, 0, 1), kSubtraction},
      {"intersection", column(3, 0, 1), column(1, 0, 1), kIntersection},
  };
  for (const auto& test : cases) EXPECT_TRUE(boolOperFastPath(test.blank, test.tool, test.type).isNull()) << test.name;
}

TEST(BooleanFastPath, AgreesWithTheGeneralBooleanOnRandomStacks) {
  std::mt19937 random(11);
  // The generator's sequence is fixed by the standard, and a plain remainder keeps the picks the
  // same with every library, which a standard distribution would not.
  const auto pick = [&](int count) { return static_cast<int>(random() % count); };
  const auto solid = [&](bool round, int bottom) {
    // The integer division makes shift 1 for one pick in four and 0 otherwise; only round solids
    // use it, to move off the axis by 0.5.
    const int size = 1 + pick(3), shape = pick(2), shift = pick(4) / 3;
    return turned(round ? column(size, bottom, bottom + 1, 8 + 4 * shape, 0.5 * shift)
                        : block(size * (1 + shape), size, bottom, bottom + 1),
                  pick(5) * kPi / 4);
  };
  int taken = 0;
  for (int round = 0; round < 400; ++round) {
    // Rounds cycle through a bore, a stack of boxes and a stack of cylinders.
    const BoolOperType type = round % 3 ? kUnion : kSubtraction;
    const bool isRound = round % 3 != 1;
    // For a union the tool starts at z = 1, on top of the blank; for a subtraction it spans the
    // same height as the blank.
    const Body blank = solid(isRound, 0), tool = solid(isRound, type == kUnion ? 1 : 0);
    for (const auto& placement : support::placements()) {
      SCOPED_TRACE(testing::Message() << round << ", " << placement.name);
      const Transf3d& place = placement.transform;
      taken += !expectAgreement(blank.copy().transform(place), tool.copy().transform(place), type).isNull();
    }
  }
  // Keeps the test from passing by declining everything. It counts pairs of round and placement,
  // not rounds.
  EXPECT_GT(taken, 200);
}

TEST(BooleanFastPath, ThrowsOnAVertexOutsideTheList) {
  const Body blank = block(4, 2, 0, 1);
  Edge& edge = *blank.faceList()->edgeLoop();
  Vertex stranger(edge.point());
  // Every edge that starts at this corner gets the same substitute, so the edges still agree with
  // each other and only the blank's vertex list lacks it. The operands are otherwise a smaller box
  // on a larger one, which the fast path accepts.
  for (Edge& other : edges(blank))
    if (other.point().isEqual(stranger.point())) other.setVertex(&stranger);
  EXPECT_THROW(boolOperFastPath(blank, block(2, 1, 1, 2), kUnion), std::out_of_range);
}

}  // namespace
}  // namespace Tolvar
