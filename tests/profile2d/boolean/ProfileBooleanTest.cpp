/*
 * Runs boolean operations on regions and curves and compares the areas, lengths, tags and status
 * codes that come out with values worked out by hand. Operands reach the engine either through an
 * operation object, which takes them per call or gathers them for several runs, or directly as
 * groups of contours whose kind says how they bound a region. Counter-clockwise contours have
 * positive area and clockwise ones, the holes, negative area, so a list of signed areas describes
 * a result. Results often go into one of the inputs, which the operations must allow.
 */
#include <gmock/gmock.h>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"
#include "support/Contours.h"
#include "support/Profiles.h"

namespace Tolvar {
namespace {

using namespace support::profiles;
using namespace TessmarkProfile2DBool;
using enum BoolCode2D;
using Operand = Profile2DBoolOperand;
using Sizes = std::vector<double>;
using testing::ElementsAre;

// Order is ignored, but values are matched one to one, so a missing or an extra contour fails too.
auto areAbout(const Sizes& sizes, double tolerance = 1e-8) {
  return testing::UnorderedPointwise(testing::DoubleNear(tolerance), sizes);
}

Sizes lengthsOf(const Profile2D& profile) {
  Sizes lengths;
  for (const Contour2D& contour : profile) lengths.push_back(contour.length());
  return lengths;
}

// Marks the contour so that the source of its edges can be told in a result.
Profile2D tagged(const Contour2D& contour, std::int64_t data) {
  Profile2D profile(contour);
  profile[0].setTagDataBits(data, -1);
  return profile;
}

std::vector<std::int64_t> tagsOf(const Contour2D& contour) {
  std::vector<std::int64_t> tags;
  for (int i = 0; i < contour.numSegs(); ++i) tags.push_back(contour->tagAt(i).data);
  return tags;
}

TEST(ProfileBoolean, GivesTheKnownContours) {
  // What a unit circle leaves in one corner of the square around it: a quarter of 4 - pi.
  const double corner = 1 - kPi / 4;
  // A reversed box stands alone as everything outside it. Thus the box of area 4 loses its overlap
  // of 1 and keeps 3, and a union with the outside of a 2 by 1 box leaves just that hole, -2. In
  // the last case the left sides coincide while the right sides are 2e-6 apart.
  const struct {
    const char* name;
    Contour2D a, b;
    BoolCode2D code;
    Sizes areas;
  } cases[] = {
      {"apart", box(0, 0, 1, 1), box(2, 0, 4, 1), kUnion, {1, 2}},
      {"overlapping", box(0, 0, 2, 2), box(1, 1, 4, 3), kSymmetricDifference, {3, 5}},
      {"shared side", box(0, 0, 1, 1), box(1, 0, 2, 1), kUnion, {2}},
      {"shared side", box(0, 0, 1, 1), box(1, 0, 2, 1), kIntersection, {}},
      {"shared corner", box(0, 0, 1, 1), box(1, 1, 2, 2), kUnion, {1, 1}},
      {"identical", circle({0, 0}, 1), circle({0, 0}, 1, 3, 1), kUnion, {kPi}},
      {"identical", circle({0, 0}, 1), circle({0, 0}, 1, 3, 1), kSubtraction, {}},
      {"notch", box(0, 0, 3, 3), box(1, 0, 2, 1), kSubtraction, {8}},
      {"hole", box(0, 0, 3, 3), box(1, 1, 2, 2), kSubtraction, {9, -1}},
      {"hole that touches", circle({0, 0}, 2), circle({0, 1}, 1), kSubtraction, {4 * kPi, -kPi}},
      {"tangent outside", circle({0, 0}, 2), circle({0, 3}, 1), kUnion, {4 * kPi, kPi}},
      {"inscribed", box(-1, -1, 1, 1), circle({0, 0}, 1), kSubtraction, {corner, corner, corner, corner}},
      {"lens", circle({0, 0}, 1), circle({1, 1}, 1), kIntersection, {kHalfPi - 1}},
      {"complement", box(0, 0, 2, 2), reversed(box(1, 1, 4, 3)), kIntersection, {3}},
      {"complement", box(0, 0, 1, 1), reversed(box(5, 5, 7, 6)), kUnion, {-2}},
      {"close only half way round", box(0, 1, 1, 2), box(0, 0, 1.000002, 3), kUnion, {3.000006}},
  };
  // One object serves all the cases, so nothing may carry over from one call to the next.
  Profile2DBoolOperation operation;
  for (const auto& test : cases) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      Profile2D a = moved(Profile2D(test.a), motion);
      const Profile2D b = moved(Profile2D(test.b), motion);
      // `a` is both the first operand and the result.
      EXPECT_EQ(operation.boolean(test.code, Operand(&a), Operand(&b), a), Status2D::kOk) << test.name;
      EXPECT_THAT(areasOf(a), areAbout(test.areas)) << test.name;
    }
  }
}

