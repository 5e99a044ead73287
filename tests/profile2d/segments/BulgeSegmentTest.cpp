/*
 * Tests lines and arcs given by two points and a bulge, the tangent of a quarter of the arc's
 * angle. The light and cached forms are held to the same measures, and views and null handles to
 * their rules of ownership. Much of the rest sits at the edge of the tolerance, where a segment
 * turns into a point, a bent one counts as straight, or a parameter slips past an end. The
 * nearest-point helpers at the end settle ties and empty input.
 */
#include <array>
#include <limits>

#include "Tessmark/profile2d/contours/SimpleContour2DImplData.h"
#include "Tessmark/profile2d/segments/Nearest.h"
#include "platform/kxbase/KxGeCircArc2d.h"
#include "platform/kxbase/KxGeLine2d.h"
#include "support/Contours.h"

namespace Tolvar {
namespace {

using namespace support;

BulgeSeg2D segment(KxGePoint2d start, KxGePoint2d end, double bulge = 0, SegmentTag tag = {}) {
  return {start, end, bulge, tag};
}

TEST(BulgeSegment, HalfCirclesMeasureAlikeLightAndCached) {
  for (const ImplType type : {ImplType::kLight, ImplType::kCached}) {
    for (const double bulge : {1.0, -1.0}) {
      Segment2D seg(type);
      seg.set({1, 0}, {-1, 0}, bulge, 0);
      KxGePoint2d center;
      // The starting values differ from the expected ones, so an output that is never written
      // fails the checks below.
      double radius = 0, startAngle = 1, angle = 0;
      ASSERT_EQ(seg.getArcData(center, radius, startAngle, angle), Status2D::kOk);
      EXPECT_THAT(center, IsAt(0, 0));
      EXPECT_DOUBLE_EQ(radius, 1);
      // Half the angle is used so that 0 and a full turn both pass as the start angle.
      EXPECT_NEAR(std::sin(startAngle / 2), 0, 1e-15);
      EXPECT_DOUBLE_EQ(angle, bulge * kPi);
      EXPECT_DOUBLE_EQ(seg.length(), kPi);
      EXPECT_DOUBLE_EQ(seg.sagitta(), bulge);
      EXPECT_THAT(seg.seg().pointAt(1.0 / 3), IsAt(0.5, bulge * std::sqrt(0.75)));
      EXPECT_THAT(seg.seg().tangentAt(0), IsAt(0, bulge));
      // The term is twice the signed area swept as seen from the given point. Seen from (0, 1),
      // the chord contributes -2 and the half disc adds pi or -pi.
      EXPECT_DOUBLE_EQ(seg.areaTerm({0, 1}), bulge * kPi - 2);

      KxGeExtents2d box;
      seg.addToExtents(box, 0.5);
      // The arc spans x from -1 to 1 and y from 0 to 1, or from -1 to 0 for the negative bulge;
      // the margin of 0.5 is added on each side.
      EXPECT_THAT(box.minPoint(), IsAt(-1.5, bulge > 0 ? -0.5 : -1.5));
      EXPECT_THAT(box.maxPoint(), IsAt(1.5, bulge > 0 ? 1.5 : 0.5));

      seg.reverse();
      EXPECT_DOUBLE_EQ(seg.includedAngle(), -bulge * kPi);
      EXPECT_DOUBLE_EQ(seg.startAngle(), kPi);
    }
  }
}

TEST(BulgeSegment, KindDecidesWhatCanBeAsked) {
  KxGeCircArc2d arc;
  KxGeLineSeg2d line;
  KxGeVector2d tangent(1, 1);
  BulgeSeg2D out;

  // The chord of 1e-7 is below the tolerance, so the segment is a point however large its bulge.
  // It has no direction, which rules out tangent, offset and line.
  const BulgeSeg2D point = segment({1, 1}, {1, 1 + 1e-7}, 5);
  EXPECT_EQ(point.kind(), SegmentKind::kPoint);
  EXPECT_EQ(point.evalTangent(0, tangent), Status2D::kWrongSegmentKind);
  // The refusal also resets the output, which came in as (1, 1).
  EXPECT_THAT(tangent, IsAt(0, 0));
  EXPECT_EQ(point.getOffsetSeg(1, out), Status2D::kWrongSegmentKind);
  EXPECT_EQ(point.getLineSeg(line), Status2D::kWrongSegmentKind);

  // The sagitta is bulge times half the chord, here 5e-7, and that lies within the tolerance, so
  // the segment counts as a line. The light form still reports the small angle, while the cached
  // form reports 0.
  const BulgeSeg2D nearlyBent = segment({0, 0}, {1, 0}, 1e-6);
  EXPECT_EQ(nearlyBent.getLineSeg(line), Status2D::kOk);
  EXPECT_EQ(nearlyBent.getCircArc(arc), Status2D::kWrongSegmentKind);
  EXPECT_EQ(arc.radius(), 0);
  EXPECT_GT(nearlyBent.includedAngle(), 0);
  EXPECT_EQ(CachedSeg2D(nearlyBent).includedAngle(), 0);
}

TEST(BulgeSegment, ParameterMayOvershootByTheToleranceInLength) {
  // The overshoot counts as a length, not as a share of the segment: 1e-7 of a length of 1 is
  // accepted, but the same share of 100 is 1e-5 and is not. Half of a segment 1e-7 long is again
  // small enough.
  const struct {
    double length, t;
    Status2D status;
  } cases[] = {{1, 1.0000001, Status2D::kOk},
               {100, 1.0000001, Status2D::kOutOfRange},
               {1e-7, 1.5, Status2D::kOk},
               {10, -0.5, Status2D::kOutOfRange},
               {10, std::numeric_limits<double>::quiet_NaN(), Status2D::kOutOfRange}};
  for (const auto& c : cases) {
    KxGePoint2d point;
    EXPECT_EQ(segment({0, 0}, {c.length, 0}).evalPoint(c.t, point), c.status) << c.t;
    // The point is set to the nearer end even when the status is an error. NaN fails the
    // comparison with 1 and ends up at the start.
    EXPECT_EQ(point.x, c.t > 1 ? c.length : 0);
  }
}

TEST(BulgeSegment, FlatArcFarAwayKeepsItsDigits) {
  const BulgeSeg2D arc = segment({1e6, 1e6}, {1.1e6, 1e6}, 2e-6);  // radius 1.25e10, sagitta 0.1
  // The centre is 1.25e10 away, where neighbouring doubles are about 2e-6 apart. Going through it
  // would lose more digits than the 1e-9 tolerance below allows.
  EXPECT_THAT(arc.pointAt(0.5), IsAt(1.05e6, 1e6 - 0.1));
  double t = 0;
  EXPECT_TRUE(arc.isOn(arc.pointAt(0.3), &t, KxGeTol(1e-9)));
  EXPECT_NEAR(t, 0.3, 1e-12);
  // A flat arc encloses about two thirds of chord times sagitta with its chord, and the term is
  // twice that, about 13333.
  EXPECT_NEAR(arc.areaTerm(arc.startPt()), 2 * (2.0 / 3 * 1e5 * 0.1), 1e-6);
}

TEST(BulgeSegment, SetFromPointsAndHostCurves) {
  BulgeSeg2D seg;
  EXPECT_EQ(seg.setThreePoints({1, 0}, {0, 1}, {-1, 0}), Status2D::kOk);
  // The second point is the end and the third lies on the arc. Going from (1, 0) through (-1, 0)
  // to (0, 1) is three quarters of a turn clockwise.
  EXPECT_DOUBLE_EQ(seg.includedAngle(), -1.5 * kPi);
  EXPECT_EQ(seg.setThreePoints({0, 0}, {2, 0}, {3, 0}), Status2D::kNoArc);
  EXPECT_EQ(seg.setThreePoints({0, 0}, {0, 0}, {3, 0}), Status2D::kNoArc);
  // A full circle has no two distinct ends, so no bulge can describe it.
  EXPECT_EQ(seg.setFromArc(KxGeCircArc2d(KxGePoint2d(5, 5), 2.0)), Status2D::kNoArc);

  KxGeCircArc2d arc;
  // The three failed calls before this must have left the first arc in place, as the angle found
  // below confirms.
  ASSERT_EQ(seg.getCircArc(arc), Status2D::kOk);
  CachedSeg2D copy;
  ASSERT_EQ(copy.setFromArc(arc), Status2D::kOk);
  EXPECT_THAT(copy.startPt(), IsAt(1, 0));
  EXPECT_NEAR(copy.includedAngle(), -1.5 * kPi, 1e-12);

  // Where the setter reports that there is no arc, the constructor falls back to the straight line
  // from start to end.
  const CachedSeg2D fallback({0, 0}, {2, 0}, KxGePoint2d(3, 0));
  EXPECT_EQ(fallback.kind(), SegmentKind::kLine);
  EXPECT_EQ(fallback.length(), 2);
}

TEST(BulgeSegment, SideCodeFollowsTheDirection) {
  const BulgeSeg2D arc = segment({1, 0}, {-1, 0}, 1, {7, 0x204});
  BulgeSeg2D piece;
  // Parameters in falling order yield the piece reversed, so its bulge is negative. The side code
  // in the low bits swaps from 4 to 8, and the bit 0x200 beside it is kept.
  ASSERT_EQ(arc.getSubSeg(0.75, 0.25, piece), Status2D::kOk);
  EXPECT_THAT(piece.startPt(), IsAt(-std::sqrt(0.5), std::sqrt(0.5)));
  EXPECT_DOUBLE_EQ(piece.bulge(), -kQuarterBulge);
  EXPECT_EQ(piece.tag(), (SegmentTag{7, 0x208}));
  EXPECT_EQ(arc.getSubSeg(0, 2, piece), Status2D::kOutOfRange);

  KxGeMatrix2d mirror;
  mirror.entry[1][1] = -1;
  BulgeSeg2D mirrored = arc;
  BulgeSeg2D line = segment({0, 0}, {1, 1}, 0, {0, 1});
  mirrored.transformBy(mirror);
  line.transformBy(mirror);
  EXPECT_THAT(mirrored.pointAt(0.5), IsAt(0, -1));
  // Mirroring makes the arc turn the other way and swaps its code from 4 to 8. The code of the
  // line stays 1 until the line itself is reversed.
  EXPECT_EQ(mirrored.tag().sideCode(), 8);
  EXPECT_EQ(line.tag().sideCode(), 1);
  line.reverse();
  EXPECT_THAT(line.startPt(), IsAt(1, -1));
  EXPECT_THAT(line.endPt(), IsAt(0, 0));
  EXPECT_EQ(line.tag().sideCode(), 2);
}

TEST(BulgeSegment, MovesToItsLeft) {
  BulgeSeg2D inner;
  // The centre of a counter-clockwise arc lies on its left, so moving by 0.5 reduces the radius
  // from 2 to 1.5.
  ASSERT_EQ(segment({2, 0}, {0, 2}, kQuarterBulge).getOffsetSeg(0.5, inner), Status2D::kOk);
  EXPECT_THAT(inner.center(), IsAt(0, 0));
  EXPECT_DOUBLE_EQ(inner.radius(), 1.5);

  Segment2D handle({0, 0}, {2, 0}, 0.5);
  handle.setTagData(9);
  handle.setTagBit8(true);
  EXPECT_EQ(handle.moveAlong(kHalfPi, 3), Status2D::kOk);
  EXPECT_THAT(handle.endPt(), IsAt(2, 3));
  // The move keeps the tag's data but leaves its flags at 0.
  EXPECT_EQ(handle.seg().tag(), (SegmentTag{9, 0}));
  EXPECT_EQ(Segment2D().moveAlong(0, 1), Status2D::kWrongSegmentKind);
}

TEST(BulgeSegment, ClassifiesAndFindsPoints) {
  std::array<Intersection2D, 4> records{{{{-5e-7, 0}}, {{5e-7, 0}}, {{1, 5e-7}}, {{1, 2e-6}}}};
  // The list ends at the null pointer, not at a given count.
  Intersection2D* list[] = {&records[0], &records[1], &records[2], &records[3], nullptr};
  EXPECT_EQ(segment({0, 0}, {2, 0}).classifyPoints(list, gModuleTol), 3);
  const IntersectionKind kinds[] = {IntersectionKind::kContact, IntersectionKind::kContact, IntersectionKind::kCrossing,
                                    IntersectionKind::kNone};
  // The first point lies before the start and its parameter is clamped to 0. The last is 2e-6 off
  // the line and is not counted, yet it still receives its parameter.
  const double params[] = {0, 2.5e-7, 0.5, 0.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(records[i].kind, kinds[i]) << i;
    EXPECT_EQ(records[i].param1, params[i]) << i;
  }

  const BulgeSeg2D arc = segment({1, 0}, {0, -1}, -kQuarterBulge);
  KxGePoint2d closest;
  EXPECT_NEAR(arc.closestParam({3, -3}, &closest), 0.5, 1e-12);
  EXPECT_THAT(closest, IsAt(std::sqrt(0.5), -std::sqrt(0.5)));
  // The nearest point of the full circle lies outside the arc, so the nearer end wins: its squared
  // distance is 13 against 17 for the start.
  EXPECT_EQ(arc.closestParam({-3, 1}, nullptr), 1);
  // From the centre every point is equally far, and the answer is the start.
  EXPECT_EQ(arc.closestParam({0, 0}, nullptr), 0);
  EXPECT_FALSE(arc.isOn({-1, 0}, nullptr, gModuleTol));
}

TEST(BulgeSegment, RayCountsAVertexOnceAndSeesNearPointsByDistance) {
  // The ray runs towards positive x, and a segment owns its lower end but not its upper one. Two
  // segments that meet at (1, 0) therefore count once between them. A point within the tolerance
  // of the segment is reported as on it with no crossings, even for nearly level segments and just
  // beyond an end.
  const struct {
    BulgeSeg2D seg;
    KxGePoint2d point;
    int crossings;
    bool on;
  } cases[] = {{segment({1, -1}, {1, 0}), {0, 0}, 0, false},
               {segment({1, 0}, {1, 1}), {0, 0}, 1, false},
               {segment({1, 0}, {2, -1}), {1, 0}, 0, true},
               {segment({0, 0}, {100, 1e-5}), {5, 5e-7}, 0, true},
               {segment({0, -1e-5}, {100, 0}), {95, -5e-7}, 0, true},
               {segment({0, 0}, {1, 0}), {1 + 5e-7, 0}, 0, true},
               {segment({1, 0}, {-1, 0}, 1), {-2, 0.5}, 2, false},
               {segment({1, 0}, {-1, 0}, 1), {0, 0.5}, 1, false},
               {segment({0, 1}, {-1, 0}, kQuarterBulge), {-1e-3, 1 - 5e-7}, 0, true}};
  for (const auto& c : cases) {
    // Starting from the opposite of the expected value shows whether the flag is written in both
    // cases.
    bool on = !c.on;
    EXPECT_EQ(c.seg.rayCrossings(c.point, &on, gModuleTol), c.crossings) << &c - cases;
    EXPECT_EQ(on, c.on) << &c - cases;
  }
}

TEST(BulgeSegment, ViewChangesOnlyTheTag) {
  const ContourVertex vertices[] = {{{0, 0}, 1}, {{2, 0}}};
  SimpleContour2DImplData data;
  data.assignVertices(vertices);
  SimpleContour2DImplData::ImplSeg2D view = data.segmentAt(0);
  EXPECT_EQ(view.implType(), ImplType::kView);
  // Reversing would change the vertices the view looks at, so it is refused, while a new tag is
  // written through to them.
  EXPECT_EQ(view.reverse(), Status2D::kReadOnly);
  view.setTag({3, 4});
  EXPECT_EQ(data.vertices()[0].bulge, 1);
  EXPECT_EQ(data.vertices()[0].tag, (SegmentTag{3, 4}));
}

TEST(BulgeSegment, NullHandleSurvivesAssignment) {
  Segment2D null(ImplType::kView);
  Segment2D cached(Segment2D({0, 0}, {3, 4}, 0.0), ImplType::kCached);
  ASSERT_TRUE(null.isNull());
  // Assigning a null handle leaves the cached segment as it was; the length of 5 read below still
  // comes from the points (0, 0) and (3, 4).
  cached = null;
  EXPECT_EQ(cached.implType(), ImplType::kCached);
  null = cached;
  EXPECT_EQ(null.length(), 5);
}

TEST(Nearest, FirstOfEqualsWins) {
  const KxGePoint2d points[] = {{3, 0}, {1, 0}, {-1, 0}, {-3, 0}};
  // (1, 0) and (-1, 0) are equally near, so the order of the list decides.
  EXPECT_THAT(nearestPoint2d({0, 0}, points), IsAt(1, 0));
  EXPECT_THAT(farthestPoint2d({0, 0}, points), IsAt(3, 0));
  // With an empty list the 2d search returns the origin, whereas the 3d search returns the query
  // point.
  EXPECT_THAT(nearestPoint2d({7, 7}, {}), IsAt(0, 0));
  EXPECT_EQ(nearestPoint3d({7, 7, 7}, {}).z, 7);

  const Intersection2D nearer{{1, 0}, 0, 0, IntersectionKind::kTouch};
  const Intersection2D farther{{2, 0}, 0, 0, IntersectionKind::kTouch};
  // The third argument is the candidate and the second the record it has to beat. A default record
  // loses to a found one and never replaces it, and an equal distance does not count as nearer,
  // which lets the first of equals stand.
  EXPECT_TRUE(isNearerIntersection({0, 0}, farther, nearer));
  EXPECT_TRUE(isNearerIntersection({0, 0}, {}, farther));
  EXPECT_FALSE(isNearerIntersection({0, 0}, nearer, nearer));
  EXPECT_FALSE(isNearerIntersection({0, 0}, farther, {}));
}

}  // namespace
}  // namespace Tolvar
