#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <Tolvar/Murolith.h>

#include "Tessmark/streams/RecordSet.h"
#include "Tessmark/streams/Stream.h"
#include "support/ByteStream.h"
#include "support/Connectivity.h"
#include "support/Slabs.h"
#include "support/TemporaryFile.h"

namespace Tolvar {
namespace {

using support::bytesOf;
using support::ByteStream;
using support::restored;
using support::saved;
using testing::ElementsAre;

constexpr std::uint32_t kLast = 0x80000000;

std::string header(int vertexCount, int edgeCount, int faceCount, int surfaceCount = 0, int curveCount = 0) {
  return "Zembrant" + bytesOf(1000, vertexCount, edgeCount, faceCount, surfaceCount, curveCount, 1);
}

std::string vertex(double x, double y, double z) { return bytesOf(x, y, z, '\0'); }

std::string run(const std::vector<int>& corners, Color color = 1) {
  std::string bytes;
  for (const int& corner : corners) bytes += bytesOf(&corner == &corners.back() ? kLast : 0U, corner, -1, color);
  return bytes;
}

std::string face(int surface = -1, Color color = 1, int tagCode = 16) { return bytesOf(0, surface, color, tagCode); }

std::string threeVertices() { return vertex(0, 0, 0) + vertex(2, 0, 0) + vertex(0, 2, 0); }

Zembrant2::Body recordsOf(const std::string& bytes) {
  ByteStream callback(bytes);
  Zembrant2::Stream stream(callback);
  Zembrant2::Body records;
  EXPECT_TRUE(records.read(stream));
  EXPECT_EQ(callback.unread(), 0U);
  return records;
}

template <class Field>
Field next(ByteStream& stream) {
  Field field{};
  stream.read(&field, sizeof field);
  return field;
}

TEST(BodyStream, HoldsABoxFieldByField) {
  Body box = Body::box({1, 2, 3}, {4, 5, 6});
  box.setColor(7);
  box.data().flags = 0x35;
  box.addVertex(new Vertex({9, 9, 9}));
  ByteStream stream;
  box.save(&stream);
  EXPECT_EQ(stream.writeCount(), 1);
  EXPECT_TRUE(support::isWellConnected(box));

  ASSERT_EQ(stream.bytes().size(), 36U + 8 * 25 + 24 * 16 + 6 * 16);
  EXPECT_EQ(bytesOf(next<std::uint64_t>(stream)), "Zembrant");
  for (const int expected : {1000, 8, 24, 6, 0, 0, 0x35}) EXPECT_EQ(next<std::int32_t>(stream), expected);

  std::vector<Point3d> points;
  for (const Vertex* original = box.vertexList(); points.size() < 8; original = original->next()) {
    points.push_back({next<double>(stream), next<double>(stream), next<double>(stream)});
    EXPECT_EQ(bytesOf(points.back()), bytesOf(original->point()));
    EXPECT_EQ(next<char>(stream), 0);
  }

  // A run follows its face's loop from the first edge. The faces come in the order of a copy's list, which is the
  // first face and then the others from the last back: for a box, the order in which their sides were made.
  std::vector<const Face*> sides;
  for (const Face& side : faces(box)) sides.push_back(&side);
  std::reverse(sides.begin() + 1, sides.end());
  for (const Face* side : sides) {
    int corner = 0;
    for (const Edge& edge : edges(*side)) {
      EXPECT_EQ(next<std::uint32_t>(stream), ++corner == 4 ? kLast : 0);
      EXPECT_EQ(bytesOf(points.at(next<std::int32_t>(stream))), bytesOf(edge.point()));
      EXPECT_EQ(next<std::int32_t>(stream), -1);
      EXPECT_EQ(next<Color>(stream), 7);
    }
    EXPECT_EQ(corner, 4);
  }
  std::vector<int> tagCodes;
  for (const Face* side : sides) {
    for (const int expected : {0, -1, 7, side->tagCode()}) EXPECT_EQ(next<std::int32_t>(stream), expected);
    tagCodes.push_back(side->tagCode());
  }
  EXPECT_THAT(tagCodes, ElementsAre(16, 32, 8, 4, 2, 1));
  EXPECT_EQ(stream.unread(), 0U);
  EXPECT_EQ(restored(stream.bytes()).data().flags, 0x35U);
}

// A client's callback serves reads of a field's size, and no larger.
TEST(BodyStream, AsksTheClientForOneFieldAtATime) {
  struct Client final : SaveRestoreCallback {
    explicit Client(std::string bytes) : stream(std::move(bytes)) {}
    void write(const void*, std::uint32_t) override {}
    void read(void* buffer, std::uint32_t count) override {
      sizes.insert(count);
      stream.read(buffer, count);
    }
    ByteStream stream;
    std::set<std::uint32_t> sizes;
  };
  const Body pipe = Body::cylinder({Point3d(0, 0, 0), Vector3d(0, 0, 5)}, 1, 64);
  const std::string bytes = saved(pipe);
  Client client(bytes);
  EXPECT_EQ(saved(Body::restore(&client)), bytes);
  EXPECT_EQ(client.stream.unread(), 0U);
  EXPECT_THAT(client.sizes, testing::IsSubsetOf({1U, 4U, 8U, 128U, 144U}));
}

TEST(BodyStream, HoldsAnEmptyBodyAsAHeader) {
  EXPECT_EQ(saved(Body()), header(0, 0, 0));
  EXPECT_TRUE(restored(header(0, 0, 0)).isNull());
}

TEST(BodyStream, JoinsAHoleByABridge) {
  Body frame = support::perforatedSlab(1, 1);
  Color color = 0;
  for (Face& side : faces(frame)) side.setColor(99);
  for (Edge& edge : edges(frame)) edge.setColor(++color);

  const Zembrant2::Body records = recordsOf(saved(frame));
  ASSERT_EQ(records.edges.size(), 8U * 4 + 2 * 10);
  std::multiset<std::uint32_t> flags;
  for (std::size_t i = 0; i < records.edges.size(); ++i) {
    flags.insert(records.edges[i].flags & ~kLast);
    if ((records.edges[i].flags & ~kLast) != 0x802) continue;
    EXPECT_EQ(records.edges[i].color, records.edges[i - 1].color);
  }
  EXPECT_EQ(flags.count(0xC00), 8U);
  EXPECT_EQ(flags.count(0x802), 4U);

  const Body back = restored(saved(frame));
  EXPECT_EQ(back.faceCount(), 10);
  int bridges = 0;
  for (const Edge& edge : edges(back)) {
    EXPECT_EQ(edge.face()->color(), 99);
    EXPECT_EQ(edge.face()->data().loopCount(), 1);
    EXPECT_EQ(edge.isBridge(), edge.partner()->face() == edge.face());
    bridges += edge.isBridge();
  }
  EXPECT_EQ(bridges, 4);
  EXPECT_EQ(saved(back).size(), saved(frame).size());
}

// Each run sets out along the first edge of its face's outline and goes round the outline in its order, also where a
// bridge leaves from the outline's first corner, so that each bridge follows the edge whose colour it takes. The runs
// come in the order of a copy's faces: the first, then the others from the last back.
TEST(BodyStream, WalksEachFaceFromTheFirstEdgeOfItsOutline) {
  const std::pair<const char*, Body> bodies[] = {
      {"frame", support::perforatedSlab(1, 1)},
      {"hole at the first corner",
       support::slab({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}})},
  };
  for (const auto& [name, body] : bodies) {
    SCOPED_TRACE(name);
    Color color = 0;
    for (Edge& edge : edges(body)) edge.setColor(++color);

    std::vector<const Face*> order;
    for (const Face& side : faces(body)) order.push_back(&side);
    std::reverse(order.begin() + 1, order.end());
    std::vector<std::vector<Color>> outlines, walked(1);
    for (const Face* side : order) {
      std::vector<Color>& outline = outlines.emplace_back();
      for (const Edge& edge : edges(side->data().outerLoop())) outline.push_back(edge.color());
    }
    Color previous = 0;  // in the run
    for (const Zembrant2::EdgeRecord& record : recordsOf(saved(body)).edges) {
      if ((record.flags & ~kLast) == 0x802) {
        EXPECT_EQ(record.color, previous) << "a bridge continues the edge before it";
      }
      walked.back().push_back((record.flags & ~kLast) == 0 ? record.color : 0);  // 0: a bridge or an edge of a hole
      previous = record.color;
      if (record.flags & kLast) {
        walked.emplace_back();
        previous = 0;
      }
    }
    walked.pop_back();
    ASSERT_EQ(walked.size(), outlines.size());
    for (std::size_t run = 0; run < walked.size(); ++run) {
      EXPECT_EQ(walked[run].front(), outlines[run].front()) << run;
      std::erase(walked[run], 0);
    }
    EXPECT_EQ(walked, outlines);
  }
}

TEST(BodyStream, WritesEvenLoopsThatCannotBeJoined) {
  const Body frame = support::perforatedSlab(1, 1);
  for (Vertex& corner : vertices(frame)) corner.setPoint(corner.point() * std::numeric_limits<double>::max());
  EXPECT_EQ(recordsOf(saved(frame)).edges.size(), 48U);
}

TEST(BodyStream, KeepsEachKindOfSurface) {
  const std::string frame = bytesOf(1.0, 2.0, 3.0, 0.0, 0.0, 2.0, 1.0, 0.0, 0.0);
  const std::string surfaceRecords[] = {
      bytesOf(0),
      bytesOf(1, 1.0, 2.0, 3.0, 0.0, 0.0, 2.0, 0.0, 1.0, 0.0, 5.0, 12, 4),
      bytesOf(2) + frame + bytesOf(5.0, -0.25, 12, 2),
      bytesOf(3, 1.0, 2.0, 3.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 5.0, 12, 12),
      bytesOf(4) + frame + bytesOf(5.0, 1.5, 12, 20),
  };
  for (int type = 0; type < 5; ++type) {
    const std::string bytes = header(3, 3, 1, 1) + threeVertices() + run({0, 1, 2}) + face(0) + surfaceRecords[type];
    const Body body = restored(bytes);
    ASSERT_EQ(body.faceList()->surface(), body.surfaceList());
    EXPECT_EQ(body.surfaceList()->type(), type);
    EXPECT_TRUE(body.vertexList()->hasSurfaceNormal(body.surfaceList()));
    EXPECT_EQ(saved(body), bytes) << type;
  }
}

TEST(BodyStream, PassesOverCurvesAndForeignHeaders) {
  const std::string curves = bytesOf(0) + bytesOf(1) + std::string(128, '\x40') + bytesOf(2.0, 8, 8) +
                             bytesOf(36, 0, 0) + std::string(144, '\x40');
  const std::string triangle = threeVertices() + run({0, 1, 2}) + face();
  ByteStream stream("Whatever" + bytesOf(7, 3, 3, 1, 0, 3, 1) + triangle + curves + "more");
  EXPECT_EQ(saved(Body::restore(&stream)), header(3, 3, 1) + triangle);
  EXPECT_EQ(stream.unread(), 4U);
}

TEST(BodyStream, ReadsOnlyNormalNumbers) {
  using Limits = std::numeric_limits<double>;
  const Zembrant2::Body records = recordsOf(header(2, 0, 0) + vertex(Limits::quiet_NaN(), -Limits::infinity(), -0.0) +
                                            vertex(Limits::denorm_min(), -Limits::min(), 0.1));
  EXPECT_EQ(bytesOf(records.vertices[0].point, records.vertices[1].point),
            bytesOf(0.0, 0.0, 0.0, 0.0, -Limits::min(), 0.1));
}

TEST(BodyStream, DropsRunsWithoutAreaTogetherWithTheirRecords) {
  // The last three points lie on one line, so far away that their products about the origin are rounded.
  const std::string points = threeVertices() + vertex(1e6 + 0.1, 3e6 + 0.1, 0.7) + vertex(1e6 + 0.1, 3e6 + 0.1, 1.3) +
                             vertex(1e6 + 0.1, 3e6 + 0.1, 2.9);
  const Body body = restored(header(6, 13, 3) + points + run({0, 1}, 10) + run({3, 4, 5}, 11) + run({0, 1, 2}, 12) +
                             run({2, 1, 0}, 13) + bytesOf(0, 0, -1, 14, 0, 1, -1, 14) + face(-1, 20, 1) +
                             face(-1, 21, 2) + face(-1, 22, 4));
  std::vector<std::vector<int>> found;
  for (const Face& kept : faces(body)) found.push_back({kept.edgeLoop()->color(), kept.color(), kept.tagCode()});
  EXPECT_THAT(found, ElementsAre(ElementsAre(12, 22, 4), ElementsAre(13, 0, 16)));
}

// A bridge whose run has no way back stays a bridge, whether or not it is also marked approximating.
TEST(BodyStream, KeepsOnlyTheMarksThatAnEdgeCanHave) {
  const auto edge = [](std::uint32_t flags, int start) { return bytesOf(flags, start, -1, 1); };
  const Body body =
      restored(header(4, 8, 2) + threeVertices() + vertex(0.5, 0.5, 0) + edge(3, 0) + edge(0x802, 3) + edge(0xC01, 0) +
               edge(3, 1) + edge(kLast | 0x70, 2) + edge(2, 0) + edge(0, 1) + edge(kLast, 2) + face() + face());
  std::vector<std::uint32_t> flags;
  for (const Edge& kept : edges(body)) flags.push_back(kept.flags());
  EXPECT_THAT(flags, ElementsAre(1, 2, 1, 3, 0, 2, 0, 0));
}

TEST(BodyStream, GivesAnEmptyBodyForDamage) {
  const std::string points = threeVertices(), triangle = points + run({0, 1, 2});
  const std::pair<const char*, std::string> cases[] = {
      {"negative vertex count", header(-1, 0, 0)},
      {"negative curve count", header(3, 3, 1, 0, -5) + triangle + face()},
      {"vertex beyond the last", header(3, 3, 1) + points + run({0, 1, 3}) + face()},
      {"negative vertex", header(3, 3, 1) + points + run({0, -1, 2}) + face()},
      {"surface beyond the last", header(3, 3, 1, 1) + triangle + face(1) + bytesOf(0)},
      {"unknown surface", header(3, 3, 1, 1) + triangle + face() + bytesOf(5)},
      {"unknown curve", header(3, 3, 1, 0, 1) + triangle + face() + bytesOf(2)},
  };
  for (const auto& [what, bytes] : cases) {
    const Body body = restored(bytes);
    EXPECT_TRUE(body.isNull() && body.vertexCount() == 0) << what;
  }
}

TEST(BodyStream, LetsTheCallbacksExceptionThrough) {
  const std::string bytes = saved(Body::cylinder(Line3d::kZAxis, 1, 4));
  for (std::size_t length = 0; length < bytes.size(); length += 3) {
    EXPECT_THROW(restored(bytes.substr(0, length)), std::out_of_range) << length;
  }
  // Not an allocation failure: the counts reserve no more than a bounded number of records.
  constexpr int kHuge = std::numeric_limits<std::int32_t>::max();
  EXPECT_THROW(restored(header(kHuge, kHuge, kHuge, kHuge, kHuge) + threeVertices()), std::out_of_range);
  EXPECT_THROW(Body().save(static_cast<SaveRestoreCallback*>(nullptr)), ErrorCode);
  EXPECT_THROW(Body::restore(static_cast<SaveRestoreCallback*>(nullptr)), ErrorCode);
}

TEST(BodyStream, HasInertForms) {
  const support::TemporaryFile file;
  Body::box({0, 0, 0}, {1, 1, 1}).save(file.path());
  EXPECT_FALSE(file.exists());
  EXPECT_TRUE(Body::restore(stdin).isNull());
}

}  // namespace
}  // namespace Tolvar