TEST(ProfileBoolean, TakesSharedEdgesFromTheLowerPriority) {
  const Profile2D a = tagged(box(0, 0, 1, 1), 1), b = tagged(box(0, 0, 1, 1), 2);
  // With priority 0 the edges keep the tags of `a`. With 1 they take those of `b`, and so they do
  // with -1, which therefore does not rank as lower than 0.
  for (const auto& [priorityOfA, winner] : {std::pair(0, 1), std::pair(1, 2), std::pair(-1, 2)}) {
    Profile2D result;
    Profile2DBoolOperation().boolean(kUnion, Operand(nullptr, &a, priorityOfA), Operand(&b), result);
    ASSERT_EQ(result.count(), 1U);
    EXPECT_THAT(tagsOf(result[0]), ElementsAre(winner, winner, winner, winner));
  }
}

TEST(ProfileBoolean, CopiesEmptyAndIdenticalOperands) {
  // The engine would refuse an open contour.
  const Profile2D open(polyline({{0, 0}, {1, 0}})), blank{Contour2D()};
  const Contour2D square = box(0, 0, 1, 1);
  // `full` carries a single contour and a profile together. `empty` is a profile that does hold a
  // contour, but one without vertices, and must still count as empty.
  const Operand full(&square.impl(), &open), empty(&blank);
  const struct {
    BoolCode2D code;
    std::array<bool, 4> isFull;  // For itself, an empty second, an empty first, and both empty.
  } cases[] = {{kUnion, {true, true, true, false}},
               {kIntersection, {true, false, false, false}},
               {kSubtraction, {false, true, false, false}},
               {kSymmetricDifference, {false, true, true, false}}};
  for (const auto& test : cases) {
    for (int i = 0; i < 4; ++i) {
      // Starting with the square shows whether an empty outcome really clears the result.
      Profile2D result(square);
      // The index i picks full and full, full and empty, empty and full, then empty and empty, in
      // the order of `isFull`.
      EXPECT_EQ(Profile2DBoolOperation().boolean(test.code, i < 2 ? full : empty, i % 2 ? empty : full, result),
                Status2D::kOk);
      // The comparison is ordered: the open line of the operand's profile comes before its single
      // contour.
      EXPECT_EQ(lengthsOf(result), (test.isFull[i] ? Sizes{1, 4} : Sizes{}));
    }
  }
}

TEST(ProfileBoolean, FailsWithoutTouchingTheResult) {
  const Contour2D square = box(0, 0, 2, 2);
  // Two equal squares wind twice round the same area. The boxes side by side share the edge at x =
  // 1 in opposite directions, so it cancels. The last polygon crosses itself and makes two loops
  // that turn opposite ways.
  const struct {
    Profile2D a;
    BoolCode2D code;
    Status2D status;
  } cases[] = {
      {Profile2D(polyline({{0, 0}, {1, 0}})), kUnion, Status2D::kOpenContour},
      {Profile2D(polygon({{0, 0}, {4, 0}, {std::nan(""), 4}})), kUnion, Status2D::kInvalidArgument},
      {Profile2D(square), kNone, Status2D::kInvalidArgument},
      {Profile2D(square), kSetFlags, Status2D::kInvalidArgument},
      {profileOf({square, square}), kUnion, Status2D::kWrongWinding},
      {profileOf({box(0, 0, 1, 4), box(1, 0, 2, 4)}), kUnion, Status2D::kEdgesCancel},
      {Profile2D(polygon({{0, 0}, {4, 4}, {4, 0}, {0, 2.5}})), kUnion, Status2D::kCannotClose},
  };
  const Profile2D b(box(1, 1, 3, 3));
  for (const auto& test : cases) {
    Profile2D result(square);
    EXPECT_EQ(Profile2DBoolOperation().boolean(test.code, Operand(&test.a), Operand(&b), result), test.status);
    // The code 7 is refused in its own right: this also fails in the rows where `a` is a plain
    // square.
    EXPECT_FALSE(booleanProfiles(7, test.a, b, result));
    // Neither failed call may change the area of 4 that the result began with.
    EXPECT_THAT(areasOf(result), ElementsAre(4));
  }
}

