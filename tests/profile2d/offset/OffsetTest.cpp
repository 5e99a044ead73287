/*
 * Checks offsetting of single segments, raw contours, whole profiles and one chosen segment of a
 * contour or profile. The shapes are small enough for their resulting areas to be worked out by
 * hand, and a negative area marks a hole or a clockwise contour. A positive distance moves a
 * segment to its left, so it shrinks a counter-clockwise contour and grows a clockwise one. Many
 * calls pass the same object as source and target, so the input must survive until the result is
 * written. Random profiles are checked point by point against the distance to their boundary.
 */
#include <gmock/gmock.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"
#include "Tessmark/profile2d/offset/ContourOffset.h"
#include "Tessmark/profile2d/offset/SegmentOffset.h"
#include "Tessmark/profile2d/offset/SingleSegmentOffset.h"
#include "support/LatticeProfiles.h"

namespace Tolvar {
namespace {

using namespace support::profiles;
using enum OffsetJoin;
using Areas = std::vector<double>;

// Order is free, but the number of areas has to match as well, so an empty list demands an empty
// profile rather than contours of area zero.
auto areAbout(const Areas& areas, double tolerance = 1e-7) {
  return testing::UnorderedPointwise(testing::DoubleNear(tolerance), areas);
}

Contour2D square() { return box(0, 0, 10, 10); }

/// Of radius 5, above the x axis; the arc is segment 1.
Contour2D halfDisc() {
  Contour2D contour = polygon({{-5, 0}, {5, 0}});
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Being positive
  // it turns counter-clockwise from (5, 0) over the top to (-5, 0), which keeps the material on
  // the left.
  contour.setBulgeAt(1, 1);
  return contour;
}

/// The corner that a circle of radius 5 leaves of its square: a right angle and two cusps.
Contour2D spandrel() { return support::closedContour({{{0, 0}}, {{5, 0}, -support::kQuarterBulge}, {{0, 5}}}); }

/// The area of the part of a circle that lies above a line `height` over its centre.
double capArea(double radius, double height) {
  // Sector minus triangle. A negative height puts the line below the centre and turns the
  // subtraction into an addition, so the same formula gives more than half the disc; a height of 0
  // gives exactly half.
  return radius * radius * std::acos(height / radius) - height * std::sqrt(radius * radius - height * height);
}

/// Two squares of side 10, joined by a neck 2 wide and 4 long.
Contour2D dumbbell() {
  return polygon(
      {{0, 0}, {10, 0}, {10, 4}, {14, 4}, {14, 0}, {24, 0}, {24, 10}, {14, 10}, {14, 6}, {10, 6}, {10, 10}, {0, 10}});
}

TEST(SegmentOffset, MovesAndLengthensSegments) {
  const BulgeSeg2D quarter({5, 0}, {0, 5}, std::tan(kPi / 8), {7, 1});
  BulgeSeg2D out = quarter;
  // The arc runs counter-clockwise about the origin, so its left is the inside and -1 widens the
  // radius from 5 to 6. Centre and tag have to come through unchanged.
  EXPECT_EQ(offsetSegment(out, -1, out), Status2D::kOk);
  EXPECT_TRUE(out.pointAt(0) == KxGePoint2d(6, 0) && out.center() == KxGePoint2d::kOrigin &&
              out.tag() == quarter.tag());
  // Moving by the full radius of 5 shrinks the arc to its centre. What is left in out has no
  // direction, so it can be neither offset again nor extended.
  offsetSegment(quarter, 5, out);
  EXPECT_EQ(offsetSegment(out, 1, out), Status2D::kWrongSegmentKind);
  EXPECT_FALSE(extendSegmentEnd(out, out, 1));

  // The result is the added piece alone, not the lengthened arc. It starts at (0, 5), and of the
  // length 100 asked for only a half circle is given, which passes (-5, 0) and ends at (0, -5).
  EXPECT_TRUE(extendSegmentEnd(quarter, out, 100));
  EXPECT_TRUE(out.pointAt(0.5) == KxGePoint2d(-5, 0) && out.endPt() == KxGePoint2d(0, -5));
  // A length of 5 * pi / 2 is a quarter turn of radius 5, so the piece before the start runs from
  // (0, -5) up to (5, 0).
  EXPECT_TRUE(extendSegmentStart(quarter, out, 5 * kHalfPi));
  EXPECT_TRUE(out.startPt() == KxGePoint2d(0, -5) && out.center() == KxGePoint2d::kOrigin &&
              out.tag() == quarter.tag());

  Contour2D lengthened;
  // Each side gets a length of 10 made of 2 pieces: 2 + 1 + 2 segments, and 10 + 1 + 10 = 21 long.
  extendSegmentToContour(BulgeSeg2D({0, 0}, {1, 0}, 0.0), lengthened.impl(), 2, 10, ExtendedSide::kBoth);
  EXPECT_TRUE(lengthened.numSegs() == 5 && lengthened.length() == 21);
  // Far more is asked for than the three quarters of the circle that remain. The extension stops
  // just short of the arc's own end, so the length comes within 0.01 of the full circle and the
  // contour does not cross itself.
  extendSegmentToContour(quarter, lengthened.impl(), 1, 1000, ExtendedSide::kBeforeStart);
  EXPECT_NEAR(lengthened.length(), 5 * kTwoPi, 0.01);
  EXPECT_FALSE(lengthened.isSelfIntersecting(gModuleTol, false));
}

TEST(ContourOffset, LeavesTheLoopsOfInnerCorners) {
  Contour2D contour = square();
  EXPECT_EQ(offsetContour(contour.impl(), 1, contour.impl(), kRound, gModuleTol), Status2D::kOk);
  EXPECT_EQ(contour.numSegs(), 8);
  // The moved sides keep their length of 10 and overshoot each other. At the lower right, (9, 1),
  // (10, 1), (9, 0) form a clockwise triangle of area 0.5 that counts against the inner square of
  // 64. The four joins also explain the 8 segments.
  EXPECT_NEAR(contour.area(), 64 - 4 * 0.5, 1e-9);

  const Areas distances{-1, 0, -2, -3};
  EXPECT_EQ(offsetContourVariable(square().impl(), distances, contour.impl(), gModuleTol), Status2D::kOk);
  // Opposite sides move outwards by 1 + 2 and by 0 + 3, so both dimensions grow from 10 to 13.
  EXPECT_NEAR(contour.area(), 13 * 13, 1e-9);
  // The same four distances cannot be applied to the half disc. The failure also has to clear the
  // target, which still holds the 13 by 13 square.
  EXPECT_EQ(offsetContourVariable(halfDisc().impl(), distances, contour.impl(), gModuleTol), Status2D::kFailed);
  EXPECT_TRUE(contour.isEmpty());
  EXPECT_EQ(offsetContour(polyline({{0, 0}, {1, 0}}).impl(), 1, contour.impl(), kRound, gModuleTol),
            Status2D::kOpenContour);
  EXPECT_EQ(offsetContour(polygon({{0, 0}, {0, 0}}).impl(), 1, contour.impl(), kRound, gModuleTol), Status2D::kEmpty);
}

TEST(ProfileOffset, HasTheAreasKnownFromFormulas) {
  const Profile2D frame = profileOf({square(), reversed(box(3, 3, 7, 7))});
  const Profile2D ring = profileOf({circle({0, 0}, 5), reversed(circle({0, 0}, 2, 3))});
  // What round joins about the two corners of the neck leave of the strip between them and the shrunk square.
  const double nose = 4 - 2 * (std::sqrt(3.0) / 2 + kPi / 3);
  // The joins differ only in the corners: the square grown by 1 is 100 + 40 plus four corners of
  // 0.5 (straight), 1 (miter) or pi / 4 (round). A curved miter prolongs the arc itself, so the
  // half disc becomes a cap of radius 6 cut at -1. At a cusp a round join is a half disc, hence
  // 1.25 * pi for the spandrel's quarter and two halves. The frame's wall is 3 thick and vanishes
  // at 2, and its hole of side 4 closes at -3. The neck, 2 wide, parts at 1.
  const struct {
    const char* name;
    Profile2D profile;
    double distance;
    OffsetJoin join;
    Areas areas;
  } cases[] = {
      {"square", Profile2D(square()), -1, kStraight, {142}},
      {"square", Profile2D(square()), -1, kMiter, {144}},
      {"square", Profile2D(square()), -1, kCurvedMiter, {144}},
      {"square", Profile2D(square()), -1, kRound, {140 + kPi}},
      {"square", Profile2D(square()), 1, kRound, {64}},
      {"square", Profile2D(square()), 2.5, kMiter, {25}},
      {"square", Profile2D(square()), 5, kMiter, {}},
      {"square", Profile2D(square()), 6, kMiter, {}},
      {"square", Profile2D(square()), 60, kStraight, {}},
      {"square", Profile2D(square()), 1e-7, kRound, {100}},
      {"circle", Profile2D(circle({0, 0}, 5)), 5, kRound, {}},
      {"circle", Profile2D(circle({0, 0}, 5)), 6, kRound, {}},
      {"circle", Profile2D(circle({0, 0}, 5, 3)), 60, kMiter, {}},
      {"half disc", Profile2D(halfDisc()), -1, kStraight, {18 * kPi + 11}},
      {"half disc", Profile2D(halfDisc()), -1, kMiter, {18 * kPi + 12}},
      {"half disc", Profile2D(halfDisc()), -1, kCurvedMiter, {capArea(6, -1)}},
      {"half disc", Profile2D(halfDisc()), -1, kRound, {18.5 * kPi + 10}},
      {"half disc", Profile2D(halfDisc()), 1, kCurvedMiter, {capArea(4, 1)}},
      {"half disc", Profile2D(halfDisc()), 3, kMiter, {}},
      {"spandrel", Profile2D(spandrel()), -1, kRound, {25 - 4 * kPi + 10 + 1.25 * kPi}},
      {"frame", frame, 1, kMiter, {64, -36}},
      {"frame", frame, 1, kRound, {64, -32 - kPi}},
      {"frame", frame, 2, kMiter, {}},
      {"frame", frame, -1, kStraight, {142, -4}},
      {"frame", frame, -3, kMiter, {256}},
      {"ring", ring, 1, kMiter, {16 * kPi, -9 * kPi}},
      {"ring", ring, 2, kMiter, {}},
      {"ring", ring, -3, kRound, {64 * kPi}},
      {"neck", Profile2D(dumbbell()), 0.5, kMiter, {2 * 81 + 5}},
      {"neck", Profile2D(dumbbell()), 1, kMiter, {64, 64}},
      {"neck", Profile2D(dumbbell()), 2, kMiter, {36, 36}},
      {"neck", Profile2D(dumbbell()), 2, kRound, {36 + nose, 36 + nose}},
      {"two that grow together", profileOf({square(), box(11, 0, 21, 10)}), -1, kMiter, {23 * 12}},
  };
  for (const auto& test : cases) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      SCOPED_TRACE(testing::Message() << test.name << " by " << test.distance << ", join " << int(test.join));
      // Reversing the contours swaps left and right, so the same shape must result from the
      // opposite distance. Both runs write into their own source.
      Profile2D profile = moved(test.profile, motion), clockwise = reversed(profile);
      EXPECT_FALSE(isFailure(profile.offset(test.distance, profile, test.join, gModuleTol)));
      EXPECT_THAT(areasOf(profile), areAbout(test.areas));
      EXPECT_FALSE(isFailure(clockwise.offset(-test.distance, clockwise, test.join, gModuleTol)));
      // The second result is still clockwise and is turned back first, since its areas carry the
      // opposite signs.
      EXPECT_THAT(areasOf(reversed(clockwise)), areAbout(test.areas));
    }
  }
}

