// Murolith as a host sees it: the public headers and the shared library, nothing else.
#include <gtest/gtest.h>

#include <random>

#include <Tolvar/Murolith.h>

#include "support/ByteStream.h"
#include "support/Placements.h"
#include "support/SampleSolids.h"
#include "support/TemporaryFile.h"
#include "support/TriangleMeasures.h"

using namespace Tolvar;

namespace {

TEST(Client, MakesCutsAndStoresTheSolidOfEveryFactory) {
  const Plane cut(Point3d(0.1, 0.2, 0.3), Vector3d(1, 2, 3));
  for (const support::SampleSolid& sample : support::sampleSolids()) {
    SCOPED_TRACE(sample.name);
    EXPECT_NEAR(support::TriangleMeasures(sample.body).volume, sample.volume, 1e-6);
    EXPECT_NEAR(support::restored(support::saved(sample.body)).volume(), sample.volume, 1e-6);
    const Body below = sample.body - cut;
    EXPECT_TRUE(below.isValid(2));
    EXPECT_EQ(below.interfere(sample.body), BodyInterferenceType::kOverlapping);
  }
}

TEST(Client, SubtractsFlushWindowsAndExchangesTheWall) {
  for (const auto& [name, place] : support::placements()) {
    SCOPED_TRACE(name);
    Body wall = Body::box({0, 0, 0}, {8, 1, 3}).transform(place);
    for (const double left : {1, 5}) wall -= Body::box({left, 0, 1}, {2, 1, 1}).transform(place);
    EXPECT_EQ(wall.contains(place * Point3d(2, 0.5, 1.5)), PointInBodyLocation::kOutside);

    const support::TemporaryFile file;
    wall.saveToSat(file.path());
    const Body imported = Body::restore(file.path());
    EXPECT_EQ(imported.faceCount(), 14);
    EXPECT_NEAR(imported.volume(), 20, 1e-6);
  }
}

TEST(Client, CatchesErrorCodesAndSharesTheLibrarysGlobals) {
  try {
    Body::pipe(Line3d::kZAxis, Vector3d::kNull, 1, 2, 8);
    ADD_FAILURE();
  } catch (ErrorCode code) {
    EXPECT_EQ(code, eInnerRadiusMustBeSmallerThanOuterRadius);
  }
  EXPECT_EQ(gEpsAbs, 1e-6);
  EXPECT_TRUE(Transf3d::kIdentity.isIdentity());
  EXPECT_EQ(setValidityCheckingLevel(2), 1);
  EXPECT_EQ(setValidityCheckingLevel(1), 2);
}

TEST(Client, PassesEntitiesBothWays) {
  Body body = Body::box({0, 0, 0}, {1, 2, 3});
  body.addVertex(new Vertex(Point3d(9, 9, 9)));
  EXPECT_EQ(body.vertexCount(), 9);

  Body two = body.copy().translate({5, 0, 0}).combine(body);
  std::vector<Body*> lumps;
  two.decomposeIntoLumps(lumps);
  two = Body();
  ASSERT_EQ(lumps.size(), 2u);
  for (Body* lump : lumps) {
    EXPECT_NEAR(lump->volume(), 6, 1e-12);
    delete lump;
  }
}

/// Boxes, leaning prisms and cuts on a lattice that is turned and moved without a sine, so that the input is the same
/// everywhere.
Body chainOfBooleans() {
  std::mt19937 random(5);
  const auto pick = [&](int count) { return static_cast<double>(random() % count); };
  const Transf3d site(Point3d(654321.1, -123456.7, 89.3), Vector3d(2, 2, 1) / 3, Vector3d(-2, 1, 2) / 3,
                      Vector3d(1, -2, 2) / 3);
  Body body = Body::box({0, 0, 0}, {8, 8, 8}).transform(site);
  for (int step = 0; step < 60; ++step) {
    const Point3d corner{pick(8), pick(8), pick(8)};
    const Vector3d size{1 + pick(3), 1 + pick(3), 1 + pick(3)};
    const Point3d base[] = {corner, corner + Vector3d(size.x, 0, 0), corner + Vector3d(0, size.y, 0)};
    Body tool = step % 2 ? Body::box(corner, size) : Body::extrusion(base, nullptr, 3, Vector3d::kZDir, size);
    tool.transform(site);
    body = step % 5 ? body - tool : body + tool;
  }
  return body - Plane(site * Point3d(6, 6, 6), site * Vector3d(1, 2, 2));
}

std::uint64_t checksumOf(const std::string& bytes) {
  std::uint64_t sum = 0;
  for (const unsigned char byte : bytes) sum = sum * 1000003 + byte;
  return sum;
}

// The checksum is the same on every system. It changes with the order of a result's entities and with its last bits:
// after such a change, take the new one from any system, and see that the others agree.
TEST(Client, AChainOfBooleansSavesTheSameBytesEverywhere) {
  const Body body = chainOfBooleans();
  ASSERT_TRUE(body.isValid(2));
  EXPECT_GT(body.faceCount(), 100);
  EXPECT_EQ(support::saved(chainOfBooleans()), support::saved(body));
  EXPECT_EQ(checksumOf(support::saved(body)), 561350166577845505u);
}

}  // namespace
