/*
 * Exercises edits of contours stored as vertices, where a vertex holds the bulge and tag of the
 * segment that starts there. Most tests run once for the light and once for the cached
 * implementation, through a fixture whose factories pick the type, and compare the full vertex
 * list with a literal one. A randomized test then edits a cached contour and compares its answers
 * with those of a fresh light copy. The rest covers copying and assignment, tag bits and the order
 * of traversal callbacks.
 */
#include <limits>
#include <string>
#include <vector>

#include <Tolvar/ArcApproximation.h>

#include "platform/kxbase/KxGeExtents2d.h"
#include "support/Contours.h"

namespace Tolvar {
namespace {

using namespace support;
using enum Status2D;

// The sizes are asserted first because the loop indexes both lists. A bulge may be off by 1e-9,
// but a tag has to match exactly, also on the last vertex of an open contour, where no segment
// starts.
void expectVertices(const Contour2D& contour, const std::vector<ContourVertex>& expected) {
  ASSERT_EQ(contour.vertices().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_THAT(contour.vertices()[i].point, IsAt(expected[i].point)) << i;
    EXPECT_NEAR(contour.vertices()[i].bulge, expected[i].bulge, 1e-9) << i;
    EXPECT_EQ(contour.vertices()[i].tag, expected[i].tag) << i;
  }
}

class ContourEditing : public testing::TestWithParam<ImplType> {
protected:
  static Contour2D open(std::initializer_list<ContourVertex> vertices) { return openContour(vertices, GetParam()); }
  static Contour2D closed(std::initializer_list<ContourVertex> vertices) { return closedContour(vertices, GetParam()); }
  static Contour2D square() { return closed({{{0, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}}); }
};

INSTANTIATE_TEST_SUITE_P(LightAndCached, ContourEditing, testing::Values(ImplType::kLight, ImplType::kCached));

TEST_P(ContourEditing, OnlyVertexIndicesWrapAndOnlyWhenClosed) {
  Contour2D contour = square();
  KxGePoint2d point;
  Segment2D seg;
  // With four vertices, index 5 wraps to vertex 1 at (2, 0), while -1 does not wrap backwards.
  // Segment 3 is the closing one, from (0, 2) to (0, 0), and segment 4 is refused rather than
  // taken as segment 0.
  EXPECT_EQ(contour.getPointAt(5, point), kOk);
  EXPECT_THAT(point, IsAt(2, 0));
  EXPECT_EQ(contour.getPointAt(-1, point), kInvalidIndex);
  EXPECT_EQ(contour.getSeg(3, seg), kOk);
  EXPECT_THAT(seg.endPt(), IsAt(0, 0));
  EXPECT_EQ(contour.getSeg(4, seg), kInvalidIndex);
  EXPECT_EQ(contour.setTagDataAt(4, 1), kInvalidIndex);
  EXPECT_EQ(contour.removeVertexAt(4), kInvalidIndex);
  EXPECT_EQ(contour->insertVertexAt(5, {}, 0, nullptr), kInvalidIndex);
  // The write must have no lasting effect: asking for index 4 again gives a zero tag, and tag 0
  // shows that the index did not wrap onto the first vertex.
  contour->tagAtForWrite(4).data = 1;
  EXPECT_TRUE(contour->tagAtForWrite(4).isZero());
  EXPECT_TRUE(contour->tagAt(0).isZero());

  contour.setClosed(false);
  EXPECT_EQ(contour.setBulgeAt(4, 1), kInvalidIndex);
  EXPECT_EQ(contour.segKind(3), SegmentKind::kNone);
  contour.clear();
  EXPECT_EQ(contour.setPointAt(0, {}), kEmptyContour);
  EXPECT_EQ(contour.endPoint(point), kInvalidIndex);
  EXPECT_EQ(contour.appendArc({1, 0}, {0, 1}, 0, 0), kEmptyContour);
  EXPECT_EQ(contour.appendPoints({}), kInvalidIndex);
  EXPECT_TRUE(contour.isEmpty());
}

TEST_P(ContourEditing, AppendsAcrossGapsOnlyWhenAllowed) {
  Contour2D contour = open({});
  EXPECT_EQ(contour->appendSeg(BulgeSeg2D({0, 0}, {1, 0}, 0.5, {1, 0}), false, gModuleTol), kOk);
  const BulgeSeg2D apart({1.5, 0}, {2.5, 0}, 0.25, {2, 0});
  EXPECT_EQ(contour->appendSeg(apart, false, gModuleTol), kNotConnected);
  // Bridging moves the segment instead of adding a piece: it is shifted by -0.5 to start at (1, 0)
  // and so ends at (2, 0). That is why the next contour, which starts at (2, 0), connects even
  // with a tolerance of 0.
  EXPECT_EQ(contour->appendSeg(apart, true, gModuleTol), kGapBridged);
  EXPECT_EQ(contour.appendContour(open({{{2, 0}, 0.1, {3, 0}}, {{3, 0}, 0.9, {4, 0}}}), false, 0), kOk);
  const Contour2D next = open({{{3.5, 0}}, {{4, 0}}});
  // The gap from (3, 0) to (3.5, 0) is 0.5, too wide for 0.25 but not for 1. Unlike a segment, the
  // appended contour stays where it is. The last vertex loses its unused bulge of 0.9, so that the
  // bridge is straight, and keeps its tag.
  EXPECT_EQ(contour.appendContour(next, true, 0.25), kNotConnected);
  EXPECT_EQ(contour.appendContour(next, true, 1), kGapBridged);
  EXPECT_EQ(contour.appendContour(contour, true, 1), kInvalidArgument);
  // The second point lies on the arc: from (4, 0) through (2, 2) to (0, 0) is a half circle, hence
  // bulge 1 on the vertex at (4, 0). The tag values go to the new end vertex.
  EXPECT_EQ(contour.appendArc({0, 0}, {2, 2}, 5, 6), kOk);
  expectVertices(contour, {{{0, 0}, 0.5, {1, 0}},
                           {{1, 0}, 0.25, {2, 0}},
                           {{2, 0}, 0.1, {3, 0}},
                           {{3, 0}, 0, {4, 0}},
                           {{3.5, 0}},
                           {{4, 0}, 1},
                           {{0, 0}, 0, {5, 6}}});
  EXPECT_TRUE(contour.endsMeet(gModuleTol));
  EXPECT_TRUE(contour->closeIfEndsMeet(gModuleTol));
  // The seventh vertex coincides with the first, so closing keeps six segments and adds none of
  // zero length.
  EXPECT_EQ(contour.numSegs(), 6);
  EXPECT_FALSE(contour->closeIfEndsMeet(gModuleTol));
}

// Reversal negates bulges and swaps flag 1 with 2 and flag 4 with 8, so {1, 1} becomes {1, 2}, {2,
// 4} becomes {2, 8} and {3, 3} stays. A ring keeps its first vertex. A chain starts at its old
// end, and the unused bulge and tag of its last vertex stay on the last vertex, with the bulge
// negated.
TEST_P(ContourEditing, ReversalMovesBulgesAndTagsToTheNewStarts) {
  const std::initializer_list<ContourVertex> vertices = {
      {{0, 0}, 0.1, {1, 1}}, {{1, 0}, 0.2, {2, 4}}, {{0, 1}, 0.3, {3, 3}}};
  Contour2D ring = closed(vertices);
  ring.reverse();
  expectVertices(ring, {{{0, 0}, -0.3, {3, 3}}, {{0, 1}, -0.2, {2, 8}}, {{1, 0}, -0.1, {1, 2}}});
  ring.setCounterClockwise(true);
  expectVertices(ring, vertices);
  Contour2D chain = open(vertices);
  chain.reverse();
  expectVertices(chain, {{{0, 1}, -0.2, {2, 8}}, {{1, 0}, -0.1, {1, 2}}, {{0, 0}, -0.3, {3, 3}}});
}

// The first case mirrors and doubles, so the unit circle's area becomes -4 pi. The other two
// stretch or skew, which an arc cannot follow, so the circle turns into an octagon of area sqrt(8)
// times the determinant, 2 or 0.8. Its chords gain flag 0x200.
TEST_P(ContourEditing, OnlySimilaritiesKeepArcs) {
  const struct {
    KxGeVector2d x, y;
    bool keepsArcs;
    double area;
  } cases[] = {{{-2, 0}, {0, 2}, true, -4 * kPi},
               {{2, 0}, {0, 1}, false, 2 * std::sqrt(8.0)},
               {{1, 0}, {0.6, 0.8}, false, 0.8 * std::sqrt(8.0)}};
  for (const auto& c : cases) {
    Contour2D circle = closed({{{1, 0}, 1, {5, 1}}, {{-1, 0}, 1}});
    circle.transformBy(KxGeMatrix2d().setCoordSystem({3, 4}, c.x, c.y), gDefaultArcApproximation);
    EXPECT_TRUE(circle.isClosed());
    EXPECT_EQ(circle.hasArcs(), c.keepsArcs);
    EXPECT_NEAR(circle.area(), c.area, 1e-12);
    EXPECT_EQ(circle->tagAt(0), (SegmentTag{5, c.keepsArcs ? 1U : 0x201U}));
  }
}

TEST_P(ContourEditing, ChordsCarryTheirArcsTag) {
  const Contour2D source = open({{{3, 0}, 1e-7, {1, 0}}, {{1, 0}, 1, {2, 0}}, {{-1, 0}, 0, {4, 0}}});
  Contour2D dest = square();
  // At four chords to a full circle the half circle becomes two, through (0, 1). Their data goes
  // from 2 to 18 by the 16 passed in, and they gain flag 0x200. The bulge of 1e-7 counts as
  // straight, so its segment is flattened without either mark. The closed square in the
  // destination is replaced, closedness included.
  EXPECT_EQ(source->approximateArcs(dest.impl(), ArcApproximation(9, 4, 4), 16), kOk);
  EXPECT_FALSE(dest.isClosed());
  expectVertices(dest, {{{3, 0}, 0, {1, 0}}, {{1, 0}, 0, {18, 0x200}}, {{0, 1}, 0, {18, 0x200}}, {{-1, 0}, 0, {4, 0}}});
}

TEST_P(ContourEditing, CoincidentVerticesHandOnTheirSegment) {
  Contour2D contour = closed({{{0, 0}}, {{1, 0}, 9, {1, 0}}, {{1, 1e-7}, 0.5, {2, 0}}, {{0, 1}}, {{0, 0}, 9, {3, 0}}});
  // The earlier point of a close pair stays, but with the bulge and tag of the later one, whose
  // segment has real length. The bulges of 9 belong to the tiny segments and vanish with them. The
  // last vertex goes because it meets the start of the closed contour.
  contour.removeCoincidentVertices();
  expectVertices(contour, {{{0, 0}}, {{1, 0}, 0.5, {2, 0}}, {{0, 1}}});
}

TEST_P(ContourEditing, MergingObeysItsOptions) {
  const auto merged = [](Contour2D contour, int options) {
    contour.mergeSegments(options, gModuleTol);
    return contour;
  };
  const auto polygon = [] { return closed({{{1, 0}}, {{2, 0}}, {{2, 1}}, {{2, 2}, 0, {1, 0}}, {{1, 1}}, {{0, 0}}}); };
  // Without options only (2, 1) goes. The vertex (1, 1) stays because the tags on its two sides
  // differ, and (1, 0) stays because it is the start. With both options these two go as well, and
  // the contour then starts at (2, 0).
  EXPECT_EQ(merged(polygon(), 0).numVerts(), 5);
  expectVertices(merged(polygon(), MergeOption::kIgnoreTags | MergeOption::kAcrossStart),
                 {{{2, 0}}, {{2, 2}, 0, {1, 0}}, {{0, 0}}});
  // The second segment runs back over the first. Merging them would lose the turn at (2, 0).
  EXPECT_EQ(merged(open({{{0, 0}}, {{2, 0}}, {{1, 0}}}), 0).numVerts(), 3);

  for (const KxGeMatrix2d& placement : planarPlacements()) {
    const double b = kQuarterBulge;
    Contour2D arcs = open({{{1, 0}, b}, {{0, 1}, b}, {{-1, 0}, b}, {{0, -1}}});
    arcs.transformBy(placement, gDefaultArcApproximation);
    arcs.mergeSegments(0, gModuleTol);
    EXPECT_EQ(arcs.numVerts(), 4);
    // Two quarter arcs join into a half circle of bulge 1. The third stays separate, although it
    // lies on the same circle.
    arcs.mergeSegments(MergeOption::kArcs, gModuleTol);
    expectVertices(
        arcs,
        {{placement * KxGePoint2d(1, 0), 1}, {placement * KxGePoint2d(-1, 0), b}, {placement * KxGePoint2d(0, -1)}});
  }

  // Each vertex is within the tolerance of its neighbours' chord, but the whole is not straight.
  Contour2D gentle = open({});
  // A chord over n steps misses its middle by 1e-7 * (n / 2)^2: 9e-7 for six steps, but 1e-5 for
  // all 20. Testing only neighbours would let the whole run collapse into one segment.
  for (int i = 0; i <= 20; ++i) gentle.appendVertex({1.0 * i, 1e-7 * i * i});
  EXPECT_EQ(merged(std::move(gentle), 0).numVerts(), 5);
}

TEST_P(ContourEditing, InsertedVerticesKeepTheShape) {
  Contour2D contour = closed({{{-1, 0}}, {{1, 0}, 1, {7, 0}}});
  // Parameter 2 is the end of the closing arc and therefore vertex 0. A place this close to it
  // returns the existing index instead of adding a vertex.
  EXPECT_EQ(contour.insertVertexAtParam(2 - 1e-7, gModuleTol), 0);
  EXPECT_EQ(contour.insertVertexAtParam(1.5, gModuleTol), 2);
  expectVertices(contour, {{{-1, 0}}, {{1, 0}, kQuarterBulge, {7, 0}}, {{0, 1}, kQuarterBulge, {7, 0}}});
  contour.setClosed(false);
  EXPECT_EQ(contour.insertVertexAtLength(50, gModuleTol), -1);
  // The 9 makes the call report an error, but the usable values still take effect: 1.25 and 1.5
  // are added once each, and 1e-7 falls on vertex 0. Three vertices thus become five. Closing
  // again restores the half disc, because the last vertex kept its bulge while the contour was
  // open.
  EXPECT_EQ(contour.insertVerticesAtParams({1.5, 9, 1.5, 1.25, 1e-7}, gModuleTol), kOutOfRange);
  contour.setClosed(true);
  EXPECT_EQ(contour.numVerts(), 5);
  EXPECT_EQ(contour.tagDataAt(3), 7);
  EXPECT_NEAR(contour.area(), kHalfPi, 1e-12);

  // Duplicates are judged by length: 1e-3 apart on the long segment, 1e-7 on the short one.
  Contour2D mixed = open({{{0, 0}}, {{1e4, 0}}, {{1e4, 1e-2}}});
  EXPECT_EQ(mixed.insertVerticesAtParams({0.5, 0.5 + 1e-7, 1.5, 1.5 + 1e-5}, gModuleTol), kOk);
  expectVertices(mixed, {{{0, 0}}, {{5e3, 0}}, {{5e3 + 1e-3, 0}}, {{1e4, 0}}, {{1e4, 5e-3}}, {{1e4, 1e-2}}});
}

TEST_P(ContourEditing, SubContoursRunEitherWayAndPastTheStart) {
  Contour2D contour = closed({{{0, 0}, 0, {1, 1}}, {{2, 0}, 0.5, {2, 4}}, {{2, 2}, 1}, {{0, 2}}});
  Contour2D part;
  // A start beyond the end means running backwards, also on a closed contour, so bulges and flags
  // come out as after a reversal. To run forwards past the start, the end is given beyond the
  // segment count: 3.5 to 4.5 passes vertex 0.
  EXPECT_EQ(contour.getSubContour(2.5, 0.25, part, gModuleTol), kOk);
  expectVertices(part, {{{1, 3}, -kQuarterBulge}, {{2, 2}, -0.5, {2, 8}}, {{2, 0}, 0, {1, 2}}, {{0.5, 0}}});
  EXPECT_EQ(contour.getSubContour(3.5, 4.5, part, gModuleTol), kOk);
  expectVertices(part, {{{0, 1}}, {{0, 0}, 0, {1, 1}}, {{1, 0}}});
  EXPECT_EQ(contour->appendSubContour(1, 2, part.impl(), gModuleTol), kNotConnected);
  // Equal parameters report an empty part, yet the destination still receives two coincident
  // vertices and the tag of the segment they lie on.
  EXPECT_EQ(contour.getSubContour(1, 1, part, gModuleTol), kEmpty);
  expectVertices(part, {{{2, 0}, 0, {2, 4}}, {{2, 0}}});
  EXPECT_EQ(contour.getSubContour(0, 1, contour, gModuleTol), kInvalidArgument);
  EXPECT_EQ(contour.getSubContour(0, 1e18, part, gModuleTol), kInvalidIndex);
  EXPECT_EQ(contour.getSubContour(std::numeric_limits<double>::quiet_NaN(), 1, part, gModuleTol), kInvalidIndex);
  contour.setClosed(false);
  EXPECT_EQ(contour.getSubContour(3, 3, part, gModuleTol), kEmpty);
  EXPECT_EQ(contour.getSubContour(2, 3.5, part, gModuleTol), kInvalidIndex);
}

TEST_P(ContourEditing, ReplacesThePartBetweenTheReplacementsEnds) {
  Contour2D contour = square();
  Contour2D bump = open({{{0.5, 0}, 1}, {{1.5, 0}}});
  Contour2D dest;
  const auto replace = [&](const Contour2D& by) { return contour->replacePart(dest.impl(), by.impl(), gModuleTol); };
  // On a closed contour the result starts where the replacement ends, so the replacement itself
  // becomes the closing segment, with bulge 1 on the last vertex.
  EXPECT_EQ(replace(bump), kOk);
  EXPECT_TRUE(dest.isClosed());
  expectVertices(dest, {{{1.5, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}, {{0, 0}}, {{0.5, 0}, 1}});
  EXPECT_EQ(replace(open({{{1, 0}}, {{1, 1}}})), kNotConnected);
  EXPECT_EQ(replace(dest), kInvalidArgument);

  contour.setClosed(false);
  EXPECT_EQ(replace(bump), kOk);
  expectVertices(dest, {{{0, 0}}, {{0.5, 0}, 1}, {{1.5, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}});
  bump.reverse();
  // An open contour cannot be followed past its end, so a replacement whose start lies after its
  // end has no valid reading here.
  EXPECT_EQ(replace(bump), kWrongOrder);
  EXPECT_EQ(replace(open({})), kEmpty);
  EXPECT_EQ(dest.numVerts(), 4);
}

TEST_P(ContourEditing, ExtendsAlongItsEndTangents) {
  const auto corner = [] { return open({{{0, 0}}, {{1, 0}}, {{1, 1}}}); };
  Contour2D both = corner(), start = corner(), end = corner();
  // New end vertices are added and the old ones stay. The start moves out by 20 when both ends are
  // extended but by 200 on its own; the end moves by 20 either way.
  both.extendEnds();
  start.extendStart();
  end.extendEnd();
  expectVertices(both, {{{-20, 0}}, {{0, 0}}, {{1, 0}}, {{1, 1}}, {{1, 21}}});
  EXPECT_THAT(start.vertices().front().point, IsAt(-200, 0));
  EXPECT_THAT(end.vertices().back().point, IsAt(1, 21));
}

// The queries after each edit give the cached contour answers to hold, so the next edit has
// something to invalidate. The generator has a fixed seed, which makes a failing step repeatable.
TEST(CachedContour, NoEditLeavesAStaleAnswer) {
  std::mt19937 random(11);
  const auto anyPoint = [&] { return KxGePoint2d{randomIn(random, -5, 5), randomIn(random, -5, 5)}; };
  Contour2D cached(ImplType::kCached);
  for (int step = 0; step < 3000; ++step) {
    // The index may equal the vertex count, so inserting at the end and refused edits both occur.
    const int index = static_cast<int>(random() % (cached.numVerts() + 1));
    const KxGePoint2d point = anyPoint();
    const double bulge = randomIn(random, -1, 1);
    KxGePoint2d last;
    cached.getPointAt(cached.numVerts() - 1, last);
    switch (random() % 11) {
      case 0: cached->insertVertexAt(index, point, bulge, nullptr); break;
      case 1: cached.removeVertexAt(index); break;
      case 2: cached.setPointAt(index, point); break;
      case 3: cached.setBulgeAt(index, bulge); break;
      case 4: cached.setClosed(bulge > 0); break;
      // The appended piece starts exactly at the last point, since no gap is allowed and the
      // tolerance is 0.
      case 5: cached.appendContour(openContour({{last, bulge}, {point}}), false, 0); break;
      case 6: cached.appendContour(openContour({{point, bulge}}), true, 99); break;
      case 7: cached->appendSegmentTo(bulge, point, {}); break;
      case 8: cached.reverse(); break;
      case 9: cached.insertVertexAtParam(index + bulge, gModuleTol); break;
      default: cached.reserveVertices(index + 2);
    }
    // A copy is light, so it carries no cached answers over. The comparisons are exact, which
    // requires both types to compute in the same way.
    const Contour2D fresh = cached;
    ASSERT_EQ(cached.length(), fresh.length()) << step;
    ASSERT_EQ(cached.area(), fresh.area()) << step;
    // The cached type calls nothing with fewer than three segments convex, while the light one
    // may, so the expected value adds that condition.
    ASSERT_EQ(cached.isConvex(), fresh.numSegs() >= 3 && fresh.isConvex()) << step;
    ASSERT_EQ(cached.contains(point, nullptr, gModuleTol), fresh.contains(point, nullptr, gModuleTol)) << step;
    double cachedParam = 0, freshParam = 0;
    const double length = fresh.length() * std::abs(bulge);
    ASSERT_EQ(cached.lengthToParam(length, cachedParam), fresh.lengthToParam(length, freshParam)) << step;
    ASSERT_EQ(cachedParam, freshParam) << step;
  }
}

TEST(ContourHandle, CopiesAreLightAndAssignmentKeepsTheType) {
  Contour2D box(KxGeExtents2d({0, 0}, {2, 1}));
  Contour2D cached(ImplType::kCached);
  cached = box;
  EXPECT_EQ(cached.implType(), ImplType::kCached);
  EXPECT_EQ(cached.area(), 2);
  EXPECT_EQ(Contour2D(cached).implType(), ImplType::kLight);
  EXPECT_EQ(toCachedContour(&box.impl())->implType(), ImplType::kCached);

  // Setting the type that the contour already has changes nothing, whereas a real change of type
  // discards the vertices.
  box.setImplType(ImplType::kLight);
  EXPECT_EQ(box.numVerts(), 4);
  box.setImplType(ImplType::kCached);
  EXPECT_TRUE(box.isEmpty());
  Contour2D clone;
  clone.assignClone(cached.impl());
  cached.clear();
  EXPECT_EQ(clone.implType(), ImplType::kCached);
  EXPECT_EQ(clone.length(), 6);
}

TEST(ContourHandle, TagSettersTouchOnlyTheirBits) {
  Contour2D contour = openContour({{{0, 0}, 0, {0x1'0000'00F0, 0x1101}}});
  contour.setTagBit8At(0, false);
  contour.setTagBit10At(0, true);
  contour.setSideCodeAt(0, 32);
  // Only the bits of the mask 0x3C change: 0xF0 keeps 0xC0 and takes 0x24 from 0x5A5, giving 0xE4.
  // The bit above the low 32 stays in the tag, but tagDataAt does not return it.
  contour.setTagDataBits(0x5A5, 0x3C);
  EXPECT_EQ(contour->tagAt(0), (SegmentTag{0x1'0000'00E4, 0x1420}));
  EXPECT_EQ(contour.tagDataAt(0), 0xE4);
  EXPECT_EQ(contour.setTagBit9At(1, true), kInvalidIndex);
}

// Logs callbacks as text, such as "L0A2...A3", with a dot for a sample point. A segment callback
// that returns false ends the traversal, and the default stopAt of -1 matches no index. Samples
// are requested for segment 2 only, by pointing at a member, which therefore has to outlive the
// traversal.
struct Recorder : Contour2DTraversingReactor {
  bool onLineSeg(int index) override { return note('L', index); }
  bool onArcSeg(int index, const ArcApproximation*& wanted) override {
    if (index == 2) wanted = &approximation;
    return note('A', index);
  }
  bool onArcSamplePoint(int, const KxGePoint2d& point) override {
    calls += '.';
    samples.push_back(point);
    return false;
  }
  bool note(char kind, int index) {
    calls += kind + std::to_string(index);
    return index != stopAt;
  }

  ArcApproximation approximation{9, 8, 8};
  int stopAt = -1;
  std::string calls;
  std::vector<KxGePoint2d> samples;
};

TEST(ContourHandle, TraversalSkipsPointsAndSamplesOnRequest) {
  // Segment 1 joins two equal points and is skipped despite its bulge. Segment 2 is a clockwise
  // half circle, which at eight chords to the circle has three inner points. Returning false for a
  // sample does not end the traversal.
  const Contour2D contour = closedContour({{{2, 0}}, {{1, 0}, 1}, {{1, 0}, -1}, {{-1, 0}, -1}});
  Recorder all;
  EXPECT_TRUE(contour.traverse(all));
  EXPECT_EQ(all.calls, "L0A2...A3");
  const double r = std::sqrt(0.5);
  EXPECT_THAT(all.samples, testing::ElementsAre(IsAt(r, -r), IsAt(0, -1), IsAt(-r, -r)));

  Recorder stopping;
  stopping.stopAt = 2;
  EXPECT_FALSE(contour.traverse(stopping));
  EXPECT_EQ(stopping.calls, "L0A2");
}

}  // namespace
}  // namespace Tolvar
