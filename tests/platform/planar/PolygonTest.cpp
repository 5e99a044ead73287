/*
 * Tests triangulation, hole bridging, loop nesting and point location on polygons made of directed
 * loops. Instead of comparing with stored results, most tests add up directed edges in a Chain:
 * interior edges and bridges cancel, and what remains must equal the polygon's boundary. Hand-made
 * shapes cover the special cases, and random ones with fixed seeds cover their combinations, both
 * on exact lattice points and turned so that the corners are rounded.
 */
#include "platform/planar/Polygon.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "platform/planar/Bridging.h"
#include "platform/planar/Nesting.h"
#include "platform/planar/Orientation.h"
#include "platform/planar/PolygonIndex.h"
#include "platform/planar/Triangulation.h"

namespace planar {
namespace {

using Loop = std::vector<Vec2>;
using testing::ElementsAre;

Polygon polygonOf(const std::vector<Loop>& loops) {
  Polygon polygon;
  for (const Loop& loop : loops) {
    polygon.points.insert(polygon.points.end(), loop.begin(), loop.end());
    polygon.closeLoop();
  }
  return polygon;
}

Loop square(double x, double y, double size) { return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}; }
Loop hole(double x, double y, double size) { return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}; }

// Turns the polygon clockwise by the angle and moves it away from the origin. Corners that lay
// exactly on a line or on each other's edges are then off by the rounding.
Polygon turned(Polygon polygon, double angle) {
  const Vec2 axis{std::cos(angle), std::sin(angle)};
  for (Vec2& point : polygon.points) point = Vec2{dot(axis, point), cross(axis, point)} + Vec2{1000, -500};
  return polygon;
}

/// Half cells of a lattice, each a loop of its own: once their shared edges cancel, they touch in every way.
Polygon randomCells(std::mt19937& random, int size) {
  std::vector<Loop> loops;
  // Between one and nine tenths of the half cells are kept, so polygons range from scattered to
  // nearly full. Taking remainders of the generator itself, whose sequence is fixed by the
  // standard, gives the same polygons with every library.
  const auto share = 1 + random() % 9;
  for (int cell = 0; cell < size * size; ++cell) {
    Loop corners = square(cell % size, std::floor(cell / double(size)), 1);
    // Starting at the first or second corner selects one of the cell's two diagonals. Both halves
    // run counter-clockwise, so the diagonal is walked in both directions and cancels when both
    // are kept.
    std::rotate(corners.begin(), corners.begin() + random() % 2, corners.end());
    if (random() % 10 < share) loops.push_back({corners[0], corners[1], corners[2]});
    if (random() % 10 < share) loops.push_back({corners[2], corners[3], corners[0]});
  }
  return polygonOf(loops);
}

/// Counts edges, one way less the other.
class Chain {
public:
  // The earlier end in sweep order comes first in the key, so a to b counts +1 and b to a counts
  // -1 on the same entry. An edge without length precedes in neither way and is ignored.
  // Coordinates are compared exactly, which works because the edges compared share the same input
  // points.
  void add(Vec2 a, Vec2 b) {
    if (precedesInSweep(a, b)) ++counts_[{a.x, a.y, b.x, b.y}];
    if (precedesInSweep(b, a)) --counts_[{b.x, b.y, a.x, a.y}];
  }
  void subtract(const Polygon& polygon) {
    for (std::uint32_t i = 0; i < polygon.loopCount(); ++i) {
      const auto loop = polygon.loop(i);
      // The ends are swapped, so adding the edge backwards takes it off.
      for (std::size_t k = 0; k < loop.size(); ++k) add(loop[(k + 1) % loop.size()], loop[k]);
    }
  }
  bool isZero() const {
    return std::all_of(counts_.begin(), counts_.end(), [](const auto& entry) { return entry.second == 0; });
  }

private:
  std::map<std::array<double, 4>, int> counts_;
};

struct Outcome {
  bool isSound = false;
  std::size_t triangles = 0;
  std::size_t flat = 0;
  double clockwiseArea = 0;
  // Starts high, so that a polygon without triangles passes the tests for a least area.
  double smallestArea = 1e300;
};