TEST(ProfileBoolean, CombinesManyOperandsMoreThanOnce) {
  Profile2DBoolOperation operation;
  for (const double left : {0.0, 1.0, 3.0}) {
    const Profile2D temporary(box(left, 0, left + 4, 1));
    // `temporary` is gone after each turn of the loop, while the runs come later, so the operation
    // must hold a copy of its own.
    EXPECT_EQ(operation.addOperand(Operand(&temporary), true), Status2D::kOk);
  }
  // The boxes span 0 to 4, 1 to 5 and 3 to 7. Subtraction takes all later operands from the first
  // and leaves 0 to 1. The symmetric difference keeps what an odd number of boxes cover: 0 to 1, 3
  // to 4, where all three lie, and 5 to 7.
  const std::pair<BoolCode2D, Sizes> cases[] = {
      {kUnion, {7}}, {kIntersection, {1}}, {kSubtraction, {1}}, {kSymmetricDifference, {1, 1, 2}}};
  Profile2D result;
  for (const auto& [code, areas] : cases) {
    // A run leaves the operands in place, so the next code works on the same three.
    EXPECT_EQ(operation.run(code, result), Status2D::kOk);
    EXPECT_THAT(areasOf(result), areAbout(areas));
  }
  // This drops the operands as well, so the union that follows has nothing to combine.
  operation.resetEngine();
  operation.run(kUnion, result);
  EXPECT_TRUE(result.isEmpty());
}

TEST(ProfileBoolean, CombinesCurves) {
  const Profile2D line(polyline({{0, 0}, {5, 0}}));
  // Overlapping lines join into one of length 9, but where the upright line ends on the base at x
  // = 2, three pieces meet and the base stays split into 2 and 3. The subtracted line runs
  // backwards, so direction does not matter.
  const struct {
    Contour2D other;
    BoolCode2D code;
    Sizes lengths;
  } cases[] = {
      {polyline({{3, 0}, {9, 0}}), kUnion, {9}},          {polyline({{3, 0}, {9, 0}}), kIntersection, {2}},
      {polyline({{2, 0}, {1, 0}}), kSubtraction, {1, 3}}, {polyline({{3, 0}, {9, 0}}), kSymmetricDifference, {3, 4}},
      {polyline({{0, 1}, {5, 1}}), kIntersection, {}},    {polyline({{2, 7}, {2, 0}}), kUnion, {2, 3, 7}},
  };
  for (const auto& test : cases) {
    Profile2D result;
    Profile2DBoolOperation().linearBoolean(test.code, Operand(&line), Operand(&test.other.impl(), nullptr), result);
    EXPECT_THAT(lengthsOf(result), areAbout(test.lengths));
  }
}

/// Lengths: 1 outside, 2 inside, 3 along the boundary and 4 outside `box(0, 0, 2, 4)`.
Contour2D throughAndAlong() { return polyline({{-1, 1}, {2, 1}, {2, 8}}); }

