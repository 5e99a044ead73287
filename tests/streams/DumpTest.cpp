#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Tessmark/profile2d/profiles/Profile2D.h"
#include "Tessmark/streams/dump/BodyDump.h"
#include "Tessmark/streams/dump/GeometryDump.h"
#include "support/ByteStream.h"
#include "support/Connectivity.h"
#include "support/Slabs.h"
#include "support/TemporaryFile.h"

namespace Tolvar {
namespace {

using support::bytesOf;
using support::TemporaryFile;

template <class Object>
std::string dumped(void (*write)(BodyDumpFile&, const Object&), const Object& object) {
  const TemporaryFile temporary;
  BodyDumpFile file;
  EXPECT_TRUE(file.openForWrite(temporary.path()));
  write(file, object);
  EXPECT_TRUE(file.close());
  return temporary.read();
}

template <class Object>
void load(void (*read)(BodyDumpFile&, Object&), const std::string& bytes, Object& object) {
  const TemporaryFile temporary(bytes);
  BodyDumpFile file;
  EXPECT_TRUE(file.openForRead(temporary.path()));
  read(file, object);
}

// Where the fields lie in the dump of a box.
constexpr std::size_t kVertexSize = 56, kEdgeSize = 76;
constexpr std::size_t kVertices = 8, kEdgeCount = kVertices + 8 * kVertexSize, kEdges = kEdgeCount + 8;
constexpr std::size_t kFaces = kEdges + 24 * kEdgeSize + 4, kFirstLoopEdges = kFaces + 44;
constexpr std::size_t kStartVertex = 24, kPartner = 48, kRingNext = 56, kLinkWord = 68;

std::string dumpOfBox() { return dumped(writeBodyDump, Body::box({0, 0, 0}, {1, 2, 3})); }

TEST(Dump, HasTheLayoutOfItsFormat) {
  const std::string bytes = dumpOfBox();
  ASSERT_EQ(bytes.size(), kFaces + 6 * (32 + 12 + 4 * 8 + 12));
  EXPECT_EQ(bytes.substr(0, kVertices), bytesOf(4, 8));
  EXPECT_EQ(bytes.substr(kEdgeCount, 8), bytesOf(std::uint64_t{24}));
  EXPECT_EQ(bytes.substr(kFaces - 4, 8), bytesOf(6, 5));
  for (std::size_t edge = kEdges + kEdgeSize; edge < kFaces - 4; edge += kEdgeSize)
    EXPECT_GT(bytes[edge], bytes[edge - kEdgeSize]);
}

TEST(Dump, KeepsEveryLinkAndNoFlag) {
  // Two holes touch, so that four half-edges share a ring.
  Body body = support::slab(
      {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}, {{2, 2}, {2, 3}, {3, 3}, {3, 2}}});
  Color color = 0;
  for (Edge& edge : edges(body)) {
    edge.setColor(++color);
    edge.setApproxFlag(kOn);
    edge.face()->setTagCode(color);
  }
  const std::string bytes = dumped(writeBodyDump, body);