TEST(ProfileOffset, OfOneContourMayReplaceItsProfile) {
  Profile2D profile = profileOf({square(), square()});
  // The source contour lives inside the target, so it must not be destroyed before it has been
  // read. One contour of 8 by 8 replaces both squares.
  offsetContourToProfile(profile[1], 1, profile, kMiter, gModuleTol);
  ASSERT_THAT(areasOf(profile), areAbout({64}));
  EXPECT_EQ(profile[0].numSegs(), 4);
  // An open contour is refused and, as the next line shows, the target keeps its former content.
  EXPECT_EQ(offsetContourToProfile(polyline({{0, 0}, {1, 0}}), 1, profile, kMiter, gModuleTol), Status2D::kOpenContour);
  EXPECT_THAT(areasOf(profile), areAbout({64}));

  // Opposite sides move inwards by 2 + 4 and by 1 + 3, which leaves 4 by 6. With distances of 20
  // and more the sides pass each other and nothing is left.
  offsetContourToProfileVariable(square(), Areas{1, 2, 3, 4}, profile, gModuleTol);
  EXPECT_THAT(areasOf(profile), areAbout({4 * 6}));
  offsetContourToProfileVariable(square(), Areas{20, 21, 22, 23}, profile, gModuleTol);
  EXPECT_TRUE(profile.isEmpty());
}

