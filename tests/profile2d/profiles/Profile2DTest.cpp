/*
 * Exercises profiles as lists of contours, as regions of the plane and as plane figures placed in
 * space. The list tests feed a profile its own contours and go past its ends, while the geometric
 * ones contain, stretch, split and group contours whose signed areas identify them. ContourLocator
 * is compared with the plain containment test of each contour. The placement tests follow points
 * between local and world coordinates and check which matrices and planes are accepted. Targets
 * often hold older content or are the source itself, so results have to replace it completely.
 */
#include <gmock/gmock.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/profiles/ContourLocator.h"
#include "Tessmark/profile2d/profiles/PlacedContour2D.h"
#include "Tessmark/profile2d/profiles/PlacedProfile2D.h"
#include "platform/kxbase/KxGeLine2d.h"
#include "support/LatticeProfiles.h"

namespace Tolvar {
namespace {

using namespace support::profiles;
using testing::ElementsAre;

/// Contours of the areas 1, 2 and 3.
Profile2D numbered() { return profileOf({box(0, 0, 1, 1), box(0, 0, 2, 1), box(0, 0, 3, 1)}); }

// A square of side 4 with a hole of side 2, so the areas are 16 and -4 and the net area is 12.
Profile2D frame() { return profileOf({box(0, 0, 4, 4), reversed(box(1, 1, 3, 3))}); }

void expectExtents(const Profile2D& profile, const KxGePoint2d& low, const KxGePoint2d& high) {
  KxGeExtents2d extents;
  profile.getExtents(extents);
  EXPECT_TRUE(extents.minPoint() == low && extents.maxPoint() == high);
}

TEST(Profile2D, TakesItsOwnContoursAsArguments) {
  Profile2D profile = numbered();
  const Profile2D& alias = profile;
  profile = alias;
  // The argument is an element of the list being changed, so growing the list must not invalidate
  // it before it is copied. The areas become 1, 2, 3, 1.
  profile.append(profile[0]);
  // The inserted contour lies behind the insertion point and is shifted by the insertion itself.
  // The areas are now 1, 3, 2, 3, 1, and the returned position is that of the new 3.
  EXPECT_EQ(profile.insertAt(profile.contourAt(1), profile[2])->area(), 3);
  // The last position is exclusive: the contours 3 and 2 are copied to the front, which gives 3,
  // 2, 1, 3, 2, 3, 1.
  profile.insertCopies(profile.begin(), profile.contourAt(1), profile.contourAt(3));
  EXPECT_THAT(areasOf(profile), ElementsAre(3, 2, 1, 3, 2, 3, 1));
}

TEST(Profile2D, OpensAndClosesGaps) {
  Profile2D profile = numbered();
  // With three contours, index 3 is the last place for a gap, so 4 gets null. The next call gets
  // null because the total would exceed the maximum count.
  EXPECT_EQ(profile.insertGap(4, 1), nullptr);
  EXPECT_EQ(profile.insertGap(0, Profile2D::maxCount()), nullptr);
  *profile.insertGap(1, 2) = box(0, 0, 9, 1);
  // The gap turns 1, 2, 3 into 1, 9, 0, 2, 3, where 0 is the unfilled place. Raising the length to
  // 6 appends one more empty contour.
  profile.setLength(6);
  EXPECT_THAT(areasOf(profile), ElementsAre(1, 9, 0, 2, 3, 0));

  // The end is exclusive, so 9 and 0 go and the result points at the contour that moved up, the 2.
  EXPECT_EQ(profile.erase(profile.contourAt(1), profile.contourAt(3))->area(), 2);
  // A range whose first position lies behind its last yields the end position.
  EXPECT_EQ(profile.erase(profile.contourAt(2), profile.contourAt(1)), profile.end());
  profile.removeAt(4);
  // A count beyond the end is cut to what is there, so the first two contours remain.
  profile.removeGap(2, 100);
  EXPECT_THAT(areasOf(profile), ElementsAre(1, 2));
  // The third call meets an empty profile and must do nothing.
  for (int i = 0; i < 3; ++i) profile.removeLast();
  EXPECT_TRUE(profile.isEmpty());
}

TEST(Profile2D, KeepsCachedContoursAsItGrowsButCopiesThemLight) {
  Profile2D cached;
  // Nine appends and an insertion at the front make the contours move within the list, and their
  // cached kind has to move with them. Copying or assigning a profile yields light contours,
  // whatever the target held before.
  for (int i = 0; i < 9; ++i) *cached.appendEmptyCached() = box(0, 0, 1, 1).impl();
  cached.insertGap(0, 1);
  EXPECT_EQ(cached[1].implType(), ImplType::kCached);
  EXPECT_EQ(Profile2D(cached)[1].implType(), ImplType::kLight);
  cached = numbered();
  EXPECT_EQ(cached[1].implType(), ImplType::kLight);
}

TEST(Profile2D, ContainsByWindingWithItsBoundary) {
  // The points lie in the wall, on the outer edge and on the edge of the hole; a boundary point
  // counts as contained for holes too.
  for (const KxGePoint2d point : {KxGePoint2d(0.5, 2), {0, 2}, {1, 2}}) EXPECT_TRUE(frame().contains(point));
  for (const KxGePoint2d point : {KxGePoint2d(2, 2), {5, 2}}) EXPECT_FALSE(frame().contains(point));
  // Here the winding number is 3, and reversed it is -3. Only a positive winding counts as inside.
  EXPECT_TRUE(numbered().contains({0.5, 0.5}));
  EXPECT_FALSE(reversed(numbered()).contains({0.5, 0.5}));
  EXPECT_FALSE(gEmptyProfile.contains(gEmptyProfile.center()));
}

TEST(Profile2D, StretchesAndMirrors) {
  Profile2D profile = frame();
  profile.fitToBox(KxGeExtents2d({10, 20}, {18, 22}), gDefaultArcApproximation);
  expectExtents(profile, {10, 20}, {18, 22});
  EXPECT_TRUE(profile.center() == KxGePoint2d(14, 21));

  profile = frame();
  // Stretching one side from 4 to 8 doubles the areas to 32 and -8 with their signs kept, and
  // after the quarter turn the long side stands upright.
  profile.scaleRotateMirror(8, 0, true, true, true, false, kHalfPi, profile);
  expectExtents(profile, {0, 0}, {4, 8});
  EXPECT_THAT(areasOf(profile), testing::Pointwise(testing::DoubleNear(1e-9), {32.0, -8.0}));

  Profile2D flat(polyline({{1, 5}, {3, 5}}));
  // A flat profile has no height to stretch, so a scale from height 0 to 1 does not exist. The
  // width is fitted from 2 to 1 and the line stays flat on the lower edge.
  flat.fitToBox(KxGeExtents2d({0, 0}, {1, 1}), gDefaultArcApproximation);
  expectExtents(flat, {0, 0}, {1, 0});
}

TEST(Profile2D, SeparatesOutersFromHolesAndApproximatesArcs) {
  Profile2D profile = frame(), outers = numbered();
  // The outer contours have to be taken first, because the next call overwrites the profile with
  // its own holes, turned to positive area.
  profile.outerContours(outers);
  profile.holesReversed(profile);
  EXPECT_THAT(areasOf(outers), ElementsAre(16));
  EXPECT_THAT(areasOf(profile), ElementsAre(4));

  Profile2D chords = numbered();
  EXPECT_EQ(Profile2D(circle({0, 0}, 100)).approximateArcs(chords), Status2D::kOk);
  ASSERT_EQ(chords.count(), 1U);
  EXPECT_FALSE(chords[0].hasArcs());
  EXPECT_NEAR(chords.length(), 100 * kTwoPi, 2);
}

TEST(Profile2D, SplitsByALineWhateverTheLengthOfItsDirection) {
  // A line's direction need not be a unit vector, so its length must not influence the distances
  // that decide the sides.
  for (const double length : {1.0, 1e-3, 1e3}) {
    Profile2D right = frame(), left;
    EXPECT_EQ(right.splitByLine(KxGeLine2d({2, 1}, KxGeVector2d(length, 0)), right, left), Status2D::kOk);
    // Right of the line y = 1, directed along x, lies the strip below the hole with area 4. The
    // other 8 of the net 12 are on the left.
    expectExtents(right, {0, 0}, {4, 1});
    EXPECT_NEAR(right.area(), 4, 1e-9);
    EXPECT_NEAR(left.area(), 8, 1e-9);
  }
  Profile2D right = numbered(), left;
  frame().splitByLine(KxGeLine2d({50, -30}, KxGeVector2d::kXAxis), right, left);
  // The line passes far below the frame, so the right part has to drop the contours it held, and
  // the left part gets the frame uncut.
  EXPECT_TRUE(right.isEmpty());
  EXPECT_THAT(areasOf(left), ElementsAre(16, -4));
}

TEST(Profile2D, SplitsIntoRegions) {
  // The middle of the large hole lies on the island, and that of the island in the island's own hole.
  const Profile2D profile =
      profileOf({reversed(box(1, 1, 9, 9)), box(3, 3, 7, 7), reversed(box(4, 4, 6, 6)), box(0, 0, 12, 10),
                 box(0, 0, 1e-7, 1e-7), reversed(box(10, 1, 11, 2)), box(20, 0, 21, 1)});
  // The five entries present beforehand must not show up among the regions returned.
  std::vector<Profile2D> regions(5);
  ASSERT_EQ(profile.splitToRegions(regions), Status2D::kOk);
  ASSERT_EQ(regions.size(), 3U);
  // The island inside the large hole starts a region of its own, so the nesting 120, -64, 16, -4
  // splits into two regions. The square of side 1e-7 yields none.
  EXPECT_THAT(areasOf(regions[0]), ElementsAre(120, -1, -64));
  EXPECT_THAT(areasOf(regions[1]), ElementsAre(16, -4));
  EXPECT_THAT(areasOf(regions[2]), ElementsAre(1));

  const struct {
    Profile2D profile;
    Status2D status;
    std::size_t regions;
  } cases[] = {
      {{}, Status2D::kOk, 0},
      {Profile2D(polyline({{0, 0}, {1, 0}})), Status2D::kOk, 1},
      {reversed(numbered()), Status2D::kInvalidArgument, 0},
      {profileOf({box(0, 0, 4, 4), reversed(box(5, 0, 6, 1))}), Status2D::kWrongWinding, 0},
      {profileOf({box(0, 0, 4, 4), polyline({{1, 1}, {1, 2}, {2, 2}})}), Status2D::kOpenContour, 0},
  };
  for (const auto& test : cases) {
    // The list is reused from case to case, so a failure must also clear the regions that an
    // earlier success left in it.
    EXPECT_EQ(test.profile.splitToRegions(regions), test.status);
    EXPECT_EQ(regions.size(), test.regions);
  }
}

TEST(ContourLocator, AgreesWithContainsOnAWalkThroughCornersChordsAndCentres) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    LatticeContours random(seed);
    const Profile2D profile = profileOf({random.next(), random.next(), random.next(), random.next()});
    std::vector<const IContour2D*> contours;
    // The locator works on pointers to the profile's contours, so the profile has to outlive it.
    for (const Contour2D& contour : profile) contours.push_back(&contour.impl());
    ContourLocator locator(contours);
    for (int step = 0; step < 100; ++step) {
      // Half-unit steps hit vertices and edges often, where the boundary flag matters. One locator
      // answers the whole walk, so an earlier query must not spoil a later one.
      const KxGePoint2d point{random.below(14) / 2.0, random.below(14) / 2.0};
      std::vector<std::pair<std::uint32_t, bool>> expected, found;
      for (std::uint32_t i = 0; i < profile.count(); ++i) {
        if (bool on = false; profile[i].contains(point, &on, gModuleTol)) expected.emplace_back(i, on);
      }
      for (const auto& hit : locator.locate(point, gModuleTol)) found.emplace_back(hit.contour, hit.onBoundary);
      // Hits are compared as a sequence, so they have to come in ascending order of contour index.
      ASSERT_EQ(found, expected) << "seed " << seed << ", step " << step;
    }
  }
}