/// Triangles that have the polygon's boundary and all run counter-clockwise tile it.
Outcome triangulateAndCheckBoundary(const Polygon& polygon) {
  std::vector<Triangle> triangles;
  // Members in braces are initialised from left to right, so the size is read after the triangles
  // have been made.
  Outcome outcome{triangulate(polygon, triangles), triangles.size()};
  Chain all, flagged;
  for (const Triangle& triangle : triangles) {
    Loop points;
    for (const std::uint32_t corner : triangle.corners) points.push_back(polygon.points.at(corner));
    for (std::size_t k = 0; k < 3; ++k) {
      all.add(points[k], points[(k + 1) % 3]);
      // Flag k belongs to the edge from corner k to the next one. The flagged edges alone must
      // also add up to the polygon's boundary.
      if (triangle.onBoundary[k]) flagged.add(points[k], points[(k + 1) % 3]);
    }
    const int sense = orientation(points[0], points[1], points[2]);
    // Products of lengths this small vanish or lose their digits, so the sense of such a triangle
    // says nothing about the result.
    const bool underflows = length(points[1] - points[0]) < 1e-100;
    EXPECT_TRUE(sense >= 0 || !outcome.isSound || underflows);
    outcome.flat += sense == 0 ? 1 : 0;
    outcome.clockwiseArea -= std::min(0.0, signedArea(points));
    outcome.smallestArea = std::min(outcome.smallestArea, signedArea(points));
  }
  all.subtract(polygon);
  flagged.subtract(polygon);
  EXPECT_TRUE(all.isZero());
  EXPECT_TRUE(flagged.isZero());
  return outcome;
}

TEST(Triangulation, TilesAwkwardPolygonsInAnyPlacement) {
  // Without contacts, n corners and h holes give n + 2h - 2 triangles: a square with two square
  // holes has 12 + 4 - 2 = 14. Two holes that meet at a corner count as one loop of eight, hence
  // 12 + 2 - 2 = 12. Spurs, repeated points and bridges walked both ways cancel and leave no
  // triangles. Flat triangles appear where a corner lies on another loop's edge, because that edge
  // must still be matched in one piece.
  const struct {
    const char* name;
    std::vector<Loop> loops;
    std::size_t triangles;
    std::size_t flat;
  } cases[] = {
      {"nothing", {}, 0, 0},
      {"dart", {{{0, 0}, {2, 1}, {4, 0}, {2, 4}}}, 2, 0},
      {"collinear runs", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {0, 2}, {0, 1}}}, 6, 0},
      {"repeated points and a spur", {{{0, 0}, {0, 0}, {4, 0}, {9, 9}, {4, 0}, {4, 4}, {0, 4}}}, 2, 0},
      {"holes before the outline", {hole(1, 1, 1), hole(1, 3, 1), square(0, 0, 5)}, 14, 0},
      {"island in a hole", {square(0, 0, 5), hole(1, 1, 3), square(2, 2, 1)}, 10, 0},
      {"holes that touch", {square(0, 0, 4), hole(1, 1, 1), hole(2, 2, 1)}, 12, 0},
      {"bridge through another hole",
       {{{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {6, 6}, {6, 7}, {7, 7}, {7, 6}, {6, 6}}, hole(2, 1, 3)},
       14,
       0},
      {"holes that touch an edge", {square(0, 0, 9), {{2, 0}, {1, 1}, {3, 1}}, {{6, 0}, {5, 1}, {7, 1}}}, 12, 2},
      {"hole along an edge", {square(0, 0, 4), hole(1, 0, 1)}, 8, 2},
      {"no area", {{{0, 0}, {1, 1}, {3, 3}}}, 1, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const Polygon polygon = polygonOf(each.loops);
    const Outcome outcome = triangulateAndCheckBoundary(polygon);
    EXPECT_TRUE(outcome.isSound);
    EXPECT_EQ(outcome.triangles, each.triangles);
    EXPECT_EQ(outcome.flat, each.flat);
    for (double angle = 0.1; angle < 6.3; angle += 0.1) {
      const Outcome rounded = triangulateAndCheckBoundary(turned(polygon, angle));
      EXPECT_LT(rounded.clockwiseArea, 1e-9) << angle;
      // Where loops touch an edge, rounding can push a corner across it, so a sound result is
      // required only of shapes without flat triangles.
      EXPECT_TRUE(each.flat > 0 || (rounded.isSound && rounded.smallestArea > 0.01)) << angle;
    }
  }
}

