/*
 * Tests bodies swept from 2D profiles along a vector, round an axis, through a list of stations or
 * up to an apex, and the clipping of a segment to a strip. Small helpers build rectangles,
 * polylines and profiles, and the sweeps turn arcs into chords, so volumes are compared with those
 * of regular polygons. Besides volumes, the tests check which faces share a surface, which edges
 * are marked as approximations and which tags the faces carry.
 */
#include "Tessmark/construct/sweep/ProfileSweeps.h"

#include <string>

#include "Tessmark/construct/Pyramid.h"
#include "Tessmark/construct/StripClip.h"
#include "construct/Solids.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

using namespace support;

// With these values a full circle becomes eight chords and a half turn four, which the expected
// volumes rely on.
const ArcApproximation kEightChords(1e9, 8, 8);
const KxGeCircArc3d kFullTurn(KxGePoint3d::kOrigin, KxGeVector3d::kZAxis, 1);

Contour2D outline(double left, double bottom, double right, double top) {
  return Contour2D(KxGeExtents2d({left, bottom}, {right, top}));
}

// Takes the contour by value, so the caller's own keeps its direction. The rectangles from outline
// run counterclockwise, and reversing one makes it a hole when an outer contour is present.
Contour2D reversed(Contour2D contour) {
  contour.reverse();
  return contour;
}

Contour2D polyline(const std::vector<KxGePoint2d>& points, bool closed = true) {
  Contour2D contour;
  contour.appendPoints(points);
  contour.setClosed(closed);
  return contour;
}

Profile2D profileOf(std::initializer_list<Contour2D> contours) {
  Profile2D profile;
  for (const Contour2D& contour : contours) profile.append(contour);
  return profile;
}

Body prism(const Profile2D& profile) { return extrudeProfile(profile, {0, 0, 1}, kEightChords); }

// Areas are 9 for small, 16 for large and 1 for the hole. A clockwise contour alone still gives a
// solid, but two of them with no outer contour give a null body.
TEST(ExtrudeProfile, GivesEachHoleToItsOuterContourInAnyOrder) {
  const Contour2D small = outline(0, 0, 3, 3), large = outline(10, 0, 14, 4), hole = reversed(outline(1, 1, 2, 2));
  EXPECT_TRUE(isSolid(prism(profileOf({hole})), 1));
  EXPECT_TRUE(isSolid(prism(profileOf({small, hole})), 8));
  EXPECT_TRUE(isSolid(prism(profileOf({hole, Contour2D(), small})), 8));
  EXPECT_TRUE(isSolid(prism(profileOf({hole, small, large})), 24));
  EXPECT_TRUE(isSolid(prism(profileOf({small, large, hole})), 24));
  EXPECT_TRUE(prism(profileOf({hole, reversed(large)})).isNull());
}

// The repeated point adds no side, and the two segments along the bottom merge into one. That
// leaves 4 sides and 2 caps, with no flag on any edge.
TEST(ExtrudeProfile, PassesOverPointSegmentsClosesOpenContoursAndMergesFlatSides) {
  const Body body = prism(profileOf({polyline({{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}}, false)}));
  EXPECT_TRUE(isSolid(body, 2));
  EXPECT_EQ(body.faceCount(), 6);
  EXPECT_EQ(countFlagged(body, ~0U), 0);
}

TEST(ExtrudeProfile, TagsTheCapsOfAVectorAlongAnAxis) {
  struct Case {
    KxGeVector3d vector;
    int tagAtOrigin, tagAtTip;
  };
  // The tag follows the way a cap faces, not which end it is at: +z has 1, -z 2, +y 16, -y 32, +x
  // 8 and -x 4. Reversing the vector therefore swaps the pair.
  for (const Case& c : {Case{{0, 0, 3}, 2, 1},
                        {{0, 0, -3}, 1, 2},
                        {{0, 5, 0}, 32, 16},
                        {{0, -5, 0}, 16, 32},
                        {{2, 0, 0}, 4, 8},
                        {{-2, 0, 0}, 8, 4},
                        {{1, 1, 0}, 0, 0}}) {
    const Body body = extrudeProfile(profileOf({outline(0, 0, 1, 1)}), c.vector, kEightChords);
    EXPECT_TRUE(isSolid(body, c.vector.length()));
    EXPECT_TRUE(hasVertexAt(body, KxGePoint3d::kOrigin + c.vector));
    for (const Face& face : faces(body)) {
      // Sides are parallel to the vector and give about 0, so half a unit separates them from the
      // caps.
      const double facing = normalOf(face).dotProduct(c.vector);
      EXPECT_EQ(face.tagCode(), facing > 0.5 ? c.tagAtTip : facing < -0.5 ? c.tagAtOrigin : TagCode::kDefault);
    }
  }
}

