/*
 * Tests how loose directed segments become closed loops and then regions with holes. Polygons are
 * laid on the ground plane as edges of a segment graph, which merges nearby ends; once its
 * incidence is built, a region builder finds the loops and combines them by their direction. Some
 * tests go through buildRegions as a whole, others call single stages such as loop search,
 * tracing, and uniting or subtracting contours.
 */
#include "Tessmark/operations/section/RegionBuilder.h"

#include <algorithm>
#include <vector>

#include "support/Contours.h"

namespace Tolvar {
namespace {

using testing::ElementsAre;
using Polygon = std::vector<KxGePoint2d>;

const KxGePlane kGround;
const KxGePlane kCeiling(KxGePoint3d::kOrigin, -KxGeVector3d::kZAxis);

void addEdge(SegmentGraph3d& graph, KxGePoint2d from, KxGePoint2d to) {
  graph.addLineSeg({kGround.evalPoint(from), kGround.evalPoint(to)}, kGround, kGround);
}

// The last corner is joined to the first, so polygons are given without a repeated end. Incidence
// is built once, after all edges are in, and edge numbers follow the order of the polygons and
// their corners.
SegmentGraph3d graphOf(const std::vector<Polygon>& polygons) {
  SegmentGraph3d graph;
  for (const Polygon& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) addEdge(graph, polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  graph.buildIncidence();
  return graph;
}

// The two shapes cover the same square in opposite directions: this one runs counter-clockwise and
// has positive area, the hole runs clockwise and has negative area.
Polygon square(double low, double high) { return {{low, low}, {high, low}, {high, high}, {low, high}}; }
Polygon hole(double low, double high) { return {{low, low}, {low, high}, {high, high}, {high, low}}; }

std::vector<double> areasOf(const Profile2D& profile) {
  std::vector<double> areas;
  for (const Contour2D& contour : profile) areas.push_back(contour.area());
  return areas;
}

// The graph is taken by value, so a test can go on using its own after this call.
Profile2D regionOf(SegmentGraph3d graph) {
  Profile2D region;
  EXPECT_FALSE(isFailure(RegionBuilder(graph).buildRegions(kGround, region)));
  return region;
}

TEST(SegmentGraph, MergesEndsAndDirectsEdges) {
  SegmentGraph3d graph;
  // Both ends fall on one vertex, and a segment without length adds no edge.
  addEdge(graph, {0, 0}, {2e-6, 0});
  EXPECT_EQ(graph.vertexCount(), 1);
  EXPECT_EQ(graph.edgeCount(), 0);
  EXPECT_EQ(graph.findOrAddVertex({5e-6, 0, 0}, gModuleTol), 1);
  // The point is 2.9e-6 from the origin and only 2.1e-6 from where vertex 1 was added, yet vertex
  // 0 is the answer. The search does not look for the nearest vertex.
  EXPECT_EQ(graph.findOrAddVertex({2.9e-6, 0, 0}, gModuleTol), 0);

  const KxGePlane wall(KxGePoint3d::kOrigin, KxGeVector3d::kXAxis);
  graph.addLineSeg({{0, 2, 0}, {0, 1, 0}}, wall, kGround);
  graph.addSegmentOrientedBy({0, 2, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, wall, kGround);
  // The segment was given from y = 2 to y = 1 but is stored starting at 1, and inputOrder records
  // that it was turned.
  EXPECT_EQ(graph.startVertex(0).point.y, 1);
  EXPECT_FALSE(graph.edgeAt(0).inputOrder);
  EXPECT_TRUE(graph.edgeAt(1).isOpposite(graph.edgeAt(0)));
}

TEST(SegmentGraph, OppositeEdgesCancelInPairsAndOneDuplicateStays) {
  for (const bool dropped : {false, true}) {
    SegmentGraph3d graph;
    addEdge(graph, {0, 0}, {1, 0});
    addEdge(graph, {1, 0}, {0, 0});
    addEdge(graph, {0, 0}, {1, 0});
    graph.addLineSeg({{1, 0, 0}, {0, 0, 0}}, kCeiling, kGround);
    addEdge(graph, {0, 0}, {1, 0});
    graph.removeOppositeEdgePairs();
    // All five edges lie on one segment. One opposite pair cancels, which leaves 5 - 2 = 3.
    EXPECT_EQ(graph.edgeCount(), 3);
    graph.removeDuplicateEdges(dropped);
    ASSERT_EQ(graph.edgeCount(), 1);
    EXPECT_EQ(graph.edgeStart(0), 0);
    // The argument decides which of the duplicates survives: false keeps one in input order, true
    // keeps a turned one.
    EXPECT_NE(graph.edgeAt(0).inputOrder, dropped);
  }

  // Edges 0 and 1 run out to (-1, 0) and straight back. Once they are dropped, the origin keeps
  // only edge 2, the first of the square, and the spur's tip keeps none.
  SegmentGraph3d spur = graphOf({{{0, 0}, {-1, 0}}, square(0, 1)});
  spur.dropReturnIncidences();
  EXPECT_THAT(spur.vertexAt(0).outEdges, ElementsAre(2));
  EXPECT_THAT(spur.vertexAt(1).outEdges, ElementsAre());
}

TEST(RegionBuilder, EachOutlineIsFollowedByItsOwnHoles) {
  const std::vector<double> areas =
      areasOf(regionOf(graphOf({hole(3, 4), square(2, 6), hole(1, 8), square(0, 10), hole(20, 22)})));
  // The two outlines may come in either order, but each must be followed directly by its holes.
  // The hole from 20 to 22 lies in no outline and disappears.
  EXPECT_THAT(areas, testing::AnyOf(ElementsAre(100, -49, 16, -1), ElementsAre(16, -1, 100, -49)));
}

TEST(RegionBuilder, HoleThatTouchesItsOutlineStaysAHole) {
  Polygon outline = square(0, 4);
  Polygon touching = {{0, 0}, {1, 2}, {2, 1}};
  // The outline has 4 corners and the hole 3, so 12 rounds pair every starting corner of one with
  // every one of the other. The hole touches at (0, 0) and has an area of 1.5, hence 16 - 1.5 =
  // 14.5.
  for (int i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(regionOf(graphOf({outline, touching})).area(), 14.5) << i;
    EXPECT_DOUBLE_EQ(regionOf(graphOf({touching, outline})).area(), 14.5) << i;
    std::rotate(outline.begin(), outline.begin() + 1, outline.end());
    std::rotate(touching.begin(), touching.begin() + 1, touching.end());
  }
}

TEST(RegionBuilder, LoopSharesEdgesWhenItMust) {
  SegmentGraph3d graph;
  const KxGePoint2d path[] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
  for (int i = 0; i < 3; ++i) addEdge(graph, path[i], path[i + 1]);
  addEdge(graph, {0, 1}, {-1, 0});
  addEdge(graph, {-1, 0}, {0, 0});
  graph.buildIncidence();
  const LoopMap loops = RegionBuilder(graph).findLoops(kGround.normal());
  ASSERT_EQ(loops.size(), 2U);
  // Edge 2 closes the small triangle 0, 1, 2. The way round by edges 3 and 4 can close only by
  // using 0 and 1 again.
  EXPECT_THAT(loops.rbegin()->second.edges(), ElementsAre(3, 4, 0, 1));
  // The larger loop has area 1 and contains the smaller one of 0.5, which must not be counted
  // twice.
  EXPECT_DOUBLE_EQ(regionOf(graph).area(), 1);

  // Only an edge that is listed twice can be left out.
  LoopRecord doubled;
  for (const int edge : {0, 1, 1, 2}) doubled.append(edge);
  EXPECT_TRUE(RegionBuilder(graph).canBypass(doubled, 2));
  EXPECT_FALSE(RegionBuilder(graph).canBypass(doubled, 0));
}

TEST(RegionBuilder, OpenChainOfForksIsGivenUpQuickly) {
  SegmentGraph3d graph;
  // At each of the 64 diamonds the path forks in two, so 2^64 ways lead along the chain and none
  // closes. A search that tried them all would not end.
  for (int i = 0; i < 64; ++i) {
    for (const double side : {-1.0, 1.0}) {
      addEdge(graph, {2.0 * i, 0}, {2.0 * i + 1, side});
      addEdge(graph, {2.0 * i + 1, side}, {2.0 * i + 2, 0});
    }
  }
  graph.buildIncidence();
  EXPECT_TRUE(regionOf(graph).isEmpty());
}

TEST(RegionBuilder, LoopsAreEqualUpToRotation) {
  const auto insert = [](LoopMap& loops, std::initializer_list<int> edges) {
    LoopRecord loop;
    for (const int edge : edges) loop.append(edge);
    return RegionBuilder::insertUniqueLoop(loops, loop);
  };
  LoopMap loops;
  EXPECT_TRUE(insert(loops, {1, 2, 6}));
  EXPECT_FALSE(insert(loops, {6, 1, 2}));
  EXPECT_TRUE(insert(loops, {6, 2, 1}));
  // These edges have the same count and the same sum, 9, as 1, 2, 6, so neither is enough to call
  // two loops equal.
  EXPECT_TRUE(insert(loops, {0, 4, 5}));
}

TEST(RegionBuilder, TracesLoopsOneByOne) {
  SegmentGraph3d graph;
  addEdge(graph, {-1, 0}, {0, 0});
  const KxGePoint2d path[] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) addEdge(graph, path[i], path[i + 1]);
  graph.buildIncidence();
  RegionBuilder builder(graph);
  // The last edge repeats the one from (0, 0) to (1, 0). It has to be marked before tracing
  // starts, or it could be traced as well.
  builder.markDuplicateEdges();
  std::vector<int> vertices;
  EXPECT_TRUE(builder.traceNextLoop(vertices));
  EXPECT_THAT(vertices, ElementsAre(1, 2, 3));
  // A result of true with no vertices means that this trace closed no loop. Only false says that
  // nothing is left to trace.
  EXPECT_TRUE(builder.traceNextLoop(vertices));
  EXPECT_THAT(vertices, ElementsAre());
  EXPECT_FALSE(builder.traceNextLoop(vertices));
}

TEST(RegionBuilder, CombinesContoursByTheirDirection) {
  SegmentGraph3d graph = graphOf({hole(1, 2), square(0, 4), square(3, 5), {{0, 2}, {2, 0}, {4, 1}}});
  RegionBuilder builder(graph);
  Profile2D contours, region;
  builder.loopsToContours(kGround, builder.findLoops(kGround.normal()), contours);
  // No two of the polygons share a corner, so each comes back as one loop, in the order given.
  ASSERT_THAT(areasOf(contours), ElementsAre(-1, 16, 4, 3));
  // The triangle's corners (0, 2), (2, 0) and (4, 1) all lie on sides of the square, although its
  // area is inside.
  EXPECT_TRUE(RegionBuilder::liesOnBoundary(contours[1], contours[3]));
  EXPECT_FALSE(RegionBuilder::liesOnBoundary(contours[1], contours[2]));
  RegionBuilder::uniteCounterClockwise(contours, region);
  // The squares overlap in 1, so 16 + 4 - 1 = 19; the triangle lies inside and adds nothing. The
  // clockwise contour is passed over here and is taken off in the next step.
  EXPECT_DOUBLE_EQ(region.area(), 19);
  RegionBuilder::subtractClockwise(contours, region);
  EXPECT_DOUBLE_EQ(region.area(), 18);

  RegionBuilder::closeByStartPoint(contours[2]);
  // The repeated start point gives the square a fifth segment, which has no length and therefore
  // counts as a point.
  ASSERT_EQ(contours[2].numSegs(), 5);
  EXPECT_EQ(contours[2].segKind(4), SegmentKind::kPoint);
}

}  // namespace
}  // namespace Tolvar
