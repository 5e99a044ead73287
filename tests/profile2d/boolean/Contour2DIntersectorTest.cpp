/*
 * Feeds contours to the sweep that finds intersections, then checks the queries and the bridging
 * of profiles that can be judged by it. Contours enter an intersector through a group, which must
 * exist first, and the group's flag decides whether its own contours are compared with one
 * another. Results name contours by id and places by a parameter made of the segment index plus
 * the fraction along that segment. Several tests repeat under a set of placements, since an answer
 * must not depend on where the drawing lies.
 */
#include "Tessmark/profile2d/boolean/Contour2DIntersector.h"

#include <gmock/gmock.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "support/Contours.h"
#include "support/Profiles.h"

namespace Tolvar {
namespace {

using namespace support::profiles;

bool meetsItself(const Contour2D& contour, unsigned mask) {
  Contour2DIntersector intersector(gModuleTol);
  // The group is made with true, so the contour is compared with itself; with false, only other
  // groups would count.
  intersector.addContour(contour.impl(), 0, intersector.addGroup(true));
  return intersector.hasIntersection(mask);
}

TEST(Contour2DIntersector, ReportsBetweenGroupsAlongTheSweep) {
  const Profile2D rails = profileOf({polyline({{0, 9}, {0, 4}, {0, -9}}), polyline({{-1, 8}, {1, 8}})});
  const Profile2D sleepers = profileOf({polyline({{3, 6}, {0, 6}}), polyline({{-1, -3}, {2, -3}})});
  Contour2DIntersector intersector(gModuleTol);
  // No group exists yet, so index 0 is refused and nothing is added, as the total of 5 segments
  // below confirms.
  EXPECT_EQ(intersector.addProfile(rails, 0, 0), Status2D::kInvalidIndex);
  // The ids count up from the base given: the rails are 10 and 11, the sleepers 20 and 21. The
  // rails cross each other at (0, 8), which goes unreported because their group was made with
  // false.
  intersector.addProfile(rails, 10, intersector.addGroup(false));
  intersector.addProfile(sleepers, 20, intersector.addGroup(false));
  EXPECT_EQ(intersector.totalSegments(), 5);

  std::vector<ContourIntersection2D> found;
  ASSERT_EQ(intersector.collectIntersections(found), 2);
  const auto fields = [](const ContourIntersection2D& at) { return std::tuple(at.id1, at.id2, at.param2, at.kind); };
  // Both places have x = 0, and the one at y = -3 comes before the one at y = 6.
  EXPECT_EQ(fields(found[0]), std::tuple(10, 21, 1.0 / 3, IntersectionKind::kCrossing));
  EXPECT_EQ(fields(found[1]), std::tuple(10, 20, 1.0, IntersectionKind::kTouch));
  // The crossing is on the second segment, which runs from y = 4 to y = -9: 7 of its 13 units lead
  // to y = -3.
  EXPECT_DOUBLE_EQ(found[0].param1, 1 + 7.0 / 13);

  intersector.reset();
  EXPECT_EQ(intersector.collectIntersections(found), 0);
}

TEST(Contour2DIntersector, SelectsSelfIntersectionsByKind) {
  const struct {
    Contour2D contour;
    unsigned kind;
  } cases[] = {
      {polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), IntersectionMask::kCrossing},
      {polygon({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}), IntersectionMask::kEndOnEnd},
      {polyline({{0, 0}, {4, 0}, {4, 2}, {2, 0}}), IntersectionMask::kEndOnInside},
      {box(0, 0, 1, 1), 0},
  };
  for (const auto& test : cases) {
    // Each mask asks for one kind, and only the kind of the case may answer. The box has kind 0,
    // so the corners where neighbouring sides join must not count at all.
    for (const unsigned mask : {1U, 2U, 4U}) EXPECT_EQ(meetsItself(test.contour, mask), mask == test.kind);
  }
  for (const KxGeMatrix2d& motion : support::planarPlacements()) {
    // The repeated vertex makes a segment of no length, which must not pass for an intersection.
    const Profile2D simple = profileOf({circle({0, 0}, 3), polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}})});
    for (const Contour2D& contour : moved(simple, motion)) EXPECT_FALSE(meetsItself(contour, IntersectionMask::kAll));
  }
}

TEST(Contour2DIntersector, MergesNearIntersectionsIntoOnePassForEachContour) {
  // The spike crosses the first line twice; the last line meets nothing, but ends close by.
  const Profile2D lines =
      profileOf({polyline({{-1, 0}, {1, 0}}), polyline({{-1, -1}, {0, 1e-4}, {1, -1}}), polyline({{0, 1}, {0, 5e-4}})});
  Contour2DIntersector intersector(gModuleTol);
  intersector.addProfile(lines, 0, intersector.addGroup(true));
  std::vector<NearIntersection2D> places;
  // At distance 0 the two crossings of the spike, about 2e-4 apart, stay separate, and the last
  // line takes no part.
  EXPECT_EQ(intersector.collectNearIntersections(places, 0), 2);
  ASSERT_EQ(intersector.collectNearIntersections(places, 1e-3), 1);
  ASSERT_EQ(places.back().passes.size(), 3U);
  for (const ContourPass& pass : places.back().passes) {
    // A pass gives the length along its contour up to the place: 1 for the first line, the root of
    // 2 for the spike's rising side, and 0.9995 for the last line.
    EXPECT_NEAR(pass.length, pass.contourId == 1 ? std::sqrt(2.0) : 1, 1e-3);
  }
}