TEST(ProfileBoolean, CutsCurvesByRegions) {
  const Profile2D curve(throughAndAlong()), region(box(0, 0, 2, 4)), neighbour(box(-5, 3, 0, 4));
  Profile2D result;
  EXPECT_EQ(Profile2DBoolOperation().subtractRegion(Operand(&curve), Operand(&region), result), Status2D::kOk);
  // The stretch along the boundary goes with the region, so 3 is missing here.
  EXPECT_THAT(lengthsOf(result), areAbout({1, 4}));

  // The side that the two regions share is no part of a curve.
  BooleanEngine engine;
  engine.addProfile(engine.addGroup(GroupKind::kLinear, 0), curve);
  engine.addProfile(engine.addGroup(GroupKind::kByWinding, 1), region);
  engine.addProfile(engine.addGroup(GroupKind::kByWinding, 1), neighbour);
  // When the boundary counts, the pieces of 2 and 3 join into 5. When it is excluded, it is not
  // part of the region: intersection keeps only 2, and subtraction keeps the boundary, so 3 and 4
  // join into 7.
  const std::tuple<BoolCode2D, bool, Sizes> cases[] = {
      {kIntersection, false, {5}}, {kIntersection, true, {2}}, {kSubtraction, true, {1, 7}}};
  for (const auto& [code, excludesBoundary, lengths] : cases) {
    // The groups stay in the engine between runs and only the request changes.
    EXPECT_EQ(engine.run({Family::kLinearAgainstRegional, code, excludesBoundary}), Status2D::kOk);
    EXPECT_THAT(lengthsOf(engine.result()), areAbout(lengths));
  }
  // A curve and a region have no union, and the regional family does not accept the linear group
  // that this engine holds.
  EXPECT_EQ(engine.run({Family::kLinearAgainstRegional, kUnion}), Status2D::kInvalidArgument);
  EXPECT_EQ(engine.run({Family::kRegional, kUnion}), Status2D::kUnsupportedOperation);
}

TEST(ProfileBoolean, FlagsThePiecesOfCurves) {
  // Bits outside the mask, one of them above the low 32, that must survive the flagging.
  constexpr std::int64_t kKept = 0x7'0000'0100;
  const Profile2D region(box(0, 0, 2, 4));
  const auto flagged = [&](const Contour2D& contour, const Profile2D& against, std::uint32_t mask) {
    // The extra 8 lies within the mask 0xF, so it shows whether old bits are cleared or kept.
    Profile2D curve = tagged(contour, kKept | 8);
    // The last three values are for pieces inside, outside and on the boundary, and the curve is
    // replaced in place.
    Profile2DBoolOperation().classifyWithFlags(Operand(&curve), Operand(&against), curve, mask, 0x11, 0x12, 0x14);
    EXPECT_EQ(curve[0].isClosed(), contour.isClosed());
    std::vector<std::int64_t> tags = tagsOf(curve[0]);
    // This removes the bits that should have survived; if one was lost, it turns up in the tag
    // instead.
    for (std::int64_t& tag : tags) tag ^= kKept;
    return tags;
  };
  // With mask 0xF the old 8 is cleared and only the low bits of the flag are written, so 0x12
  // becomes 2.
  EXPECT_THAT(flagged(throughAndAlong(), region, 0xF), ElementsAre(2, 1, 4, 2));
  // Mask 0 clears nothing and adds the whole flag: 8 with 0x12 gives 0x1A.
  EXPECT_THAT(flagged(throughAndAlong(), region, 0), ElementsAre(0x1A, 0x19, 0x1C, 0x1A));
  EXPECT_THAT(flagged(throughAndAlong(), gEmptyProfile, 0xF), ElementsAre(2, 2));
  // The region's side at x = 2 cuts the bottom and the top of the box, which makes six pieces. The
  // closed result now starts at the cut (2, 1), hence three pieces outside and then three inside.
  EXPECT_THAT(flagged(box(1, 1, 3, 3), region, 0xF), ElementsAre(2, 2, 2, 1, 1, 1));
}

