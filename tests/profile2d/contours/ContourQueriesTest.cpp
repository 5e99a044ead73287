/*
 * Checks the read side of contours: conversion between parameters and lengths, angles, areas,
 * containment, self-intersection and intersection with other shapes. A parameter is a segment
 * index plus a fraction, and on a closed contour both parameters and lengths wrap around. Tests
 * run for the light and the cached implementation, and many repeat their checks after moving the
 * shape, so that results cannot depend on position. The few places where the two implementations
 * answer differently are spelled out in the expectations.
 */
#include <limits>
#include <vector>

#include <Tolvar/ArcApproximation.h>

#include "Tessmark/profile2d/contours/ContourParams.h"
#include "platform/kxbase/KxGeExtents2d.h"
#include "platform/kxbase/KxGeLine2d.h"
#include "support/Contours.h"

namespace Tolvar {
namespace {

using namespace support;
using enum Status2D;

class ContourQueries : public testing::TestWithParam<ImplType> {
protected:
  static Contour2D open(std::initializer_list<ContourVertex> vertices) { return openContour(vertices, GetParam()); }
  static Contour2D closed(std::initializer_list<ContourVertex> vertices) { return closedContour(vertices, GetParam()); }
  /// Of length 10, or 8 when opened.
  static Contour2D rectangle() { return closed({{{0, 0}}, {{3, 0}}, {{3, 2}}, {{0, 2}}}); }
  static Contour2D placed(const Contour2D& contour, const KxGeMatrix2d& placement) {
    // A plain copy would be light whatever the source is, so the type under test is passed
    // explicitly.
    Contour2D copy(contour.impl(), GetParam());
    copy.transformBy(placement, gDefaultArcApproximation);
    return copy;
  }
};

INSTANTIATE_TEST_SUITE_P(LightAndCached, ContourQueries, testing::Values(ImplType::kLight, ImplType::kCached));

TEST_P(ContourQueries, ParametersSnapAtTheEndsAndWrapWhenClosed) {
  const struct {
    double param;
    SegmentParam place;
    // Both contours have three segments. Parameter 3 stays at the end of the last one, {2, 1},
    // rather than becoming {0, 0}, and rounding noise around 0 and 3 snaps to the ends. Beyond
    // that only the ring wraps: 3.25 is {0, 0.25} and -0.5 is {2, 0.5}.
    bool needsClosed;
  } cases[] = {{3, {2, 1}, false},      {3 + 0x1p-51, {2, 1}, false}, {-0x1p-51, {0, 0}, false}, {1, {1, 0}, false},
               {3.25, {0, 0.25}, true}, {-0.5, {2, 0.5}, true},       {-3, {0, 0}, true}};
  const Contour2D ring = closed({{{0, 0}}, {{1, 0}}, {{0, 1}}});
  const Contour2D chain = open({{{0, 0}}, {{1, 0}}, {{0, 1}}, {{0, 2}}});
  for (const auto& c : cases) {
    SegmentParam place;
    EXPECT_EQ(splitParam(ring.impl(), c.param, place), kOk);
    EXPECT_EQ(place, c.place) << c.param;
    EXPECT_EQ(splitParam(chain.impl(), c.param, place), c.needsClosed ? kOutOfRange : kOk) << c.param;
  }
  double param = -0.5;
  EXPECT_EQ(ring.normalizeParam(param), kOk);
  EXPECT_EQ(param, 2.5);
  EXPECT_EQ(chain.normalizeParam(param = 3 + 5e-11), kOk);
  EXPECT_EQ(param, 3);
  EXPECT_EQ(chain.normalizeParam(param = 3.001), kOutOfRange);
}

TEST_P(ContourQueries, UnusableNumbersFail) {
  Contour2D contour = rectangle();
  for (double wild :
       {1e300, -1e18, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    // The point starts away from the origin to show that a failed evaluation overwrites it.
    KxGePoint2d point(1, 1);
    double out = 0;
    EXPECT_EQ(contour.evalPoint(wild, point), kOutOfRange);
    EXPECT_THAT(point, IsAt(0, 0));
    EXPECT_EQ(contour.evalPointAtLength(wild, point), kOutOfRange);
    EXPECT_EQ(contour.paramToLength(wild, out), kOutOfRange);
    EXPECT_EQ(contour.insertVertexAtParam(wild, gModuleTol), -1);
    EXPECT_EQ(contour->paramLengthDelta(0, wild), std::numeric_limits<double>::max());
    EXPECT_EQ(contour.normalizeParam(wild), kOutOfRange);
  }
}

TEST_P(ContourQueries, LengthsMapToParametersAndBack) {
  Contour2D contour = closed({{{0, 0}}, {{3, 0}}, {{3, 0}}, {{3, 2}}, {{0, 2}}});
  const auto paramAt = [&](double length, Status2D expected = kOk) {
    double param = -1;
    EXPECT_EQ(contour.lengthToParam(length, param), expected) << length;
    return param;
  };
  EXPECT_EQ(paramAt(3), 2);  // past the point segment
  // The ring is 10 long, so 14 means 4: one unit into the segment of length 2 that starts at
  // parameter 2. Likewise -1 means 9, halfway along the last segment.
  EXPECT_EQ(paramAt(14), 2.5);
  EXPECT_EQ(paramAt(-1), 4.5);
  EXPECT_EQ(paramAt(10), 0);
  double length = 0;
  EXPECT_EQ(contour.paramToLength(-0.5, length), kOk);
  EXPECT_EQ(length, 9);

  contour.setClosed(false);
  EXPECT_EQ(paramAt(8 + 5e-7), 4);
  EXPECT_EQ(paramAt(-5e-7), 0);
  // On failure the output still changes, and differently by type: the cached contour reports its
  // end, the light one 0.
  EXPECT_EQ(paramAt(9, kOutOfRange), GetParam() == ImplType::kCached ? 4 : 0);
  KxGeVector2d tangent;
  EXPECT_EQ(contour.tangentAtLength(4, tangent), kOk);
  EXPECT_THAT(tangent, IsAt(0, 1));
  EXPECT_EQ(contour.tangentAtLength(9, tangent), kOutOfRange);
}

TEST_P(ContourQueries, DifferencesTakeTheShorterWayRound) {
  Contour2D contour = rectangle();
  const double cases[][3] = {{1, 3, 2}, {3, 1, -2}, {1, 9, 2}, {9, 1, -2}, {1, 11, 0}};
  // The size is that of the shorter way, but the sign follows the order of the two values: 1 to 9
  // gives 2, although the shorter way runs backwards. Lengths 1 and 11 are the same place on this
  // contour.
  for (const auto& c : cases) EXPECT_EQ(contour->lengthDelta(c[0], c[1]), c[2]) << c[0] << ' ' << c[1];
  // Parameters 0.5 and 3.5 lie at lengths 1.5 and 9. The direct way is 7.5, so the way over the
  // start, 2.5, wins.
  EXPECT_EQ(contour->paramLengthDelta(0.5, 3.5), 2.5);
  EXPECT_TRUE(contour.paramsWithin(0, 4, 0.001));
  EXPECT_TRUE(contour.lengthsWithin(0.1, 9.9, 0.3));
  EXPECT_FALSE(contour.lengthsWithin(0.1, 9.9, 0.1));
  contour.setClosed(false);
  EXPECT_EQ(contour->lengthDelta(1, 11), 10);
  EXPECT_FALSE(contour.paramsWithin(0, 4, 0.001));
}

TEST_P(ContourQueries, SingleVertexAndEmptyContourStillAnswer) {
  const Contour2D lone = open({{{3, 1}}});
  KxGePoint2d point;
  KxGeExtents2d box;
  EXPECT_EQ(lone.evalPoint(0.5, point), kOutOfRange);
  EXPECT_EQ(lone.evalPointAtLength(0, point), kOk);
  EXPECT_THAT(point, IsAt(3, 1));
  EXPECT_TRUE(lone.isOn({3, 1}, nullptr, gModuleTol));
  lone.addExtents(box);
  // getExtents replaces what the box held, so the empty contour wipes out the point added just
  // before.
  open({}).getExtents(box);
  EXPECT_FALSE(box.isValidExtents());
  lone.getExtents(box);
  EXPECT_THAT(box.maxPoint(), IsAt(3, 1));

  std::vector<Intersection2D> records;
  // The lone vertex lies halfway up the right side, which is segment 1, hence parameter 1.5.
  ASSERT_EQ(lone.intersectWith(rectangle(), records), 1);
  EXPECT_EQ(records[0].kind, IntersectionKind::kContact);
  EXPECT_EQ(records[0].param2, 1.5);
  // With nothing to be closest to, the query point itself is handed back along with -1.
  EXPECT_EQ(open({})->closestParam({7, 7}, &point), -1);
  EXPECT_THAT(point, IsAt(7, 7));
  EXPECT_EQ(open({}).evalPoint(0, point), kEmptyContour);
}

TEST_P(ContourQueries, TinyContourFarAwayKeepsTheSignOfItsArea) {
  // The contour is open, yet the expected area is that of the closed square, 1e-3 * 1e-3 = 1e-6,
  // with the sign giving the direction.
  Contour2D tiny = placed(open({{{0, 0}}, {{1e-3, 0}}, {{1e-3, 1e-3}}, {{0, 1e-3}}}), planarPlacements().back());
  EXPECT_NEAR(tiny.area(), 1e-6, 1e-12);
  tiny.reverse();
  EXPECT_NEAR(tiny.area(), -1e-6, 1e-12);
}

TEST_P(ContourQueries, AnglesAndConvexity) {
  Contour2D contour = rectangle();
  double angle = 0;
  contour.insertVertexAtParam(0.5, gModuleTol);
  EXPECT_TRUE(contour.isConvex());
  contour.getVertexAngle(0, angle);
  EXPECT_DOUBLE_EQ(angle, kHalfPi);
  contour.reverse();
  EXPECT_FALSE(contour.isConvex());  // going straight on is a left turn
  // Reversal keeps vertex 0 in place, so the extra vertex on the bottom side has moved from index
  // 1 to index 4.
  contour.removeVertexAt(4);
  EXPECT_TRUE(contour.isConvex());
  // Angles are measured on the left of the direction of travel. The same corner is a quarter turn
  // when counterclockwise and three quarters when clockwise.
  contour.getVertexAngle(0, angle);
  EXPECT_DOUBLE_EQ(angle, 3 * kHalfPi);
  contour.setClosed(false);
  contour.getVertexAngle(3, angle);
  EXPECT_EQ(angle, 0);
  // Two arcs can bound a convex shape, and the light type says so. The cached type needs at least
  // three segments.
  EXPECT_EQ(closed({{{0, 0}, 0.5}, {{1, 0}, 0.5}}).isConvex(), GetParam() == ImplType::kLight);
}

TEST_P(ContourQueries, ContainmentIsRightAtTheHeightOfVerticesAndExtremes) {
  // A square with a half disc added on top and one taken out on the right, and a three-quarter disc.
  const Contour2D block = closed({{{-2, -2}}, {{2, -2}}, {{2, -1}, -1}, {{2, 1}}, {{2, 2}, 1}, {{-2, 2}}});
  // A bulge is the tangent of a quarter of the sweep, so tan(3 pi / 8) turns 3 pi / 2
  // counterclockwise, from (0, 2) round to (2, 0).
  const Contour2D sector = closed({{{0, 0}}, {{0, 2}, std::tan(3 * kPi / 8)}, {{2, 0}}});
  const auto inBlock = [](KxGePoint2d p) {
    return ((std::abs(p.x) < 2 && std::abs(p.y) < 2) || p.distanceTo({0, 2}) < 2) && p.distanceTo({2, 0}) > 1;
  };
  const auto inSector = [](KxGePoint2d p) { return p.distanceTo({0, 0}) < 2 && (p.x < 0 || p.y < 0); };
  const auto check = [](const Contour2D& drawn, auto isInside, const KxGeMatrix2d& placement) {
    const Contour2D contour = placed(drawn, placement);
    // The grid covers -5 to 5 in steps of 0.5, which puts many points level with vertices and arc
    // extremes. The lifts move them just above or below that height, both within the tolerance and
    // beyond it.
    for (int cell = 0; cell < 21 * 21; ++cell) {
      for (const double lift : {0.0, 5e-7, -5e-7, 1.5e-6, -1.5e-6}) {
        const KxGePoint2d point(cell % 21 * 0.5 - 5, std::floor(cell / 21.0) * 0.5 - 5 + lift);
        KxGePoint2d closest;
        // The distance is taken from the drawn contour, not from the placed one. Near the boundary
        // the plain formulas do not apply: there a point has to count as contained and be reported
        // as on the boundary.
        drawn->closestParam(point, &closest);
        const bool isNear = closest.isEqualTo(point, gModuleTol);
        bool onBoundary = false;
        ASSERT_EQ(contour.contains(placement * point, &onBoundary, gModuleTol), isNear || isInside(point)) << cell;
        ASSERT_EQ(onBoundary, isNear) << cell;
      }
    }
  };
  std::vector<KxGeMatrix2d> placements = planarPlacements();
  // This placement swaps the axes, which mirrors the shape and reverses its direction, a case in
  // which inside must not become outside.
  placements.push_back(KxGeMatrix2d().setCoordSystem({1e6, 1e6}, {0, 1}, {1, 0}));
  for (const KxGeMatrix2d& placement : placements) {
    check(block, inBlock, placement);
    check(sector, inSector, placement);
  }

  const Contour2D corner = open({{{0, 0}}, {{1, 1}}});
  // The chain starts on a corner of the rectangle, so it is inside only when touching the boundary
  // is allowed. An open contour contains nothing, not even its own first vertex.
  EXPECT_TRUE(corner.isInside(rectangle(), true));
  EXPECT_FALSE(corner.isInside(rectangle(), false));
  EXPECT_FALSE(corner.contains({0, 0}, nullptr, gModuleTol));
}

TEST_P(ContourQueries, InteriorPointFallsBackToASegmentsInnerSide) {
  Contour2D ell = closed({{{0, 0}}, {{2, 0}}, {{2, 1}}, {{1, 1}}, {{1, 2}}, {{0, 2}}});
  KxGePoint2d point;
  EXPECT_EQ(ell->findInteriorPoint(point, gModuleTol), kOk);
  // The rectangle below simply gets its centre, but for the L the centre (1, 1) is a corner on the
  // boundary. The point is then taken 2e-6 from the middle of the first segment, on the inner
  // side: left when counterclockwise, right once reversed.
  EXPECT_THAT(point, IsAt(1, 2e-6));
  ell.reverse();
  EXPECT_EQ(ell->findInteriorPoint(point, gModuleTol), kOk);
  EXPECT_THAT(point, IsAt(2e-6, 1));
  EXPECT_EQ(rectangle()->findInteriorPoint(point, gModuleTol), kOk);
  EXPECT_THAT(point, IsAt(1.5, 1));
  EXPECT_EQ(closed({{{0, 0}}, {{1, 0}}})->findInteriorPoint(point, gModuleTol), kNoInteriorPoint);
  EXPECT_EQ(open({{{0, 0}}, {{1, 0}}})->findInteriorPoint(point, gModuleTol), kOpenContour);
}

TEST_P(ContourQueries, TellsTouchingFromCrossing) {
  // Running back over an earlier segment counts as crossing, as in the spike. A doubled vertex
  // alone counts as no meeting.
  enum Meets { kNever, kTouches, kCrosses };
  const double q = kQuarterBulge;
  const struct {
    const char* name;
    Contour2D contour;
    Meets meets;
  } cases[] = {
      {"circle", closed({{{1, 0}, 1}, {{-1, 0}, 1}}), kNever},
      {"rounded, with a doubled vertex", closed({{{0, 0}}, {{2, 0}}, {{2, 0}, 1}, {{2, 2}}, {{0, 2}, 1}}), kNever},
      {"bow tie", closed({{{0, 0}}, {{2, 2}}, {{2, 0}}, {{0, 2}}}), kCrosses},
      {"eight through a vertex", closed({{{0, 0}}, {{1, 1}}, {{2, 2}}, {{2, 0}}, {{1, 1}}, {{0, 2}}}), kCrosses},
      {"pinched", closed({{{0, 0}}, {{1, 1}}, {{2, 0}}, {{2, 2}}, {{1, 1}}, {{0, 2}}}), kTouches},
      {"vertex on a side", closed({{{0, 0}}, {{4, 0}}, {{4, 2}}, {{2, 0}}, {{0, 2}}}), kTouches},
      {"vertex through a side", closed({{{0, 0}}, {{4, 0}}, {{4, 2}}, {{2, 0}}, {{0, -2}}}), kCrosses},
      {"spike", closed({{{0, 0}}, {{4, 0}}, {{3, 0}}, {{0, 2}}}), kCrosses},
      {"arc run back", open({{{1, 0}, q}, {{0, 1}, -q}, {{1, 0}}, {{3, 0}}}), kCrosses},
      {"arc grazing a side", closed({{{0, 0}}, {{4, 0}}, {{3, 1}, -1}, {{1, 1}}}), kTouches},
      {"arcs meeting on a side", closed({{{0, 0}}, {{4, 0}}, {{3, 1}, -q}, {{2, 0}, -q}, {{1, 1}}}), kTouches},
      {"arcs inflecting through a side", closed({{{0, 0}}, {{4, 0}}, {{3, 1}, -q}, {{2, 0}, q}, {{1, -1}}}), kCrosses},
      {"vertex inside an arc's chord", closed({{{2, 0}, 1}, {{-2, 0}}, {{-1, -1}}, {{0, 2}}, {{1, 1}}}), kTouches},
      {"vertex through an arc", closed({{{2, 0}, 1}, {{-2, 0}}, {{-1, 1}}, {{0, 2}}, {{3, 3}}}), kCrosses},
      {"free end on a side", open({{{0, 2}}, {{0, 0}}, {{4, 0}}, {{4, 2}}, {{2, 0}}}), kTouches},
  };
  for (const auto& c : cases) {
    for (const KxGeMatrix2d& placement : planarPlacements()) {
      Contour2D contour = placed(c.contour, placement);
      // The answer may not depend on direction, so each case is tested as placed and then
      // reversed.
      for (int direction = 0; direction < 2; ++direction, contour.reverse()) {
        // The flag selects what counts: false reports touching as well, true only crossing.
        EXPECT_EQ(contour.isSelfIntersecting(gModuleTol, false), c.meets != kNever) << c.name;
        EXPECT_EQ(contour.isSelfIntersecting(gModuleTol, true), c.meets == kCrosses) << c.name;
      }
    }
  }
}

TEST_P(ContourQueries, IntersectionsCarryContourParameters) {
  const Contour2D contour = rectangle();
  const Contour2D other = placed(contour, KxGeMatrix2d::translation({1.5, 1}));
  const auto isRecord = [](double param1, double param2, IntersectionKind kind) {
    return testing::FieldsAre(testing::_, testing::DoubleNear(param1, 1e-12), testing::DoubleNear(param2, 1e-12), kind);
  };
  // The calls append to the same list, and each returns only the number it added, so six records
  // are compared at the end.
  std::vector<Intersection2D> records;
  EXPECT_EQ(contour.intersectWith(other, records), 2);
  EXPECT_EQ(contour.intersectWithSeg(Segment2D({1.5, 0}, {1.5, 4}, 0.0), records, gModuleTol), 2);
  // A line's parameter counts in units of its direction vector. With (2, 0), the right side at x =
  // 3 is met at 1.5.
  EXPECT_EQ(contour.intersectWithCurve(KxGeLine2d({0, 1}, KxGeVector2d(2, 0)), records, gModuleTol), 2);
  using enum IntersectionKind;
  EXPECT_THAT(records, testing::ElementsAre(isRecord(1.5, 0.5, kTouch), isRecord(2.5, 3.5, kTouch),
                                            isRecord(0.5, 0, kTouch), isRecord(2.5, 0.5, kCrossing),
                                            isRecord(1.5, 1.5, kCrossing), isRecord(3.5, 0, kCrossing)));

  // The line passes through the rectangle at x = 0 and x = 3, and nearest refers to the chain's
  // own start or end.
  const Contour2D across = open({{{-1, 1}}, {{4, 1}}});
  Intersection2D nearest;
  ASSERT_TRUE(across.nearestIntersectionToStart(contour, nearest));
  EXPECT_THAT(nearest.point, IsAt(0, 1));
  ASSERT_TRUE(across.nearestIntersectionToEnd(contour, nearest));
  EXPECT_THAT(nearest.point, IsAt(3, 1));
  EXPECT_FALSE(across.nearestIntersectionToEnd(open({}), nearest));
}

}  // namespace
}  // namespace Tolvar