TEST(SweptQueries, AnswerForLongContours) {
  Contour2D ring = regularPolygon({0, 0}, 10, 20);
  std::vector<Intersection2D> found;
  ASSERT_EQ(box(1, -20, 30, 20).intersectWith(ring, found), 2);
  for (const Intersection2D& at : found) {
    KxGePoint2d onRing;
    ring.evalPoint(at.param2, onRing);
    // The box starts at its lower left corner and runs counter-clockwise, so its left side, the
    // only one to cut the ring, has parameters from 3 to 4.
    EXPECT_TRUE(at.kind == IntersectionKind::kCrossing && at.param1 > 3 && onRing == at.point);
  }
  EXPECT_FALSE(ring.isSelfIntersecting(gModuleTol, false));
  EXPECT_TRUE(ring.isValidRegion(gModuleTol));
  EXPECT_FALSE(reversed(ring).isValidRegion(gModuleTol));
  EXPECT_FALSE(polyline({{0, 0}, {1, 0}, {1, 1}}).isValidRegion(gModuleTol));
  // The ring has answered queries already, so a result kept from before this change would fail the
  // checks below.
  ring.setPointAt(0, {-15, 1});
  EXPECT_TRUE(ring.isSelfIntersecting(gModuleTol, false));
  EXPECT_FALSE(ring.isValidRegion(gModuleTol));
}

// Unit holes with unit walls between them, wound clockwise so that their areas subtract. For 4 by
// 3 holes the plate is 9 by 7 and its area is 63 - 12 = 51.
Profile2D perforatedPlate(int columns, int rows) {
  Profile2D plate(box(0, 0, 2 * columns + 1, 2 * rows + 1));
  for (int x = 1; x < 2 * columns; x += 2) {
    for (int y = 1; y < 2 * rows; y += 2) plate.append(reversed(box(x, y, x + 1, y + 1)));
  }
  return plate;
}

TEST(ProfileBridges, KeepTheAreaAndCrossNothing) {
  const Profile2D profiles[] = {
      profileOf({reversed(box(4, 5, 6, 7)), box(0, 0, 10, 10)}),
      profileOf(
          {circle({0, 0}, 10), reversed(circle({0, 0}, 6, 3, 2)), box(-1, -1, 1, 1), reversed(circle({8, 0}, 1))}),
      profileOf({polygon({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 2}, {3, 2}, {3, 9}, {0, 9}}), reversed(box(7, 7, 8, 8))}),
      perforatedPlate(4, 3),
  };
  for (const Profile2D& drawn : profiles) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      const Profile2D profile = moved(drawn, motion);
      Contour2D merged;
      ASSERT_EQ(profile.toSingleContour(merged, gModuleTol), Status2D::kOk);
      EXPECT_TRUE(merged.isClosed());
      // A bridge is walked once each way and adds no area, so the holes still subtract as they did
      // in the profile.
      EXPECT_NEAR(merged.area(), drawn.area(), 1e-7);
      for (const Contour2D& contour : profile) {
        Contour2DIntersector intersector(gModuleTol);
        intersector.addContour(merged.impl(), 0, intersector.addGroup(false));
        intersector.addContour(contour.impl(), 1, intersector.addGroup(false));
        // The merged contour runs along the contours it was made from, so touching is expected and
        // only a true crossing is an error.
        EXPECT_FALSE(intersector.hasIntersection(IntersectionMask::kCrossing));
      }
    }
  }
}

TEST(ProfileBridges, RunFromStartToStartAndDropWhatHasNoArea) {
  Profile2D profile = profileOf({polyline({{1, 1}, {2, 1}, {2, 2}}), box(0, 0, 10, 10), box(1, 1, 1.0001, 1.0001)});
  Contour2D merged;
  profile.toSingleContour(merged, gModuleTol);
  // Only the large box is left: the open polyline and the box with sides of 1e-4 are dropped.
  EXPECT_EQ(merged.numVerts(), 4);

  profile.append(reversed(box(3, 4, 5, 6)));
  // The target is a contour of the profile being read, so the input must not be overwritten before
  // it has been used.
  profile.toSingleContour(profile[1], gModuleTol);
  // Perimeters of 40 and 8, plus a bridge of length 5 walked twice. It runs from (0, 0) to (3, 4),
  // the two starts, although the hole lies only 3 from the left side.
  EXPECT_DOUBLE_EQ(profile[1].length(), 40 + 8 + 2 * 5);
  // `merged` still holds four vertices here, so success on an empty profile must also clear it.
  EXPECT_EQ(gEmptyProfile.toSingleContour(merged, gModuleTol), Status2D::kOk);
  EXPECT_TRUE(merged.isEmpty());
}

}  // namespace
}  // namespace Tolvar
