/*
 * Tests cutting bodies with planes, slicing them into outlines, and asking where points, planes
 * and other bodies lie relative to them. Small cases have volumes worked out by hand, while random
 * solids are held against Boolean intersections measured over their triangles. The random cases
 * are repeated in several placements, where the answers must not change. Captured logs must be
 * free of errors in the cuts that are numerically hard.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "Tessmark/operations/PlaneTest.h"
#include "support/LatticeSolids.h"
#include "support/LogCapture.h"
#include "support/TriangleMeasures.h"

namespace Tolvar {
namespace {

using support::placed;
using support::TriangleMeasures;
using testing::ElementsAre;
using Clash = BodyInterferenceType;
using Location = PointInBodyLocation;

// The offset is the negated height, so that the distance z * 1 - z is 0 for points at that height.
Plane level(double z) { return {Vector3d(0, 0, 1), -z}; }

/// 4 by 4 by 2, with an opening of 2 by 2 from top to bottom.
Body frame() { return Body::box({0, 0, 0}, {4, 4, 2}) - Body::box({1, 1, 0}, {2, 2, 2}); }

// Measures the triangles of the Boolean intersection instead of asking the result for its own
// volume.
double commonVolume(Body first, const Body& second) { return TriangleMeasures(first * second).volume; }

/// What a cut should leave on either side of the plane, found by Booleans with large boxes.
struct Sides {
  double behind, before;
  bool isCut;  ///< the plane runs through the inside of the body
};

// Needs a body with at least one vertex, since the boxes are centred on the projection of the
// first one. That keeps them around the body even in a far placement, as long as the body reaches
// less than 50 sideways and 100 along the normal.
Sides sidesOf(const Body& body, const Plane& plane) {
  const Transf3d frame{Line3d(plane.project(body.vertexList()->point()), plane.normal)};
  const auto commonWith = [&](double bottom, double height) {
    // In the frame of the plane z is the distance along the normal, so a box from -100 to 0 takes
    // what lies behind and one from 0 to 100 what lies before.
    return commonVolume(body, Body::box({-50, -50, bottom}, {100, 100, height}).transform(frame));
  };
  const Sides sides{commonWith(-100, 100), commonWith(0, 100), false};
  // Lumps on either side of a plane that runs between them are not cut.
  return {sides.behind, sides.before, sides.behind > 1e-9 && sides.before > 1e-9 && commonWith(-1e-3, 2e-3) > 1e-9};
}

TEST(Section, BothSidesOfARandomPlaneAddUpToTheBody) {
  const support::LogCapture log;
  support::LatticeSolids solids(2);
  int cuts = 0;
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const Body drawn = solids.next() + solids.next();
    const Point3d root = solids.point(1, 3);
    const Vector3d normal = solids.vector(-1, 1);
    if (normal.isNull()) continue;

    for (const auto& [name, placement] : support::placements()) {
      SCOPED_TRACE(name);
      const Body body = placed(drawn, placement);
      const Plane plane(placement * root, placement * normal);
      // A cut keeps what lies behind the plane, so turning the plane round gives the other part.
      const Body behind = body - plane, before = body - -plane;
      const TriangleMeasures back(behind), front(before);
      EXPECT_TRUE(back.isClosed() && front.isClosed() && behind.isValid(2) && before.isValid(2));

      const Sides expected = sidesOf(body, plane);
      cuts += expected.isCut;
      // A plane that does not cut leaves the body whole, so both results then have the full
      // volume, not one the whole and the other nothing.
      EXPECT_NEAR(back.volume, expected.isCut ? expected.behind : drawn.volume(), 1e-6);
      EXPECT_NEAR(front.volume, expected.isCut ? expected.before : drawn.volume(), 1e-6);
      for (const Vertex* vertex = behind.vertexList(); expected.isCut && vertex; vertex = vertex->next()) {
        EXPECT_LT(plane.dist(vertex->point()), 1e-6);
      }
    }
  }
  // Makes sure that enough of the random planes really cut, since the other cases say little about
  // the new faces.
  EXPECT_GT(cuts, 300);
  EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Section, APlaneThatDoesNotCutThroughLeavesTheSolid) {
  // The volume is 4 * 4 * 2 - 2 * 2 * 2 = 24. The planes at 0 and 2 lie in the end faces, and
  // those at -1 and 3 miss the body.
  for (const double z : {-1.0, 0.0, 2.0, 3.0}) EXPECT_DOUBLE_EQ((frame() - level(z)).volume(), 24) << z;
  EXPECT_TRUE((Body() - level(0)).isNull());
}

TEST(Section, CutsNeedlesFarApart) {
  // The slice is two squares of 1.6e-11, too little area for its own plane across a box of 1.5.
  const support::LogCapture log;
  const Body needles = Body::box({0, 0, 0}, {4e-6, 4e-6, 2}) + Body::box({1.5, 0, 0}, {4e-6, 4e-6, 2});
  // Half the volume is about 3.2e-11, so the tolerance has to be far smaller than usual to mean
  // anything.
  EXPECT_NEAR((Body(needles) - level(1)).volume(), needles.volume() / 2, 1e-20);
  EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Section, LeavesBodiesThatShareTheRecordAlone) {
  for (const bool keepInput : {false, true}) {
    const Body whole = frame();
    Body cut = whole;
    cut.section(level(0.5), keepInput);
    // The ring has an area of 16 - 4 = 12, times 0.5 gives 6. Four outer and four inner walls, top
    // and bottom make ten faces. The point at height 1.5 is in the part cut off, so finding it
    // inside shows that the other handle kept its solid.
    EXPECT_DOUBLE_EQ(cut.volume(), 6);
    EXPECT_EQ(cut.faceCount(), 10);
    EXPECT_EQ(whole.contains({0.5, 0.5, 1.5}), Location::kInside);
  }

  // The assigning cut replaces only its own body.
  Body cut = frame();
  const Body whole = cut;
  cut -= level(0.5);
  EXPECT_DOUBLE_EQ(cut.volume(), 6);
  EXPECT_DOUBLE_EQ(whole.volume(), 24);
  EXPECT_EQ(whole.contains({0.5, 0.5, 1.5}), Location::kInside);
}

TEST(Section, NearAPointCutsTheNearestLumpThatThePlaneMeets) {
  const auto volumeAfter = [](double z, const Point3d& nearPoint) {
    Body low = Body::box({0, 0, 0}, {1, 1, 2}), tall = Body::box({5, 0, 0}, {1, 1, 8});
    Body both = low.combine(tall);
    both.section(level(z), nearPoint);
    return both.volume();
  };
  // The volumes are 2 for the low lump and 8 for the tall one, and one lump at most is cut. At
  // height 4 the nearer lump is not met, so the tall one is cut to 4. At 0 both are merely touched
  // and nothing changes.
  EXPECT_DOUBLE_EQ(volumeAfter(1, {0, 0, 0}), 1 + 8);
  EXPECT_DOUBLE_EQ(volumeAfter(1, {9, 0, 0}), 2 + 1);
  EXPECT_DOUBLE_EQ(volumeAfter(4, {0, 0, 0}), 2 + 4);
  EXPECT_DOUBLE_EQ(volumeAfter(9, {0, 0, 0}), 2 + 8);
  EXPECT_DOUBLE_EQ(volumeAfter(2, {0, 0, 0}), 2 + 2) << "the nearer lump is only touched";
  EXPECT_DOUBLE_EQ(volumeAfter(0, {0, 0, 0}), 2 + 8);

  Body hollow = Body::box({0, 0, 0}, {4, 4, 4}) - Body::box({1, 1, 1}, {2, 2, 2});
  hollow.section(level(2), {2, 2, 2});
  // The box of 64 less the cavity of 8 leaves 56, and the plane through the middle halves it,
  // although the near point lies in the cavity.
  EXPECT_DOUBLE_EQ(hollow.volume(), 28) << "a cavity is no lump";
}

TEST(Slice, AppendsOutlinesAndHolesInLoopOrder) {
  std::vector<Point3d> points;
  std::vector<int> loops;
  EXPECT_TRUE(Body::box({0, 0, 0}, {1, 3, 2}).slice(level(1), points, loops));
  EXPECT_FALSE(frame().slice(level(3), points, loops));
  EXPECT_TRUE(frame().slice(level(1), points, loops));
  // Each loop is a count followed by that many indices into points, with a negative count for a
  // hole. Later calls append and go on numbering, and the slice that misses the body adds nothing.
  ASSERT_THAT(loops, ElementsAre(4, 0, 1, 2, 3, 4, 4, 5, 6, 7, -4, 8, 9, 10, 11));

  std::vector<double> areas;
  for (std::size_t first = 0; first < points.size(); first += 4) {
    // Half the cross product of the diagonals is the signed area of a quadrilateral. The hole runs
    // clockwise and so comes out as -4.
    areas.push_back(((points[first + 2] - points[first]) * (points[first + 3] - points[first + 1])).z / 2);
  }
  EXPECT_THAT(areas, ElementsAre(3, 16, -4));
}

TEST(Interfere, TellsApartTouchingAndSharingVolume) {
  const Body body = frame();
  // The first box stands free in the opening, the third fills it and shares just its walls, and
  // the fourth meets one corner. The fifth lies wholly within the material, so no faces meet and
  // the overlap must be found another way.
  const std::pair<Body, Clash> cases[] = {
      {Body::box({1.5, 1.5, 0}, {1, 1, 2}), Clash::kDisjoint},
      {Body(), Clash::kDisjoint},
      {Body::box({1, 1, 0}, {2, 2, 2}), Clash::kTouching},
      {Body::box({4, 4, 2}, {1, 1, 1}), Clash::kTouching},
      {Body::box({0.25, 0.25, 0.25}, {0.5, 0.5, 0.5}), Clash::kOverlapping},
      {body, Clash::kOverlapping},
  };
  for (const auto& [other, expected] : cases) {
    EXPECT_EQ(body.interfere(other), expected);
    EXPECT_EQ(other & body, expected);
  }
}

TEST(Contains, NamesThePlaceAndHandsOutWhatWasHit) {
  struct Case {
    Point3d point;
    Location location;
    int vertices, faces;
  };
  const Body body = frame();
  // The point (2, 2, 2) is within the outline of the top face but in its hole, so it is outside.
  for (const Case& given : {Case{{2, 2, 1}, Location::kOutside, 0, 0}, Case{{2, 2, 2}, Location::kOutside, 0, 0},
                            Case{{0.5, 2, 1}, Location::kInside, 0, 0}, Case{{0.5, 2, 2}, Location::kOnFace, 8, 1},
                            Case{{1, 2, 2}, Location::kOnEdge, 2, 0}, Case{{3, 3, 0}, Location::kAtVertex, 1, 0}}) {
    Entity* entity = nullptr;
    EXPECT_EQ(body.contains(given.point, entity), given.location);
    // The caller owns the body handed out, and the pointer stays null for points inside or
    // outside. A hit on the top face gives its 4 + 4 corners, on an edge its two ends, and on a
    // corner a single vertex.
    const std::unique_ptr<Body> hit(static_cast<Body*>(entity));
    EXPECT_EQ(hit ? hit->vertexCount() : 0, given.vertices);
    EXPECT_EQ(hit ? hit->faceCount() : 0, given.faces);
  }
}

TEST(Queries, AgreeWithTheBooleansInEveryPlacement) {
  support::LatticeSolids solids(3);
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const Body first = solids.next() + solids.next(), second = solids.next();
    const Clash clash = first.interfere(second);
    // Disjoint and touching bodies both share no volume, so the Boolean can confirm the overlap
    // alone.
    EXPECT_EQ(clash == Clash::kOverlapping, commonVolume(first, second) > 1e-9);

    // A small cube about a point is all inside, all outside, or partly both for a point on the boundary.
    constexpr double kSide = 1e-3;
    const Point3d point = solids.point(0, 8) * 0.5;
    const Vector3d diagonal(kSide, kSide, kSide);
    // A point in the middle of a flat face gives a share of 0.5 and one at the corner of a box
    // 0.125, both well clear of the two bounds.
    const double share = commonVolume(first, Body::box(point - diagonal * 0.5, diagonal)) / (kSide * kSide * kSide);
    const Location location = first.contains(point);
    EXPECT_EQ(location == Location::kInside, share > 1 - 1e-6);
    EXPECT_EQ(location == Location::kOutside, share < 1e-6);

    for (const auto& [name, placement] : support::placements()) {
      SCOPED_TRACE(name);
      EXPECT_EQ(placed(first, placement).interfere(placed(second, placement)), clash);
      EXPECT_EQ(placed(first, placement).contains(placement * point), location);
    }
  }
}

TEST(PlaneTest, IsTrueOnlyWhereThePlaneMeetsOrTouchesAFace) {
  const Body corner = Body::tetrahedron({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // The tip is at height 1. A gap of 1e-11 still counts as touching, one of 1e-9 does not.
  EXPECT_TRUE(corner.planeIntersectsBody(level(1 + 1e-11)));
  EXPECT_FALSE(corner.planeIntersectsBody(level(1 + 1e-9)));
  // This plane is x + y + z = 1.5. It runs through the bounding box of the corner but passes
  // beyond its slanted face, where the sum is 1, so testing the box alone would give the wrong
  // answer.
  EXPECT_FALSE(corner.planeIntersectsBody(Plane(Point3d(0.5, 0.5, 0.5), Vector3d(1, 1, 1))));
  EXPECT_FALSE(Body().planeIntersectsBody(level(0)));

  const Body foil = Body::box({0, 0, 0}, {1, 1, 4e-6});
  EXPECT_TRUE(foil.planeIntersectsBody(level(2e-6)));
  Body below = Body::box({0, 0, 0}, {1, 1, 1}), above = Body::box({0, 0, 2}, {1, 1, 1});
  // The plane lies in the gap between the lumps, from 1 to 2, again inside the common box without
  // meeting a face.
  EXPECT_FALSE(below.combine(above).planeIntersectsBody(level(1.5)));
  EXPECT_FALSE(boxIntersectsPlane(level(0), Interval3d()));
}

}  // namespace
}  // namespace Tolvar