TEST(BooleanEngine, ScreensItsContours) {
  BooleanEngine engine;
  const std::uint32_t curves = engine.addGroup(GroupKind::kLinear, 0),
                      region = engine.addGroup(GroupKind::kByWinding, 0);
  // `curves` is a real group, but `region` was added after it, and the contour is refused for its
  // index.
  EXPECT_EQ(engine.addContour(curves, box(0, 0, 1, 1).impl()), Status2D::kInvalidIndex);
  EXPECT_EQ(engine.addContour(region, Contour2D().impl()), Status2D::kEmpty);
  EXPECT_EQ(engine.addContour(region, box(0, 0, 1e-7, 1e-7).impl()), Status2D::kDegenerate);
  EXPECT_EQ(engine.addContour(region, box(0, 0, 1, 0).impl()), Status2D::kDegenerate);
  // Refused contours leave no trace in the group.
  EXPECT_EQ(engine.groups()[region].count, 0U);

  const Profile2D a(box(0, 0, 2, 2)), b(box(1, 0, 4, 2));
  Profile2D result;
  EXPECT_EQ(booleanProfiles(engine, 4, a, b, result, gModuleTol), Status2D::kUnsupportedOperation);
  // Code 2 subtracts the second from the first: `b` has area 6 and loses the overlap of 2. The
  // refused code before it must not spoil this run on the same engine.
  EXPECT_EQ(booleanProfiles(engine, 2, b, a, result, gModuleTol), Status2D::kOk);
  EXPECT_THAT(areasOf(result), areAbout({4}));
}

TEST(BooleanEngine, ReleasesAllItHoldsWhetherItRanOrNot) {
  // What a destroyed engine kept would show in the sanitizers' leak check.
  const Profile2D once(regularPolygon({0, 0}, 2, 8)), twice = profileOf({once[0], once[0]}), other(box(1, 0, 4, 1));
  const std::pair<const Profile2D*, Status2D> cases[] = {
      {nullptr, Status2D::kOk}, {&once, Status2D::kOk}, {&twice, Status2D::kWrongWinding}};
  for (const auto& [first, status] : cases) {
    // The engine is made with new because `deleteBooleanEngine` takes ownership and frees it. The
    // cases cover one that never ran, one that succeeded and one that failed.
    auto* engine = new BooleanEngine;
    if (first) {
      engine->addProfile(engine->addGroup(GroupKind::kByWinding, 0), *first, true);
      engine->addProfile(engine->addGroup(GroupKind::kByWinding, 0), other, true);
      EXPECT_EQ(engine->run({Family::kRegional, kSymmetricDifference}), status);
      // A failed run leaves no partial result behind.
      EXPECT_EQ(engine->result().isEmpty(), status != Status2D::kOk);
    }
    deleteBooleanEngine(engine);
  }
  // A null pointer is accepted and does nothing.
  deleteBooleanEngine(nullptr);
}

TEST(BooleanEngine, ClassifiesPointsByTheKindOfGroup) {
  using enum PointClass;
  const Profile2D layers = profileOf({box(0, 0, 9, 9), box(1, 1, 5, 5), reversed(box(4, 4, 8, 8))});
  const KxGePoint2d points[] = {{4.5, 4.5}, {7, 7}, {5, 4.5}, {10, 10}};
  // Winding adds up the contours: (4.5, 4.5) has 1 + 1 - 1 = 1 and is inside, while (7, 7) has 1 -
  // 1 = 0 and is outside. At (5, 4.5) the sum drops from 1 to 0 across the edge. For any contour,
  // being within the big box is enough, even on the edge of another. The last contour is
  // clockwise, and it gives outside both within and beyond it.
  const std::pair<GroupKind, std::array<PointClass, 4>> cases[] = {
      {GroupKind::kByWinding, {kInside, kOutside, kOnBoundary, kOutside}},
      {GroupKind::kByAnyContour, {kInside, kInside, kInside, kOutside}},
      {GroupKind::kByLastContour, {kOutside, kOutside, kOutside, kOutside}},
      {GroupKind::kLinear, {kUndecided, kUndecided, kUndecided, kUndecided}},
  };
  BooleanEngine engine;
  for (const auto& [kind, classes] : cases) {
    const std::uint32_t group = engine.addGroup(kind, 0);
    engine.addProfile(group, layers);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.classifyPoint(group, points[i], gModuleTol), classes[i]);
  }
}

