#include <algorithm>
#include <array>
#include <vector>

#include "platform/kxbase/KxGeLine2d.h"
#include "support/Contours.h"

namespace Tolvar {
namespace {

using namespace support;

constexpr IntersectionKind kCrossing = IntersectionKind::kCrossing;
constexpr IntersectionKind kContact = IntersectionKind::kContact;

BulgeSeg2D line(KxGePoint2d start, KxGePoint2d end) { return {start, end, 0.0}; }

/// Counter-clockwise when `to` exceeds `from`.
BulgeSeg2D arc(KxGePoint2d center, double radius, double from, double to) {
  const auto at = [&](double angle) { return center + KxGeVector2d(std::cos(angle), std::sin(angle)) * radius; };
  return {at(from), at(to), std::tan((to - from) / 4)};
}

struct Expected {
  KxGePoint2d point;
  IntersectionKind kind = kContact;
};

struct Case {
  const char* name;
  BulgeSeg2D a, b;
  std::vector<Expected> expected;
  bool isOverlap = false;
};

void expectRecords(const Case& c, BulgeSeg2D a, BulgeSeg2D b, const KxGeMatrix2d& placement) {
  constexpr double kReach = 1.01e-6;
  a.transformBy(placement);
  b.transformBy(placement);
  std::array<Intersection2D, 2> records;
  const int count = a.intersectWith(b, &records[0], &records[1], gModuleTol);
  ASSERT_EQ(count, c.isOverlap ? kOverlap : static_cast<int>(c.expected.size()));
  for (const Expected& expected : c.expected) {
    const auto record = std::ranges::find_if(records, [&](const Intersection2D& candidate) {
      return candidate.kind == expected.kind && candidate.point.distanceTo(placement * expected.point) <= kReach;
    });
    ASSERT_NE(record, records.end());
    EXPECT_LE(a.pointAt(record->param1).distanceTo(record->point), kReach);
    EXPECT_LE(b.pointAt(record->param2).distanceTo(record->point), kReach);
  }
}

TEST(SegmentIntersection, SameAnswerInEveryOrderDirectionAndPlace) {
  const BulgeSeg2D base = line({0, 0}, {2, 0});
  const BulgeSeg2D upper = arc({0, 0}, 1, 0, kPi);
  const double high = std::sqrt(0.75);
  const Case cases[] = {
      {"cross", base, line({1, -1}, {1, 1}), {{{1, 0}, kCrossing}}},
      {"corner", base, line({2, 0}, {2, 1}), {{{2, 0}}}},
      {"tee", base, line({1, 0}, {1, 1}), {{{1, 0}}}},
      {"shallow tee that stops short", base, line({1, 9e-7}, {2, 0.01}), {{{1, 0}}}},
      {"end on the line but not the segment", base, line({-1, 0}, {-1, 1}), {}},
      {"end to end", base, line({2, 0}, {3, 0}), {{{2, 0}}}},
      {"collinear with a gap", base, line({2.00001, 0}, {3, 0}), {}},
      {"overlap", base, line({1, 0}, {3, 0}), {{{1, 0}}, {{2, 0}}}, true},
      {"overlap not quite parallel",
       line({2, 2}, {2.3, 2.6}),
       line({2.1, 2.2}, {2.4, 2.8}),
       {{{2.1, 2.2}}, {{2.3, 2.6}}},
       true},
      {"overlap within the tolerance", base, line({0, 1e-7}, {2, 1e-7}), {{{0, 0}}, {{2, 0}}}, true},
      {"parallel beyond the tolerance", base, line({0, 2e-6}, {2, 2e-6}), {}},
      {"drifting out of the tolerance", base, line({1, 8e-7}, {3, 1.6e-6}), {{{1, 0}}}},
      {"point on a line", base, line({1, 0}, {1, 0}), {{{1, 0}}}},
      {"point on an arc", upper, line({0, 1}, {0, 1}), {{{0, 1}}}},
      {"secant", upper, line({-2, 0.5}, {2, 0.5}), {{{high, 0.5}, kCrossing}, {{-high, 0.5}, kCrossing}}},
      {"secant of the other half", upper, line({-2, -0.5}, {2, -0.5}), {}},
      {"chord", upper, line({-1, 0}, {1, 0}), {{{1, 0}}, {{-1, 0}}}},
      {"tangent", upper, line({-1, 1}, {2, 1}), {{{0, 1}}}},
      {"tangent a little outside", upper, line({-1, 1 + 5e-7}, {2, 1 + 5e-7}), {{{0, 1}}}},
      {"tangent a little inside", upper, line({-1, 1 - 5e-7}, {2, 1 - 5e-7}), {{{0, 1}}}},
      {"passing by", upper, line({-1, 1 + 2e-6}, {2, 1 + 2e-6}), {}},
      {"smooth join", upper, line({1, -3}, {1, 0}), {{{1, 0}}}},
      {"cusp", upper, line({1, 3}, {1, 0}), {{{1, 0}}}},
      {"arcs crossing", upper, arc({1, 0}, 1, 0, kPi), {{{0.5, high}, kCrossing}}},
      {"arcs crossing twice",
       arc({0, 0}, 1, -2, 2),
       arc({1, 0}, 1, 1, 5),
       {{{0.5, high}, kCrossing}, {{0.5, -high}, kCrossing}}},
      {"arcs of one circle", upper, arc({0, 0}, 1, kHalfPi, 4), {{{0, 1}}, {{-1, 0}}}},
      {"halves of one circle", upper, arc({0, 0}, 1, kPi, kTwoPi), {{{1, 0}}, {{-1, 0}}}},
      {"concentric", upper, arc({0, 0}, 1.1, 0, kPi), {}},
      {"touching from outside", upper, arc({0, 3}, 2, 4, 5), {{{0, 1}}}},
      {"touching from inside", upper, arc({0, -1}, 2, 1, 2), {{{0, 1}}}},
      {"small arc across a flat one",
       BulgeSeg2D({-1e3, 4e-3}, {1e3, 4e-3}, 4e-6),
       arc({0, 0}, 1, -1, 1),
       {{{1, 0}, kCrossing}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulgeSeg2D backwards = c.b;
    backwards.reverse();
    for (const KxGeMatrix2d& placement : planarPlacements()) {
      expectRecords(c, c.a, c.b, placement);
      expectRecords(c, c.b, c.a, placement);
      expectRecords(c, c.a, backwards, placement);
      expectRecords(c, backwards, c.a, placement);
    }
  }
}

TEST(SegmentIntersection, PiecesOfOneCurveShareJustTheirOverlap) {
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    const KxGePoint2d start(randomIn(random, 0, 2e6), randomIn(random, 0, 2e6));
    const KxGeVector2d chord = KxGeVector2d(100, 0).rotateBy(randomIn(random, 0, kTwoPi));
    const BulgeSeg2D whole(start, start + chord, i % 2 == 0 ? 0 : randomIn(random, 0.2, 2));
    const double step = std::pow(10, randomIn(random, -4.5, -0.5));
    BulgeSeg2D a, b;
    whole.getSubSeg(0, 2 * step, a);
    whole.getSubSeg(step, 3 * step, b);
    SCOPED_TRACE(i);
    const Case c{"", a, b, {{b.startPt()}, {a.endPt()}}, a.kind() == SegmentKind::kLine};
    expectRecords(c, a, b, KxGeMatrix2d());
  }
}

TEST(SegmentIntersection, ClosedCurvesCrossAnEvenNumberOfTimes) {
  std::mt19937 random(3);
  const auto anyLens = [&] {
    const KxGePoint2d a{1e6 + randomIn(random, 0, 4), randomIn(random, 0, 4)};
    const KxGePoint2d b{1e6 + randomIn(random, 0, 4), randomIn(random, 0, 4)};
    const double flatBulge = std::pow(10, randomIn(random, -8, 0));
    return std::array{BulgeSeg2D(a, b, randomIn(random, -3, 3)), BulgeSeg2D(b, a, flatBulge)};
  };
  for (int i = 0; i < 3000; ++i) {
    const auto first = anyLens();
    const auto second = anyLens();
    int crossings = 0;
    for (int pair = 0; pair < 4; ++pair) {
      const BulgeSeg2D& a = first[pair / 2];
      const BulgeSeg2D& b = second[pair % 2];
      std::array<Intersection2D, 2> records;
      const int count = a.intersectWith(b, &records[0], &records[1], gModuleTol);
      for (const Intersection2D& record : std::span(records).first(recordCount(count))) {
        ASSERT_THAT(a.pointAt(record.param1), IsAt(b.pointAt(record.param2))) << i;
        ++crossings;
      }
    }
    ASSERT_EQ(crossings % 2, 0) << i;
  }
}

TEST(SegmentIntersection, RecordsComeInOrderWithExactEndParameters) {
  Intersection2D first, second;
  ASSERT_EQ(line({0, 0}, {2, 0}).intersectWith(line({3, 0}, {1, 0}), &first, &second, gModuleTol), kOverlap);
  EXPECT_EQ((std::array{first.param1, first.param2, second.param1, second.param2}), (std::array{0.5, 1.0, 1.0, 0.5}));
  ASSERT_EQ(line({0, 0}, {0.3, 0.1}).intersectWith(line({0.3, 0.1}, {0.7, 1}), &first, &second, gModuleTol), 1);
  EXPECT_EQ((std::array{first.param1, first.param2}), (std::array{1.0, 0.0}));
  EXPECT_EQ(second.kind, IntersectionKind::kNone);

  KxGePoint2d point;
  ASSERT_EQ(arc({0, 0}, 1, 0, kPi).intersectPoints(line({-2, 0.6}, {2, 0.6}), &point, nullptr, gModuleTol), 2);
  EXPECT_THAT(point, IsAt(-0.8, 0.6));
  ASSERT_EQ(arc({0, 0}, 5, -2, 2).intersectPoints(arc({6, 0}, 5, 1, 5), &point, nullptr, gModuleTol), 2);
  EXPECT_THAT(point, IsAt(3, 4));
}

TEST(SegmentIntersection, UnboundedLineIsMeasuredInUnitsOfItsDirection) {
  Intersection2D first, second;
  ASSERT_EQ(line({0, 0}, {2, 0}).intersectWithLine({5, 0}, {-1, 0}, &first, &second, gModuleTol), kOverlap);
  EXPECT_NEAR(first.param2, 5, 1e-12);
  EXPECT_NEAR(second.param2, 3, 1e-12);

  const Segment2D half({1, 0}, {-1, 0}, 1.0);
  ASSERT_EQ(half.intersectWithCurve(KxGeLineSeg2d({100, 0.6}, {102, 0.6}), &first, &second, gModuleTol), 2);
  EXPECT_EQ(first.kind, kCrossing);
  EXPECT_NEAR(first.param2, -50.4, 1e-12);
  EXPECT_NEAR(second.param2, -49.6, 1e-12);
  EXPECT_EQ(half.seg().intersectWithLine({0, 0.5}, {0, 0}, nullptr, nullptr, gModuleTol), 0);

  ASSERT_EQ(line({1, 1.5e-6}, {1, 9e-7}).intersectWithLine({0, 0}, {4, 0}, &first, nullptr, gModuleTol), 1);
  EXPECT_EQ(first.param1, 1);
  EXPECT_EQ(first.param2, 0.25);
}

}  // namespace
}  // namespace Tolvar
