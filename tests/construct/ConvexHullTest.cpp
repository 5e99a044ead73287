/*
 * Tests the convex hull at two levels: Body::convexHull, which gives a connected body, and the
 * builder beneath it, which gives index triangles and draws on the thread's random state. Grids in
 * several placements supply many coplanar and repeated points, the hard case for a hull. The file
 * tests write triangles as text, compare it to the letter and read the vertices back.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "Tessmark/construct/hull/HullBuilder.h"
#include "Tessmark/construct/hull/HullFiles.h"
#include "construct/Solids.h"
#include "platform/os/Random.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;
using spatial::Vec3;

Body hullOf(const Corners& points) { return Body::convexHull(points.data(), static_cast<int>(points.size())); }

/// How far the worst of the points lies outside a face.
double overhang(const Body& hull, const Corners& points) {
  // Starting from zero means that points inside every face give 0, not a negative distance.
  double worst = 0;
  for (const Face& face : faces(hull)) {
    for (const Point3d& point : points) worst = std::max(worst, planeOf(face).signedDistanceTo(point));
  }
  return worst;
}

Corners grid(int side, int layers) {
  Corners points;
  // The index is split like a number in base side: with side 3, point 14 is x = 2, y = 1, z = 1.
  for (int i = 0; i < side * side * layers; ++i) points.emplace_back(i % side, i / side % side, i / (side * side));
  return points;
}

TEST(ConvexHull, OfFourPointsFacesOutwardsInEitherOrder) {
  EXPECT_TRUE(isSolid(hullOf({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}}), 1));
  EXPECT_TRUE(isSolid(hullOf({{0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 0, 3}}), 1));
  // Four points must span a volume, whereas a larger flat set gives a sheet, as a later test
  // shows.
  EXPECT_REFUSED(hullOf(rectangle(0, 0, 1, 1)), eBadInput);
  EXPECT_REFUSED(hullOf({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}), eBadInput);
  EXPECT_REFUSED(Body::convexHull(nullptr, 5), eBadInput);
}

TEST(ConvexHull, OfAGridWithRepeatedPointsIsAConvexSolidWithoutSlivers) {
  for (const Placement& placement : placements()) {
    for (int side = 2; side <= 9; ++side) {
      SCOPED_TRACE(testing::Message() << placement.name << ", side " << side);
      const Corners once = placed(placement.transform, grid(side, side));
      Corners points;
      // Side 2 gives three copies of each point, side 3 one, and side 4 two.
      for (int copy = 0; copy <= side % 3; ++copy) points.insert(points.end(), once.begin(), once.end());
      const Body hull = hullOf(points);
      EXPECT_TRUE(isSolid(hull, std::pow(side - 1, 3)));
      EXPECT_LT(overhang(hull, once), 1e-7);
      // This is Euler's formula for a closed surface of triangles: a cube with its 8 corners has
      // 12. It fails if a grid point inside a face is left unconnected.
      EXPECT_EQ(hull.faceCount(), 2 * hull.vertexCount() - 4);
      // A triangle on a unit grid has an area of at least 0.5; the rest is room for rounding.
      for (const Face& face : faces(hull)) EXPECT_GT(face.area(), 0.49);
    }
  }
}

TEST(ConvexHull, OfACloudHoldsEveryPoint) {
  std::mt19937 random(7);
  // The remainder is used because the standard fixes the output of mt19937 but not that of its
  // distributions. The coordinates run from 0 to 20 in steps of 0.001.
  const auto next = [&random] { return static_cast<double>(random() % 20001) / 1000; };
  Corners points;
  for (int i = 0; i < 2000; ++i) points.push_back({next(), next(), next()});
  const Body hull = hullOf(points);
  EXPECT_TRUE(isWellConnected(hull));
  EXPECT_LT(overhang(hull, points), 1e-6);
  // The full cube would hold 8000.
  EXPECT_GT(hull.volume(), 7000);
}

TEST(ConvexHull, OfPointsWithoutVolumeHasNone) {
  const Body sheet = hullOf(grid(3, 1));
  EXPECT_TRUE(isWellConnected(sheet));
  EXPECT_NEAR(sheet.volume(), 0, 1e-12);
  // These nine points lie on one line, and the next nine coincide, so neither set spans even a
  // sheet.
  EXPECT_TRUE(hullOf(grid(1, 9)).isNull());
  EXPECT_TRUE(hullOf(Corners(9, Point3d(1e20, 1e20, 1e20))).isNull());
}

TEST(HullBuilder, DependsOnTheRandomStateAlone) {
  std::vector<Vec3> points;
  for (const Point3d& point : grid(3, 3)) points.push_back({point.x, point.y, point.z});
  // This is a copy of the state. The first build advances the generator, so the second gives
  // another list of triangles until the copy is put back.
  const os::Random before = os::threadRandom();
  const std::vector<HullTriangle> first = convexHullBuild(points);
  EXPECT_NE(convexHullBuild(points), first);
  os::threadRandom() = before;
  EXPECT_EQ(convexHullBuild(points), first);
}

TEST(HullBuilder, GivesUpAtTheFaceLimit) {
  const std::vector<Vec3> octahedron{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // An octahedron has exactly 8 faces: the limit itself is allowed, and one less gives an empty
  // result instead of a partial hull.
  EXPECT_EQ(growHull(octahedron, {0, 1, 2, 3, 4, 5}, 8).size(), 8U);
  EXPECT_TRUE(growHull(octahedron, {0, 1, 2, 3, 4, 5}, 7).empty());
}

TEST(HullBuilder, HasItsSmallRoutines) {
  const HullPlane plane = convexHullPlane({0, 0, 2}, {5, 0, 2}, {0, 3, 2});
  EXPECT_EQ(plane.normal, (Vec3{0, 0, 1}));
  // The offset is minus the normal times a point of the plane, so that normal * p + offset is zero
  // on z = 2.
  EXPECT_EQ(plane.offset, -2);
  EXPECT_EQ(convexHullDeterminant4({1, 0, 2, -1, 3, 0, 0, 5, 2, 1, 4, -3, 1, 0, 5, 2}), 42);
  std::vector<double> values{1, 3, 2, 3};
  // The order is descending, and the result holds the old positions: 3 stood at 1 and 3, 2 at 2,
  // and 1 at 0. Equal values keep their order.
  EXPECT_THAT(convexHullSortWithIndex(values), testing::ElementsAre(1, 3, 2, 0));
  EXPECT_THAT(values, testing::ElementsAre(3, 3, 2, 1));
}

/// The hull's files take a narrow name, and add the extension themselves.
class HullFiles : public testing::Test {
protected:
  ~HullFiles() override {
    // A test may write just one of the files; removing one that does not exist is no error.
    for (const char* extension : {".obj", ".m"}) std::filesystem::remove(name + extension);
  }

  std::string contentOf(const char* extension) const {
    std::ifstream file(name + extension);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The random part keeps test runs at the same time from sharing files.
  const std::string name = testing::TempDir() + "murolith-hull-" + std::to_string(std::random_device()());
  const std::vector<Vec3> points{{0, 0, 0}, {2, 0, 0}, {0, 1.5, 0}};
  // The same triangle is listed from both sides, which gives the normals +z and -z.
  const std::vector<HullTriangle> triangles{{0, 1, 2}, {2, 1, 0}};
};

TEST_F(HullFiles, AreWrittenAsText) {
  ASSERT_TRUE(writeHullObjFile(points, triangles, false, name));
  EXPECT_EQ(contentOf(".obj"),
            "o\nv 0.000000 0.000000 0.000000\nv 2.000000 0.000000 0.000000\nv 0.000000 1.500000 0.000000\n"
            "vn 0.000000 0.000000 1.000000\nvn 0.000000 0.000000 -1.000000\nf 1//1 2//1 3//1\nf 3//2 2//2 1//2\n");
  EXPECT_EQ(readObjVertices(name), points);

  // With the flag set each triangle writes its own three vertices, so two triangles give six and
  // the second uses 4 to 6.
  ASSERT_TRUE(writeHullObjFile(points, triangles, true, name));
  EXPECT_THAT(contentOf(".obj"), testing::EndsWith("f 1//1 2//1 3//1\nf 4//2 5//2 6//2\n"));
  EXPECT_EQ(readObjVertices(name), (std::vector{points[0], points[1], points[2], points[2], points[1], points[0]}));

  ASSERT_TRUE(writeHullMatrixFile(points, triangles, name));
  EXPECT_EQ(contentOf(".m"),
            "vertices = [\n0.000000, 0.000000, 0.000000;\n2.000000, 0.000000, 0.000000;\n"
            "0.000000, 1.500000, 0.000000;\n];\n\n\nfaces = [\n 1, 2, 3;\n 3, 2, 1;\n];\n\n\n");
}

TEST_F(HullFiles, AreReadWhateverTheLengthOfTheirLines) {
  // Further numbers after the third are dropped, a missing one reads as 0, and the vn line is
  // skipped. The last line is longer than usual and has no line end.
  std::ofstream(name + ".obj") << "v 1 +2e1 -.5 4 5\nvn 9 9 9\nv" << std::string(1000, ' ') << "7 8";
  EXPECT_EQ(readObjVertices(name), (std::vector<Vec3>{{1, 20, -0.5}, {7, 8, 0}}));
  // Five numbers were accepted above; a sixth makes the whole file unreadable.
  std::ofstream(name + ".obj") << "v 1 2 3 4 5 6\n";
  EXPECT_EQ(readObjVertices(name), std::nullopt);
}

TEST_F(HullFiles, ThatDoNotOpenAreReported) {
  // The path goes through a directory that does not exist, so opening must fail.
  const std::string nowhere = name + "/" + std::string(1000, 'x');
  EXPECT_FALSE(writeHullObjFile(points, triangles, false, nowhere));
  EXPECT_FALSE(writeHullMatrixFile(points, triangles, nowhere));
  EXPECT_EQ(readObjVertices(nowhere), std::nullopt);
}

}  // namespace
}  // namespace Tolvar