TEST(Placement3d, MapsBothWaysAndRefusesSingularMatrices) {
  Placement3d placement({0, 2, 0}, {0, 0, 1}, {5, 0, 0});
  // A matrix that nearly flattens one axis is refused, and so is one with NaN. The placement must
  // keep its former value, since the checks below use it.
  EXPECT_EQ(placement.transformBy(KxGeMatrix3d::scaling({1, 1e-7, 1})), Status2D::kSingularMatrix);
  EXPECT_EQ(placement.setMatrix(KxGeMatrix3d::scaling(std::nan(""))), Status2D::kSingularMatrix);

  KxGePoint3d world;
  // The x axis keeps its length of 2: (5, 0, 0) + 1 * (0, 2, 0) + 3 * (0, 0, 1) = (5, 2, 3).
  EXPECT_TRUE(placement.toWorldPoint({1, 3}, world) == KxGePoint3d(5, 2, 3));
  KxGePoint2d local;
  EXPECT_EQ(placement.toLocalPoint({5 + 1e-7, 0, 0}, local), Status2D::kOk);
  // Being off the plane by 1e-5 is reported, yet the projected local point is delivered all the
  // same.
  EXPECT_EQ(placement.toLocalPoint({5 + 1e-5, 2, 3}, local), Status2D::kOffPlane);
  EXPECT_TRUE(local == KxGePoint2d(1, 3));
  KxGeVector2d direction;
  EXPECT_EQ(placement.toLocalVector({0, 2, 3}, direction), Status2D::kOk);
  EXPECT_TRUE(direction == KxGeVector2d(1, 3));
  KxGePlane plane;
  // The distance is in world units in spite of the long x axis: 7 - 5 = 2.
  EXPECT_DOUBLE_EQ(placement.plane(plane).signedDistanceTo({7, 8, 9}), 2);
  // A mirroring matrix can be inverted and is therefore accepted.
  EXPECT_EQ(placement.setMatrix(KxGeMatrix3d::scaling({1, 1, -1})), Status2D::kOk);
}