TEST(ProfileSweeps, GiveTheSharedEmptyBodyForNothingToSweep) {
  const Profile2D square = profileOf({outline(0, 0, 1, 1)});
  EXPECT_TRUE(isSharedEmptyBody(prism({})));
  EXPECT_TRUE(isSharedEmptyBody(prism(profileOf({polyline({{0, 0}, {1, 0}})}))));
  EXPECT_TRUE(isSharedEmptyBody(extrudeProfile(square, {0, 0, 1e-11}, kEightChords)));
  EXPECT_TRUE(isSharedEmptyBody(revolveProfileBody({}, kFullTurn, kEightChords)));
  EXPECT_TRUE(isSharedEmptyBody(revolveSphereProfile({}, 1, 1, kEightChords)));
  EXPECT_TRUE(isSharedEmptyBody(revolveSphereProfile(square, 1, 1e-6, kEightChords)));
}

// Each contour has area 2 with its centroid 2 from the axis. Mirroring, reversing or moving it
// across the axis would turn the body inside out if the direction were not corrected.
TEST(RevolveProfile, FacesOutwardsOnEitherSideOfTheAxis) {
  const KxGeCircArc3d halfTurn({1, 2, 3}, {0, 1, 1}, KxGeVector3d::kXAxis, 1, 0.5, 0.5 + kPi);
  ProfileMotion mirrored;
  mirrored.placement.setCoordSystem(KxGePoint2d::kOrigin, {-1, 0}, {0, 1});
  for (const Contour2D& contour : {outline(1, 0, 3, 1), outline(-3, 0, -1, 1), reversed(outline(1, 0, 3, 1))}) {
    for (const ProfileMotion& motion : {ProfileMotion(), mirrored}) {
      EXPECT_TRUE(
          isSolid(revolveProfileBody(Profile2D(contour), halfTurn, kEightChords, motion), 4 * facetedAngle(kPi, 4)));
    }
  }
}

// The closing side runs along the axis and sweeps no face. The base is flat and gets no surface,
// so the cone is the only one. Its radius falls from 2 to 0 over a height of 3, hence the slope of
// -2 / 3.
TEST(RevolveProfile, ClosesAnOpenContourThatEndsOnTheAxis) {
  const Body body = revolveProfileBody(profileOf({polyline({{0, 0}, {2, 0}, {0, 3}}, false)}), kFullTurn, kEightChords);
  EXPECT_TRUE(isSolid(body, regularPolygonArea(2, 8)));
  ASSERT_EQ(body.surfaceCount(), 1);
  const auto& cone = dynamic_cast<const ConeSurface&>(*body.surfaceList());
  EXPECT_TRUE(cone.axis().isEqual(Line3d(Point3d(0, 0, 0), Vector3d(0, 0, 3))));
  EXPECT_NEAR(cone.radius(), 2, 1e-12);
  EXPECT_NEAR(cone.tanAngle(), -2.0 / 3, 1e-12);
}

TEST(RevolveProfile, GivesSegmentsThatContinueEachOtherOneSurface) {
  Contour2D barrel = polyline({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}});
  const Body ridged = revolveProfileBody(Profile2D(barrel), kFullTurn, kEightChords);
  EXPECT_EQ(ridged.surfaceCount(), 2);
  // Eight lines on each of the two cones make 16 edges, counted as 32 half-edges. Marking the
  // ridge smooth adds its 8 edges, or 16 half-edges, and leaves one surface in place of two.
  EXPECT_EQ(countFlagged(ridged, EdgeFlag::kApprox), 32);

  barrel.setTagBit10At(2, true);
  const Body smooth = revolveProfileBody(Profile2D(barrel), kFullTurn, kEightChords);
  ASSERT_EQ(smooth.surfaceCount(), 1);
  EXPECT_EQ(smooth.surfaceList()->type(), Surface::kUnspecified);
  EXPECT_EQ(countFlagged(smooth, EdgeFlag::kApprox), 48);
}

TEST(RevolveSphereProfile, StretchesTheProfileToTheRadiusAndTheHeight) {
  // With A the area of the octagon of radius 2, the volume is A * 6 / 3 = 2A. The tip at z = 3
  // shows that the height of 6 is centred on the origin.
  const Body spindle = revolveSphereProfile(profileOf({polyline({{-1, 0}, {1, 0}, {0, 1}})}), 2, 6, kEightChords);
  EXPECT_TRUE(isSolid(spindle, 2 * regularPolygonArea(2, 8)));
  EXPECT_TRUE(hasVertexAt(spindle, {0, 0, 3}));
}