  const Body box = Body::box({0, 0, 0}, {1, 1, 1});
  Body back = box;
  load(readBodyDump, bytes, back);
  EXPECT_EQ(box.faceCount(), 6);
  EXPECT_TRUE(support::isWellConnected(back));
  EXPECT_DOUBLE_EQ(back.volume(), 14);
  EXPECT_EQ(dumped(writeBodyDump, back), bytes);
  for (const Edge& edge : edges(back)) EXPECT_EQ(edge.flags(), 0U);
}

TEST(Dump, NeverTakesALinkWordFromTheFile) {
  std::string bytes = dumpOfBox();
  for (const std::size_t word : {kVertices + kVertexSize - 8, kEdges + kLinkWord, bytes.size() - 8})
    bytes.replace(word, 8, "notanadr");
  Body body;
  load(readBodyDump, bytes, body);
  EXPECT_EQ(dumped(writeBodyDump, body), dumpOfBox());
}

TEST(Dump, RefusesBadBodies) {
  const std::string good = dumpOfBox();
  const auto idAt = [&](std::size_t offset) { return good.substr(offset, 8); };
  const std::string unknown = bytesOf(std::uint64_t{999}), none = bytesOf(std::uint64_t{0});
  const struct {
    const char* what;
    std::size_t offset;
    std::string bytes;
  } cases[] = {
      {"wrong body tag", 0, bytesOf(3)},
      {"wrong face tag", kFaces, bytesOf(4)},
      {"negative count", 4, bytesOf(-1)},
      {"huge vertex count", 4, bytesOf(0x7FFFFFFF)},
      {"huge edge count", kEdgeCount, bytesOf(~std::uint64_t{0})},
      {"a coordinate that is no number", kVertices + 8, bytesOf(std::nan(""))},
      {"two vertices of one id", kVertices + kVertexSize, idAt(kVertices)},
      {"unknown vertex", kEdges + kStartVertex, unknown},
      {"unknown partner", kEdges + kPartner, unknown},
      {"a partner that does not answer", kEdges + kPartner, none},
      {"a ring that ends", kEdges + kRingNext, none},
      {"a ring with a tail", kEdges + kRingNext, idAt(kEdges)},
      {"a ring that strays to other vertices", kEdges + kRingNext, idAt(kEdges + kEdgeSize)},
      {"unknown edge in a loop", kFirstLoopEdges, unknown},
      {"an edge named twice", kFirstLoopEdges + 8, idAt(kFirstLoopEdges)},
  };
  for (const auto& c : cases) {
    Body body = Body::box({0, 0, 0}, {1, 1, 1});
    EXPECT_THROW(load(readBodyDump, std::string(good).replace(c.offset, c.bytes.size(), c.bytes), body), std::exception)
        << c.what;
    EXPECT_TRUE(body.isNull()) << c.what;
  }
  for (std::size_t length = 0; length < good.size(); length += 29) {
    Body body;
    EXPECT_THROW(load(readBodyDump, good.substr(0, length), body), std::exception) << length;
  }
}

TEST(Dump, AddsAFaceGivenByPoints) {
  const auto corner = [](double x, double y) { return dumped(writeDumpPoint3d, KxGePoint3d(x, y, 5)) + bytesOf(77); };
  EXPECT_EQ(corner(1, 2), bytesOf(6, 1.0, 2.0, 5.0, 77));
  const std::string bytes = bytesOf(5, 2, 3) + corner(0, 0) + corner(8, 0) + corner(0, 8) + bytesOf(3) + corner(1, 1) +
                            corner(1, 3) + corner(3, 1) + bytesOf(32);
  Body body;
  load(readDumpPointFace, bytes, body);
  EXPECT_THROW(load(readDumpPointFace, bytes.substr(0, bytes.size() - 1), body), std::exception);
  ASSERT_EQ(body.faceCount(), 1);
  EXPECT_EQ(body.vertexCount(), 6);
  EXPECT_DOUBLE_EQ(body.faceList()->area(), 30);
  EXPECT_EQ(body.faceList()->tagCode(), 32);
}

TEST(Dump, KeepsContoursAndTurnsThemAsTheirRecordSays) {
  const auto entry = [](double x, double y, double bulge, std::int64_t data, int flags) {
    return bytesOf(1, x, y, bulge, data, flags);
  };
  const std::string triangle =
      bytesOf(2, 3) + entry(0, 0, 0, -5000000000, 0x101) + entry(0, 3, -0.25, 0, 0) + entry(4, 0, 0, 7, 0);
  const std::string clockwise = triangle + bytesOf('\1', '\0'),
                    open = bytesOf(2, 1) + entry(1, 1, 0, 0, 0) + bytesOf('\0', '\1');

  Profile2D profile;
  load(readDumpProfile, bytesOf(3, 2) + clockwise + open, profile);
  ASSERT_EQ(profile.count(), 2U);
  EXPECT_EQ(profile[0]->tagAt(0), (SegmentTag{-5000000000, 0x101}));
  EXPECT_EQ(dumped(writeDumpProfile, profile), bytesOf(3, 2) + clockwise + open);

  Contour2D turned;
  load(readDumpContour, triangle + bytesOf('\1', '\1'), turned.impl());
  EXPECT_LT(profile[0].area(), -6);
  EXPECT_DOUBLE_EQ(turned.area(), -profile[0].area());

  EXPECT_THROW(load(readDumpProfile, bytesOf(3, 0x7FFFFFFF) + clockwise, profile), std::exception);
  EXPECT_EQ(profile.count(), 2U);
}

TEST(Dump, NeedsAnOpenFile) {
  BodyDumpFile file;
  EXPECT_FALSE(file.openForRead(TemporaryFile().path()));
  EXPECT_THROW(writeDumpPoint2d(file, {1, 2}), std::exception);
}

}  // namespace
}  // namespace Tolvar