TEST(ProfileOffset, CopesWithCornersThatHardlyTurn) {
  // The corners turn by 1.2 and 0.18 degrees, so neighbouring offset sides are almost parallel
  // where they have to be intersected.
  for (const int sides : {300, 2000}) {
    Profile2D shrunk;
    ASSERT_FALSE(isFailure(Profile2D(regularPolygon({0, 0}, 500, sides)).offset(1, shrunk, kMiter, gModuleTol)));
    // A mitered offset of a regular polygon is again regular, with its apothem shorter by the
    // distance. The area is near 782,000, so the comparison allows 1e-2 instead of the default.
    const double apothem = 500 * std::cos(kPi / sides) - 1;
    EXPECT_THAT(areasOf(shrunk), areAbout({sides * apothem * apothem * std::tan(kPi / sides)}, 1e-2));
  }
}

TEST(ProfileOffset, WithRoundJoinsHoldsThePointsAtTheDistance) {
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    LatticeContours random(seed);
    // The difference has holes, necks and cusps.
    Profile2D source(random.next());
    for (int type : {0, 2}) booleanProfiles(type, source, Profile2D(random.next()), source);
    // A draw of 0 gives -1.5 and one of 12 gives 1.5, so profiles are both grown and shrunk.
    const double distance = (random.below(13) - 6) / 4.0;
    Profile2D result;
    ASSERT_FALSE(isFailure(source.offset(distance, result, kRound, gModuleTol))) << seed;
    for (int probe = 0; probe < 50; ++probe) {
      const KxGePoint2d point{random.between(-2, 9), random.between(-2, 9)};
      // Starting from the largest value lets an empty source end up infinitely far outside once
      // the sign is turned below.
      double depth = kMaxReal;
      for (const Contour2D& contour : source) {
        KxGePoint2d closest;
        contour->closestParam(point, &closest);
        depth = std::min(depth, point.distanceTo(closest));
      }
      if (!source.contains(point)) depth = -depth;
      // Depth is negative outside the source, so one comparison serves both signs: a point 1
      // outside has depth -1 and belongs to the result for a distance of -1.5, but not for -0.5.
      ASSERT_EQ(result.contains(point), depth > distance) << seed;
    }
  }
}