TEST(Placement3d, SharesAPlaneWhenItsAxesLieInIt) {
  const Placement3d ground;
  KxGeMatrix3d common;
  KxGeMatrix2d toGround;
  ASSERT_TRUE(Placement3d({0, 1, 0}, {-1, 0, 0}, {3, 4, 0}).isSamePlane(ground, common, toGround));
  // The quarter turn and the shift combine to (3, 4) + 1 * (0, 1) + 2 * (-1, 0) = (1, 5).
  EXPECT_TRUE(toGround * KxGePoint2d(1, 2) == KxGePoint2d(1, 5));
  EXPECT_TRUE(common.isEqualTo(ground.matrix()));

  const auto isGround = [&](const KxGeVector3d& xAxis, const KxGeVector3d& zAxis, double height) {
    const Placement3d placement(KxGeMatrix3d().setCoordSystem({0, 0, height}, xAxis, {0, 1, 0}, zAxis));
    return placement.isSamePlane(ground, common, toGround);
  };
  // What counts is that the x and y axes and the origin lie in the ground plane. The z axis may
  // point down or lean over, while a leaning x axis or a height of 1 makes the planes differ.
  EXPECT_TRUE(isGround({1, 0, 0}, {0, 0, -1}, 0));
  EXPECT_TRUE(isGround({1, 0, 0}, {1, 0, 1}, 0));
  EXPECT_FALSE(isGround({1, 0, 1}, {0, 0, 1}, 0));
  EXPECT_FALSE(isGround({1, 0, 0}, {0, 0, 1}, 1));
}