TEST(BooleanEngine, RegularizesAndTellsWhatWasWrong) {
  constexpr unsigned kMeet = RunFlag::kContoursMeet, kNesting = RunFlag::kWrongNesting;
  // The flags raised when edges lie on each other in opposite directions and vanish.
  constexpr unsigned kCancelled = kMeet | RunFlag::kOverlap | RunFlag::kOppositeOverlap | RunFlag::kPartLost;
  const Contour2D square = box(0, 0, 4, 4);
  // The areas are those after regularizing, so an overlap counts once: 16 + 4 - 1 = 19. The two
  // loops of the bow tie have areas 1 and -1, and only the counter-clockwise one stays.
  const struct {
    const char* name;
    Profile2D profile;
    Sizes areas;
    unsigned flags;
  } cases[] = {
      {"island in a hole", profileOf({square, reversed(box(1, 1, 3, 3)), circle({2, 2}, 0.5)}), {16, -4, kPi / 4}, 0},
      {"shared corner", profileOf({square, box(4, 4, 5, 5)}), {16, 1}, kMeet},
      {"nested alike", profileOf({square, box(1, 1, 3, 3)}), {16}, kNesting},
      {"overlapping", profileOf({square, box(3, 3, 5, 5)}), {19}, kMeet | kNesting},
      {"twice", profileOf({square, square}), {16}, kMeet | RunFlag::kOverlap | kNesting},
      {"sharing part of a side", profileOf({square, box(3, 0, 6, 1)}), {18}, kMeet | RunFlag::kOverlap | kNesting},
      {"there and back", profileOf({square, reversed(square)}), {}, kCancelled},
      {"side by side", profileOf({square, box(4, 0, 5, 4)}), {20}, kCancelled},
      {"bow tie without net area", Profile2D(polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}})), {1}, kMeet | kNesting},
  };
  for (const auto& test : cases) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      SCOPED_TRACE(test.name);
      Profile2D profile = moved(test.profile, motion);
      unsigned flags = 0;
      EXPECT_EQ(BooleanEngine().checkValidity(profile, flags, RunFlag::kAll, gModuleTol), Status2D::kOk);
      EXPECT_EQ(flags, test.flags);
      // Contours that merely meet are still valid. The comparison relies on `kContoursMeet` being
      // lower than the other flags.
      EXPECT_EQ(isValidProfile(profile, gModuleTol), test.flags <= kMeet);
      // This overwrites the profile, so the checks of the drawn contours have to come first. Wrong
      // nesting is reported even though the profile has been put right.
      EXPECT_EQ(regularizeProfile(profile, profile), test.flags & kNesting ? Status2D::kWrongNesting : Status2D::kOk);
      EXPECT_THAT(areasOf(profile), areAbout(test.areas));
    }
  }
  EXPECT_FALSE(isValidProfile(gEmptyProfile, gModuleTol));
}

TEST(BooleanEngine, CodesTheNestingOfEachContour) {
  using enum Status2D;
  const Profile2D profile = profileOf(
      {box(1, 1, 2, 2), reversed(box(0, 0, 4, 4)), Contour2D(), box(5, 0, 6, 1e-6), polyline({{0, 0}, {1, 1}})});
  std::vector<std::uint32_t> kept;
  std::vector<Status2D> codes;
  const BooleanEngine engine;
  // The largest contour is clockwise and sets the direction for outer contours, so the small
  // counter-clockwise box within it counts as its hole.
  EXPECT_EQ(engine.classifyNesting(profile, &kept, &codes, NestingType::kLikeLargest), kOpenSkipped);
  // Indices into the profile, the outer contour before its hole.
  EXPECT_THAT(kept, ElementsAre(1, 0));
  // One code for each input contour, in input order, including those that were left out.
  EXPECT_THAT(codes, ElementsAre(kOk, kOk, kEmpty, kDegenerate, kOpenSkipped));

  Profile2D out = profile;
  EXPECT_EQ(engine.collectResult(profile, &out, NestingType::kCounterClockwise), kOpenSkipped);
  // With counter-clockwise outer contours demanded, the clockwise box is dropped and so is the one
  // within it. The copy that `out` began with must be gone too.
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(engine.collectResult(profile, nullptr, NestingType{3}), kInvalidArgument);
}

}  // namespace
}  // namespace Tolvar