TEST(Triangulation, TilesRandomCells) {
  std::mt19937 random(2);
  for (int round = 0; round < 200; ++round) {
    // The sizes run from 2 to 10 cells a side.
    const Polygon polygon = randomCells(random, 2 + round % 9);
    const Outcome outcome = triangulateAndCheckBoundary(round % 2 == 0 ? polygon : turned(polygon, round));
    ASSERT_TRUE(outcome.isSound) << round;
    // A lattice triangle that is not flat has an area of at least 0.5; the margin allows for the
    // rounding in turned polygons.
    ASSERT_GT(outcome.smallestArea, 0.49) << round;
  }
}

TEST(Triangulation, KeepsTheBoundaryOfGarbageAndSaysSo) {
  // In turn: a clockwise loop with no outline, a loop that crosses itself, two outlines inside
  // each other that run the same way, and a hole that reaches out to x = 5 from a square that ends
  // at 4.
  EXPECT_FALSE(triangulateAndCheckBoundary(polygonOf({hole(0, 0, 1)})).isSound);
  EXPECT_FALSE(triangulateAndCheckBoundary(polygonOf({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}})).isSound);
  EXPECT_FALSE(triangulateAndCheckBoundary(polygonOf({square(0, 0, 4), square(1, 1, 1)})).isSound);
  EXPECT_FALSE(triangulateAndCheckBoundary(polygonOf({square(0, 0, 4), hole(3, 1, 2)})).isSound);

  std::vector<Triangle> triangles;
  // A coordinate that is not a number is the one case here that gives no triangles at all, since
  // no boundary could be matched with it.
  EXPECT_FALSE(triangulate(polygonOf({{{0, 0}, {1, 0}, {NAN, 1}, {0, 1}, {0, 0.5}}}), triangles));
  EXPECT_TRUE(triangles.empty());

  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    // At 1e-162 a product of two coordinates falls below the smallest double and becomes 0, while
    // at 1e99 a product of four exceeds the largest.
    const double scale = std::array{1.0, 0.1, 1e-162, 1e99}[round % 4];
    std::vector<Loop> loops(1 + random() % 3);
    for (Loop& loop : loops) {
      // Loops of fewer than three points, even empty ones, are among the input.
      for (auto count = random() % 9; count > 0; --count) {
        loop.push_back(Vec2{double(random() % 6), double(random() % 6)} * scale);
      }
    }
    triangulateAndCheckBoundary(polygonOf(loops));
    // Here bridging and nesting only have to come to an end; their results are not looked at.
    bridgeHoles(polygonOf(loops));
    nestLoops(polygonOf(loops));
  }
}

TEST(Bridging, WalksEveryEdgeOnceAndCrossesNothing) {
  std::mt19937 random(4);
  for (int round = 0; round < 40; ++round) {
    std::vector<Loop> loops{square(-1, -1, 9)};
    // Every second cell of a row of seven gives a chessboard, so holes can meet at corners but
    // never along an edge. The outline leaves a margin of one cell around them.
    for (int cell = 0; cell < 49; cell += 2) {
      if (random() % 4 == 0) loops.push_back(hole(cell % 7, std::floor(cell / 7.0), 1));
    }
    const Polygon polygon = turned(polygonOf(loops), round);
    Chain edges, bridges;
    std::vector<std::array<Vec2, 2>> steps;
    // Holes that touch can shut off a part of the inside, so one polygon may give several walks.
    const auto walks = bridgeHoles(polygon);
    for (const auto& walk : walks) {
      Loop points;
      for (const WalkStep& step : walk) points.push_back(polygon.points[step.corner]);
      for (std::size_t i = 0; i < points.size(); ++i) {
        steps.push_back({points[i], points[(i + 1) % points.size()]});
        (walk[i].isBridge ? bridges : edges).add(points[i], points[(i + 1) % points.size()]);
      }
      // Every walk runs counter-clockwise and encloses at least one whole cell.
      EXPECT_GT(signedArea(points), 0.99);
    }
    for (const auto& [a, b] : steps) {
      for (const auto& [c, d] : steps) {
        // Two steps cross only if each has its ends strictly on opposite sides of the other.
        // Shared ends and touches give an orientation of 0 and pass.
        ASSERT_FALSE(orientation(a, b, c) * orientation(a, b, d) < 0 &&
                     orientation(c, d, a) * orientation(c, d, b) < 0);
      }
    }
    edges.subtract(polygon);
    EXPECT_TRUE(edges.isZero());
    // Each bridge is walked once in either direction, so the sum is zero.
    EXPECT_TRUE(bridges.isZero());
  }
  const auto walks = bridgeHoles(polygonOf({square(0, 0, 9), hole(1, 1, 2)}));
  ASSERT_EQ(walks.size(), 1U);
  std::vector<std::uint32_t> corners;
  for (const WalkStep& step : walks[0]) corners.push_back(step.corner);
  // The walk has 4 + 4 edges and the bridge twice, 10 steps. The bridge joins the nearest corners,
  // (0, 0) and (1, 1), so 0 and 4 appear twice.
  EXPECT_THAT(corners, testing::UnorderedElementsAre(0, 1, 2, 3, 0, 4, 5, 6, 7, 4));
}