/// Sweeps a square through four stations round the Z axis, of which those marked 's' are smooth. Names the surface of
/// the outer face at each step by a letter, or by '-' for none, and then gives the number of surfaces.
std::string surfacesByStep(const std::string& smooth, SweepOptions options) {
  std::vector<SweepPlacement> stations = arcPlacements(kFullTurn, 1, {}, ArcApproximation(1e9, 4, 4), false);
  // The last placement of the full turn repeats the first. Whether the path closes is left to the
  // options.
  stations.pop_back();
  for (std::size_t i = 0; i < stations.size(); ++i) stations[i] = {stations[i].matrix, nullptr, smooth[i] == 's'};
  const Body body = buildBodyFromPlacements(profileOf({outline(-3, 0, -2, 1)}), kEightChords, stations, options);
  // The square has area 1 and its centroid is 2.5 from the axis. Each quarter step adds 2.5, with
  // four steps when closed and three when open.
  EXPECT_TRUE(isSolid(body, options.closedPath ? 10 : 7.5));

  std::string names;
  std::map<const Surface*, char> letters{{nullptr, '-'}};
  for (std::size_t step = 0; step < SweepPath{stations, options}.stepCount(); ++step) {
    // Finds the outer face by its middle. The path starts at x = -3, so the steps pass through the
    // quadrants (-, -), (+, -), (+, +) and (-, +).
    const KxGePoint3d middle(step == 0 || step == 3 ? -1.5 : 1.5, step < 2 ? -1.5 : 1.5, 0.5);
    for (const Face& face : faces(body)) {
      if (planeOf(face).pointOnPlane() != middle) continue;
      // The map already holds the entry for null, so the first surface gets 'a'. A surface seen
      // before keeps its letter, since emplace does not replace an entry.
      names += letters.emplace(face.surface(), static_cast<char>('a' + letters.size() - 1)).first->second;
    }
  }
  return names + std::to_string(body.surfaceCount());
}

TEST(BodyBuilder, SharesUnspecifiedSurfacesAsTheOptionsAndSmoothStationsSay) {
  EXPECT_EQ(surfacesByStep("....", {}), "---0");
  EXPECT_EQ(surfacesByStep("....", {.unspecifiedPerSegment = true}), "aaa4");
  EXPECT_EQ(surfacesByStep("....", {.unspecifiedPerStep = true}), "abc3");
  EXPECT_EQ(surfacesByStep("....", {.unspecifiedPerSegment = true, .unspecifiedPerStep = true}), "aaa1");
  EXPECT_EQ(surfacesByStep("....", {.unspecifiedPerStep = true, .uniformSteps = true}), "---0");
  // A smooth station joins the steps on both sides of it, with one surface for each of the
  // outline's four sides. At the ends of an open path there is nothing to join, but on a closed
  // path station 0 joins the last step to the first.
  EXPECT_EQ(surfacesByStep("..s.", {}), "-aa4");
  EXPECT_EQ(surfacesByStep("s..s", {}), "---0");
  EXPECT_EQ(surfacesByStep("s.s.", {.closedPath = true}), "abba8");
  EXPECT_EQ(surfacesByStep("ss..", {.closedPath = true}), "aa-a4");
  EXPECT_EQ(surfacesByStep("ssss", {.closedPath = true}), "----0");
}

TEST(PyramidBody, HasHolesSideCodesAndSmoothRidgesOverArcs) {
  Contour2D square = outline(-3, -3, 3, 3), bore;
  square.setSideCodeAt(1, TagCode::kRight);
  // Two arcs of bulge -1 form a clockwise circle of radius 1, which becomes a hole of eight
  // chords.
  bore.appendVertex({0, -1}, -1);
  bore.appendVertex({0, 1}, -1);
  bore.setClosed(true);
  const Body body = buildPyramidBody(profileOf({bore, square}), {0, 0, 3});
  EXPECT_TRUE(isSolid(body, 36 - regularPolygonArea(1, 8)));
  EXPECT_EQ(body.faceList()->data().loopCount(), 2);
  EXPECT_EQ(countTags(body),
            (std::map<int, int>{{TagCode::kBottom, 1}, {TagCode::kRight, 1}, {TagCode::kDefault, 11}}));
  // The eight ridges from the bore's corners to the apex count twice, once for each half-edge.
  EXPECT_EQ(countFlagged(body, EdgeFlag::kApprox), 16);

  EXPECT_TRUE(isSolid(buildPyramidBody(profileOf({outline(1, 0, 2, 1), outline(3, 0, 5, 1)}), {0, 0, -3}), 3));
}

// The strip lies between x = 1 and x = 3, and the y of 7 has no effect. From (0, 0, 0) to (4, 4,
// 8) the cuts fall at a quarter and three quarters of the way, with y and z interpolated. A
// segment wholly outside reports false.
TEST(StripClip, CutsASegmentAtBothLinesAndKeepsItsDirection) {
  const auto clip = [](const KxGePoint3d& start, const KxGePoint3d& end) {
    KxGeLineSeg3d clipped;
    return clipSegmentToStrip({start, end}, {1, 7}, {3, 7}, clipped)
               ? std::vector{clipped.startPoint(), clipped.endPoint()}
               : std::vector<KxGePoint3d>();
  };
  using Ends = std::vector<KxGePoint3d>;
  EXPECT_EQ(clip({0, 0, 0}, {4, 4, 8}), (Ends{{1, 1, 2}, {3, 3, 6}}));
  EXPECT_EQ(clip({4, 4, 8}, {2, 2, 4}), (Ends{{3, 3, 6}, {2, 2, 4}}));
  EXPECT_EQ(clip({2, 0, 0}, {2, 9, 1}), (Ends{{2, 0, 0}, {2, 9, 1}}));
  EXPECT_EQ(clip({-1, 0, 0}, {0.9, 0, 0}), Ends());
  EXPECT_EQ(clip({3.1, 0, 0}, {5, 0, 0}), Ends());
}

}  // namespace
}  // namespace Tolvar
