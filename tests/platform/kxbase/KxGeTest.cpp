/*
 * Tests the geometry classes on the cases where rounding, sign or a missing direction decides the
 * result: vectors and angles, matrices, planes, bounded lines, arcs, plane fitting and the joining
 * of loops for tessellation. Most tests compare with values that can be worked out by hand. The
 * last one instead follows the joined walks and counts how often they pass each edge and each
 * bridge.
 */
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <utility>

#include "platform/kxbase/GeExInterface.h"
#include "platform/kxbase/KxGeCircArc3d.h"
#include "platform/kxbase/KxGeLine2d.h"
#include "platform/kxbase/KxGeTess.h"

namespace {

using std::numbers::pi;
using Fit = GeExInterface::PlaneFit;

// A turned placement far from the origin. At coordinates near 1e6 neighbouring doubles are about
// 1e-10 apart, so points moved here no longer lie exactly in one plane.
const KxGeMatrix3d kSite = KxGeMatrix3d::translation({1e6, -7e5, 3e5}) * KxGeMatrix3d::rotation(0.7, {1, 2, 3});

TEST(KxGeVector, AZeroVectorHasNoDirection) {
  const KxGeVector3d zero;
  EXPECT_EQ(zero.normal(), KxGeVector3d::kIdentity);
  EXPECT_FALSE(zero.isParallelTo(KxGeVector3d::kXAxis));
  // The dot product with a zero vector is 0, which would pass as perpendicular if the length were
  // not looked at first.
  EXPECT_FALSE(zero.isPerpendicularTo(KxGeVector3d::kXAxis));
  EXPECT_EQ(KxGeVector2d().normal(), KxGeVector2d::kIdentity);
}

TEST(KxGeVector, AnglesStayBelowAFullTurn) {
  EXPECT_DOUBLE_EQ(KxGeVector2d(0, -1).angle(), 1.5 * pi);
  // A full turn less 1e-300 rounds to a full turn, which lies outside the range and has to come
  // back as 0.
  EXPECT_EQ(KxGeVector2d(1, -1e-300).angle(), 0);
  // With a reference axis the angle runs counter-clockwise about it and can exceed pi. Without
  // one, in the line after, the result is the smaller angle.
  EXPECT_DOUBLE_EQ(KxGeVector3d::kXAxis.angleTo({0, -2, 0}, KxGeVector3d::kZAxis), 1.5 * pi);
  EXPECT_DOUBLE_EQ(KxGeVector3d::kXAxis.angleTo({0, -2, 0}), 0.5 * pi);
}

TEST(KxGeMatrix, PlaneToWorldFollowsTheArbitraryAxisRule) {
  EXPECT_TRUE(KxGeMatrix3d::planeToWorld(KxGeVector3d::kZAxis).isEqualTo(KxGeMatrix3d::kIdentity));
  // For the normal Y the first axis is Z x Y = -X and the second is Y x -X = Z, so the plane's y
  // direction maps to Z.
  EXPECT_EQ(KxGeMatrix3d::planeToWorld(KxGeVector3d::kYAxis) * KxGeVector3d::kYAxis, KxGeVector3d::kZAxis);
  EXPECT_EQ(KxGeMatrix3d::planeToWorld(-KxGeVector3d::kZAxis).axis(0), -KxGeVector3d::kXAxis);

  const KxGePlane plane({1, 2, 3}, KxGeVector3d(2, -1, 5));
  // The normal is not of unit length, so a determinant of 1 shows that the axes were normalised.
  EXPECT_NEAR(KxGeMatrix3d::planeToWorld(plane).det(), 1, 1e-14);
  EXPECT_EQ(KxGeMatrix3d::worldToPlane(plane) * plane.evalPoint({4, 5}), KxGePoint3d(4, 5, 0));
}

TEST(KxGeMatrix, InverseUndoesAndReportsASingularMatrix) {
  const KxGeMatrix3d matrix = KxGeMatrix3d::rotation(pi / 2, {0, 0, 1}, {1, 0, 0}) * KxGeMatrix3d::scaling({2, 3, 4});
  // The right factor acts first: scaling gives (2, 3, 4), and a quarter turn about (1, 0, 0) takes
  // that to (-2, 1, 4).
  EXPECT_EQ(matrix * KxGePoint3d(1, 1, 1), KxGePoint3d(-2, 1, 4));
  EXPECT_TRUE((matrix.inverse() * matrix).isEqualTo(KxGeMatrix3d::kIdentity));
  EXPECT_TRUE(matrix.isScaledOrtho());
  EXPECT_FALSE(matrix.isUniScaledOrtho());

  KxGeMatrix3d result;
  // A projection flattens space and has no inverse. Even the tiny tolerance of 1e-300 must not let
  // it through.
  EXPECT_FALSE(KxGeMatrix3d::projection(KxGePlane(), {1, 0, 1}).inverse(result, 1e-300));
}

TEST(KxGePlane, KeepsItsPositiveSideUnderAMirrorAndAShear) {
  KxGeMatrix3d shear;
  // This adds 2x to z, so the ground plane becomes z = 2x. The old normal, moved as a direction,
  // would stay (0, 0, 1) and no longer be perpendicular to the plane.
  shear.entry[2][0] = 2;
  for (const KxGeMatrix3d& matrix : {shear, KxGeMatrix3d::mirroring(KxGePlane({1, 1, 1}, KxGeVector3d(1, 0, 3)))}) {
    const KxGePlane image = KxGePlane().transformBy(matrix);
    EXPECT_TRUE(image.isOn(matrix * KxGePoint3d(3, 4, 0)));
    // A mirror reverses the cross product of the moved axes, so a normal built from them alone
    // would point to the wrong side.
    EXPECT_GT(image.signedDistanceTo(matrix * KxGePoint3d(0, 0, 1)), 0);
  }
}

TEST(KxGeLinearEnt, IntersectionsRespectBounds) {
  const KxGePlane floor({0, 0, 2}, KxGeVector3d::kZAxis);
  KxGePoint3d point;
  // The segment ends at z = 1, below the plane, and the ray in the next check starts above it and
  // goes up. Their endless lines would both hit.
  EXPECT_FALSE(floor.intersectWith(KxGeLineSeg3d({1, 1, 0}, {1, 1, 1}), point));
  EXPECT_FALSE(floor.intersectWith(KxGeRay3d({1, 1, 3}, {0, 0, 1}), point));
  ASSERT_TRUE(floor.intersectWith(KxGeRay3d({1, 1, 0}, {0, 0, 5}), point));
  EXPECT_EQ(point, KxGePoint3d(1, 1, 2));

  KxGeLine3d common;
  ASSERT_TRUE(floor.intersectWith(KxGePlane({3, 0, 0}, KxGeVector3d(1, 0, 1)), common));
  // The second plane is x + z = 3, so at z = 2 the common line has x = 1 and y is free.
  EXPECT_TRUE(common.isOn({1, 7, 2}));
  EXPECT_FALSE(common.intersectWith(KxGeLine3d(), point));

  KxGePoint2d crossing;
  // The endless lines cross at (2, 0), beyond the end of the first segment. In the next check that
  // same point is the end of a segment, and an end counts as a hit.
  EXPECT_FALSE(KxGeLineSeg2d({0, 0}, {1, 0}).intersectWith(KxGeLineSeg2d({2, -1}, {2, 1}), crossing));
  ASSERT_TRUE(KxGeLine2d().intersectWith(KxGeLineSeg2d({2, -1}, {2, 0}), crossing));
  EXPECT_EQ(crossing, KxGePoint2d(2, 0));
}

TEST(KxGeCircArc, AClockwiseArcRunsFromItsStartToItsEnd) {
  const KxGeCircArc2d arc({0, 0}, {2, 0}, -1);
  EXPECT_TRUE(arc.isClockWise());
  // The angles still increase from start to end although the arc runs clockwise, over the top
  // through (1, 1).
  EXPECT_DOUBLE_EQ(arc.endAng() - arc.startAng(), pi);
  EXPECT_EQ(arc.getSamplePoints(3), (KxArray<KxGePoint2d>{{0, 0}, {1, 1}, {2, 0}}));

  const KxGeExtents2d extents = GeExInterface::get().extentsOf(arc);
  EXPECT_EQ(extents.minPoint(), KxGePoint2d(0, 0));
  // The top of the arc is not one of its ends, so a box around the end points alone would have no
  // height.
  EXPECT_EQ(extents.maxPoint(), KxGePoint2d(2, 1));
}

TEST(KxGeCircArc, ACircleStartsOnThePlanesFirstAxis) {
  const KxGeCircArc3d circle({0, 1, 0}, KxGeVector3d::kYAxis, 2);
  EXPECT_EQ(circle.startPoint(), KxGePoint3d(-2, 1, 0));
  // The point lies about 5e-13 before the start. A double can hold a full turn less that much, so
  // the parameter is 0 only because it is snapped to the start.
  EXPECT_EQ(circle.paramOf({-2, 1, -1e-12}), 0);
  // The point lies off the circle and off its plane; only its direction from the centre within the
  // plane counts.
  EXPECT_DOUBLE_EQ(circle.paramOf({0, 5, 9}), pi / 2);
  EXPECT_EQ(circle.tangent({0, 1, 2}).direction(), KxGeVector3d::kXAxis);
}

TEST(GeExInterface, FitsPlanesFarFromTheOrigin) {
  // The outline starts at its inward corner, where it turns the other way than it does as a whole.
  // The normal must follow the whole.
  KxArray<KxGePoint3d> outline{{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  for (KxGePoint3d& point : outline) point.transformBy(kSite);
  KxGePlane plane;
  ASSERT_EQ(GeExInterface::get().fitPlane(outline, plane), Fit::kUnique);
  EXPECT_TRUE(plane.normal().isEqualTo(kSite.axis(2), KxGeTol(1e-8)));

  // A lift of 1e-7 is about a thousand times the rounding at this distance, so it has to count as
  // a real deviation.
  outline[1] += kSite.axis(2) * 1e-7;
  EXPECT_EQ(GeExInterface::get().fitPlane(outline, plane), Fit::kNoPlane);
  EXPECT_EQ(GeExInterface::get().fitPlane(std::span(outline).first(2), plane), Fit::kAmbiguous);
}

TEST(KxGeTess, WalksEachEdgeOnce) {
  using Loops = std::vector<std::vector<KxGePoint2d>>;
  const std::vector<Loops> cases{
      // The hole passes its edge from (-1, -2) twice, around a ring and around a sliver whose tip lies at the origin.
      // The shortest bridge to the sliver's tip runs along the tip's last edge.
      {{{-9, -5}, {5, -5}, {5, 9}, {-9, 9}},
       {{-1, -2}, {-3, -3}, {-5, 0}, {-3, 3}, {-1, 2}, {-4e-7, 1e-6}, {-1, -2}, {0, -3e-6}, {0, 0}, {-4e-7, 1e-6}}},
      // Corners that follow each other at one place, as where a warp of the face has flattened an edge that runs across
      // it: in space that edge is still there. One such run goes round the outline's seam.
      {{{0, 0}, {9, 0}, {9, 0}, {9, 9}, {9, 9}, {9, 9}, {0, 9}, {0, 0}}, {{2, 2}, {2, 5}, {2, 5}, {5, 5}, {5, 2}}},
  };
  for (const Loops& loops : cases) {
    KxGeTess::Contour contour;
    std::vector<KxGePoint2d> points;
    std::vector<std::uint32_t> next;
    for (const auto& loop : loops) {
      for (const KxGePoint2d& point : loop) {
        contour.addVertex(point);
        points.push_back(point);
        // Each entry holds the index of the following vertex. The last one of a loop points past
        // the loop until the loop's size is taken off, which leads it back to the first.
        next.push_back(static_cast<std::uint32_t>(points.size()));
      }
      next.back() -= static_cast<std::uint32_t>(loop.size());
      contour.closeLoop();
    }
    const auto placeOf = [&](std::uint32_t vertex) { return std::pair(points[vertex].x, points[vertex].y); };
    std::map<std::uint32_t, int> edges;
    std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, int> bridges;
    for (const KxGeTess::Walk& walk : contour.joinLoops()) {
      for (std::size_t k = 0; k < walk.size(); ++k) {
        const KxGeTess::Step &step = walk[k], &following = walk[(k + 1) % walk.size()];
        const auto from = placeOf(step.vertex), to = placeOf(following.vertex);
        if (step.isBridge) {
          // Both directions share one key, so a bridge walked out and back sums to 0.
          bridges[std::minmax(from, to)] += from < to ? 1 : -1;  // and back again
          continue;
        }
        ++edges[step.vertex];
        // In space the edges at one place of the plane may lie apart, so they must follow each other.
        if (placeOf(next[step.vertex]) == from) {
          // Matching places is not enough here. The step must lead to the vertex that follows in
          // the loop, not to another one at the same place.
          EXPECT_EQ(following.vertex, next[step.vertex]) << step.vertex;
        }
      }
    }
    // A step that is no bridge stands for the edge that starts at its vertex, so there must be one
    // for every vertex, and the loop below allows no second.
    EXPECT_EQ(edges.size(), points.size());
    for (const auto& [vertex, count] : edges) EXPECT_EQ(count, 1) << vertex;
    EXPECT_FALSE(bridges.empty());
    for (const auto& [ends, count] : bridges) EXPECT_EQ(count, 0);
  }
}

}  // namespace