TEST(PlacedContour2D, AnswersInWorldCoordinates) {
  const KxGePlane wall({0, 1, 0}, KxGeVector3d::kXAxis, KxGeVector3d::kZAxis);
  PlacedProfile2D face(frame(), wall), other;
  face.transformBy(KxGeMatrix3d::translation({0, 0, 10}));
  face.swap(other);
  PlacedContour2D placed(other.profile[0], other.placement.matrix());
  // Opening the contour drops its closing segment, which leaves the segments 0 to 2.
  placed.contour.setClosed(false);
  // The scaling acts in the plane, before the placement, so the square grows to side 8 while the
  // world shift of 10 in z stays.
  placed.transformContourBy(KxGeMatrix2d::scaling(2));

  KxGePoint3d point;
  KxGeVector3d tangent;
  // Vertex 2 is (8, 8) in the plane, and local y runs along world z, so it lands at (8, 1, 10 +
  // 8).
  EXPECT_TRUE(placed.pointAt(2, point) == Status2D::kOk && point == KxGePoint3d(8, 1, 18));
  // The whole part of a contour parameter selects the segment and the fraction the place on it:
  // 1.5 is the middle of the right side, (8, 4) in the plane.
  EXPECT_TRUE(placed.evalPoint(1.5, point) == Status2D::kOk && point == KxGePoint3d(8, 1, 14));
  EXPECT_TRUE(placed.evalTangent(1.5, tangent) == Status2D::kOk && tangent == KxGeVector3d::kZAxis);
  // An invalid parameter also resets the output point, so the value from the earlier call does not
  // linger.
  EXPECT_TRUE(placed.evalPoint(9, point) == Status2D::kOutOfRange && point == KxGePoint3d::kOrigin);
}

}  // namespace
}  // namespace Tolvar