TEST(SingleSegmentOffset, TrimsTheNeighboursOfAClosedContour) {
  const Contour2D trapezium = polygon({{0, 0}, {10, 0}, {7, 3}, {3, 3}});
  const Contour2D chamfered = polygon({{0, 0}, {10, 0}, {10, 9}, {9, 10}, {0, 10}});
  // The neighbours are prolonged or cut to meet the moved segment. The chamfered top, lowered to
  // 8, passes below its short neighbour, which drops out. The trapezium's legs meet at (5, 5)
  // before the top reaches 7, so a triangle of 25 remains. An arc moved onto its centre leaves two
  // radii beside the other three arcs, and a half circle shrunk to radius 4 meets no neighbour, so
  // two connecting segments join them.
  const struct {
    const char* name;
    Contour2D contour;
    int index;
    double distance, area;
    int segments;
  } cases[] = {
      {"outwards", square(), 0, -2, 120, 4},
      {"inwards", square(), 3, 2, 80, 4},
      {"not at all", square(), 3, 0, 100, 4},
      {"of a triangle", polygon({{0, 0}, {4, 0}, {0, 4}}), 0, 2, 2, 3},
      {"past a short neighbour", chamfered, 3, 2, 80, 4},
      {"past where the neighbours meet", trapezium, 2, -4, 25, 3},
      {"chord inwards", halfDisc(), 0, 1, capArea(5, 1), 2},
      {"chord outwards", halfDisc(), 0, -1, capArea(5, -1), 2},
      {"arc outwards", halfDisc(), 1, -1, 18 * kPi, 2},
      {"arc to its centre", circle({0, 0}, 5, 4), 3, 5, 25 * kPi * 3 / 4, 5},
      {"arc that no neighbour meets", circle({0, 0}, 5), 0, 1, (25 + 16) * kHalfPi, 4},
  };
  for (const auto& test : cases) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      Contour2D contour = moved(Profile2D(test.contour), motion)[0];
      EXPECT_EQ(offsetContourSegment(contour, contour, test.index, test.distance), Status2D::kOk) << test.name;
      EXPECT_NEAR(contour.area(), test.area, 1e-6) << test.name;
      EXPECT_TRUE(contour.isClosed() && contour.numSegs() == test.segments) << test.name;
    }
  }
  Contour2D out = square();
  // A square has the indices 0 to 3, so 4 is the first one refused.
  EXPECT_EQ(offsetContourSegment(square(), out, 4, 1), Status2D::kInvalidIndex);
  EXPECT_EQ(offsetContourSegment(polygon({{0, 0}, {0, 0}, {1, 1}}), out, 0, 1), Status2D::kWrongSegmentKind);
  // The bottom side would pass the top one at 10, which leaves no contour, and the square held in
  // out must be cleared.
  EXPECT_EQ(offsetContourSegment(square(), out, 0, 11), Status2D::kFailed);
  EXPECT_TRUE(out.isEmpty());
}