TEST(Nesting, FindsOutlinesAndHolesThatTouch) {
  const Polygon polygon = polygonOf({
      square(2, 2, 1),           // 0: an island in the corner of hole 2
      hole(0, 0, 10),            // 1: an outline that runs clockwise
      square(2, 2, 4),           // 2
      {{0, 0}, {2, 1}, {1, 2}},  // 3: a hole from the outline's first corner
      {{1, 7}, {3, 7}},          // 4: no area
      square(0, 10, 3),          // 5: standing on the outline
      hole(2, 6, 4),             // 6: a hole between hole 2 and the outline's top
      hole(2.2, 2.2, 0.5),       // 7
  });
  std::map<std::uint32_t, std::vector<std::uint32_t>> found;
  for (const Region& region : nestLoops(polygon)) found[region.outline] = region.holes;
  // Depth decides, not direction: loop 1 runs clockwise and is still an outline, and loop 2 runs
  // counter-clockwise and is a hole. Loop 4 appears nowhere because it has no area. Holes are
  // listed in ascending order.
  EXPECT_EQ(found, (decltype(found){{0, {7}}, {1, {2, 3, 6}}, {5, {}}}));
}

TEST(PolygonIndex, LocatesPointsAsTheCellsDo) {
  std::mt19937 random(5);
  for (int round = 0; round < 30; ++round) {
    const Polygon polygon = randomCells(random, 6);
    const PolygonIndex index(polygon);
    for (int i = 0; i < 200; ++i) {
      // Points lie on quarters from -1 to 6.75, so they fall on corners, on edges, inside cells
      // and outside the polygon of 6 by 6.
      const Vec2 point{double(random() % 32) / 4 - 1, double(random() % 32) / 4 - 1};
      int inside = 0;
      // Cell edges run level, upright or along a diagonal and so part the surroundings of a point
      // into eight sectors. The four nudges and their opposites put one sample into each, and at
      // about 0.02 away none reaches an edge that the point itself is not on.
      for (const Vec2 nudge : {Vec2{2, 1}, {1, 2}, {-1, 2}, {-2, 1}}) {
        for (const double scale : {0.01, -0.01})
          inside += locate(point + nudge * scale, polygon) == Containment::kInside;
      }
      // A mixed count means that the boundary passes through the point. An edge between two kept
      // halves has eight samples inside and so counts as inside.
      const Containment expected = inside == 0   ? Containment::kOutside
                                   : inside == 8 ? Containment::kInside
                                                 : Containment::kOnBoundary;
      ASSERT_EQ(index.locate(point, 1e-9), expected);
      ASSERT_TRUE(expected != Containment::kOnBoundary || locate(point, polygon) == expected);
    }
  }
}

TEST(PolygonIndex, ClipsASegmentThroughHolesAndAlongEdges) {
  // The upper hole starts 1e-8 above the segment, within the tolerance of 1e-6, so that stretch
  // must count as on the boundary.
  const PolygonIndex index(polygonOf({square(0, 0, 8), hole(1, 1, 2), hole(4, 2 + 1e-8, 2)}));
  std::vector<PolygonIndex::Stretch> stretches;
  index.clip({-4, 2}, {12, 2}, 1e-6, stretches);
  using testing::FieldsAre;
  // The segment is 16 long and starts at x = -4, so x becomes (x + 4) / 16: the outline's side x =
  // 0 gives 4/16 and the first hole's side x = 1 gives 5/16. Stretches outside or in a hole are
  // not listed.
  EXPECT_THAT(stretches, ElementsAre(FieldsAre(4 / 16.0, 5 / 16.0, Containment::kInside),
                                     FieldsAre(7 / 16.0, 8 / 16.0, Containment::kInside),
                                     FieldsAre(8 / 16.0, 10 / 16.0, Containment::kOnBoundary),
                                     FieldsAre(10 / 16.0, 12 / 16.0, Containment::kInside)));
}

}  // namespace
}  // namespace planar
