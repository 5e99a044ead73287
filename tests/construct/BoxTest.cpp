/*
 * Pins down what callers may rely on in boxes and tetrahedra: the order of vertices and faces, the
 * tag and normal of each box face, and the sizes at which a solid becomes empty.
 */
#include <gmock/gmock.h>

#include <limits>

#include "support/Connectivity.h"

namespace Tolvar {
namespace {

using support::isWellConnected;

TEST(Box, HasItsVerticesAndFacesInTheAgreedOrder) {
  // The second box starts at the opposite corner with negative sizes and fills the same space, so
  // both must give identical lists.
  for (const Body& box : {Body::box({0, 0, 0}, {1, 2, 3}), Body::box({1, 2, 3}, {-1, -2, -3})}) {
    EXPECT_TRUE(isWellConnected(box));
    EXPECT_EQ(box.data().kind, BodyKind::kBox);
    EXPECT_DOUBLE_EQ(box.volume(), 6);

    std::vector<double> corners;
    // The dot product packs a corner into one number: (1, 0, 3) becomes 103.
    for (const Vertex& vertex : vertices(box)) corners.push_back(vertex.point() % Vector3d(100, 10, 1));
    EXPECT_THAT(corners, testing::ElementsAre(0, 100, 20, 3, 120, 103, 23, 123));

    using Side = std::pair<int, KxGeVector3d>;
    std::vector<Side> sides;
    for (const Face& face : faces(box)) sides.emplace_back(face.tagCode(), normalOf(face));
    EXPECT_EQ(
        sides,
        (std::vector<Side>{
            {16, {0, -1, 0}}, {1, {0, 0, 1}}, {2, {0, 0, -1}}, {4, {1, 0, 0}}, {8, {-1, 0, 0}}, {32, {0, 1, 0}}}));
  }
}

TEST(Box, IsEmptyWithoutExtent) {
  // Addresses are compared, so an empty box must share the data of gEmptyBody.
  for (const double size : {0.0, 1e-6, -1e-6, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(&Body::box({0, 0, 0}, {1, size, 1}).data(), &gEmptyBody.data()) << size;
  EXPECT_TRUE(Body::box({0, 0, 0}, {1, 1.0000001e-6, 1}).isValid(1));
}

TEST(Tetrahedron, KeepsTheOrderOfItsPoints) {
  const Point3d o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const Body body = Body::tetrahedron(o, x, y, z);
  EXPECT_TRUE(isWellConnected(body));
  EXPECT_EQ(body.data().kind, BodyKind::kTetrahedron);
  EXPECT_EQ(body.faceList()->tagCode(), 0);
  EXPECT_NEAR(body.volume(), 1.0 / 6, 1e-15);
  // Swapping two points turns the solid inside out, and the negative volume is kept.
  EXPECT_NEAR(Body::tetrahedron(o, y, x, z).volume(), -1.0 / 6, 1e-15);
  EXPECT_EQ(Body::tetrahedron(o, x, y, {1, 1, 0}).faceCount(), 4);
  EXPECT_TRUE(Body::tetrahedron(o, x, y, {1e-6, 0, 0}).isNull());
}

}  // namespace
}  // namespace Tolvar