TEST(SingleSegmentOffset, EndsAnOpenContourWhereTheMovedSegmentEnds) {
  using Points = std::vector<KxGePoint2d>;
  const Contour2D steps = polyline({{0, 0}, {4, 0}, {4, 4}, {8, 4}});
  // At a free end there is no neighbour to meet, so the end point simply moves along: (0, 0) goes
  // to (0, 1). The neighbour on the other side is cut or stretched to fit.
  const Points expected[] = {
      {{0, 1}, {4, 1}, {4, 4}, {8, 4}}, {{0, 0}, {3, 0}, {3, 4}, {8, 4}}, {{0, 0}, {4, 0}, {4, 5}, {8, 5}}};
  for (int index = 0; index < 3; ++index) {
    Contour2D out;
    EXPECT_EQ(offsetContourSegment(steps, out, index, 1), Status2D::kOk);
    Points points;
    for (const ContourVertex& vertex : out.vertices()) points.push_back(vertex.point);
    EXPECT_TRUE(points == expected[index] && !out.isClosed()) << index;
  }
}

TEST(SingleSegmentOffset, RegularizesAProfileOfEitherSense) {
  Profile2D profile = profileOf({square(), reversed(box(4, 2, 6, 4))}), clockwise = reversed(profile);
  EXPECT_EQ(profile.offsetContourSegment(profile, 2, 0, 1), Status2D::kInvalidIndex);
  // The bottom rises to 3 and cuts through the hole, which spans 2 to 4. The 2 by 1 rest of the
  // hole becomes a notch, so a single contour of 70 - 2 is left.
  EXPECT_EQ(profile.offsetContourSegment(profile, 0, 0, 3), Status2D::kOk);
  EXPECT_THAT(areasOf(profile), areAbout({70 - 2}));
  // The left of a clockwise contour is its outside, so a positive distance grows it to 110, and
  // the hole stays as it was.
  EXPECT_EQ(clockwise.offsetContourSegment(clockwise, 0, 0, 1), Status2D::kOk);
  EXPECT_THAT(areasOf(clockwise), areAbout({-110, 4}));
}

}  // namespace
}  // namespace Tolvar
