/*
 * Cuts flat faces into triangles or quadrilaterals and proves that the pieces cover each face
 * exactly, without comparing them with a stored result. Pieces receives the output and books the
 * sides of the pieces by direction, so that sides shared by neighbours cancel. expectExactTiling()
 * compares what is left with the edges of the body and checks that the pieces are convex and face
 * the right way. Fixed shapes, random stars and a few refused inputs go through these checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/TriangulateOut.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using support::Corners;
using support::rectangle;
using support::rectangularHole;
using enum TriangulationType;

/// Keeps the pieces, and counts how much more often each side is run forwards than backwards.
struct Pieces : OutputTriangleCallback {
  using Place = std::array<double, 3>;
  using Sides = std::map<std::pair<Place, Place>, int>;

  // The key is the pair of ends in sorted order, so both directions of a side share one entry.
  // Running (0, 0, 0) to (1, 0, 0) adds 1, the way back takes it off, and the entry is erased at
  // 0, which lets whole maps be compared. Places are compared exactly, so pieces must repeat the
  // corners of the body bit for bit. A side without length, as in a hole of one point, is left
  // out.
  static void addSide(Sides& sides, const Edge& edge) {
    const Point3d &start = edge.point(), &end = edge.endPoint();
    const Place from{start.x, start.y, start.z}, to{end.x, end.y, end.z};
    if (from == to) return;
    if ((sides[std::minmax(from, to)] += from < to ? 1 : -1) == 0) sides.erase(std::minmax(from, to));
  }

  void outputTriangle(Edge* edges[], int count) override {
    Corners& corners = all.emplace_back();
    for (int i = 0; i < count; ++i) {
      // The edges of a piece must form a closed loop in the order in which they are handed out.
      EXPECT_EQ(edges[i]->next(), edges[(i + 1) % count]);
      corners.push_back(edges[i]->point());
      // A side that the triangulation adds inside the face comes marked as a bridge, while sides
      // of the face itself do not.
      addSide(edges[i]->isBridge() ? diagonals : boundary, *edges[i]);
    }
    quadCount += count == 4;
  }
  void outputTriStrip(Edge*[], int, bool) override { ADD_FAILURE(); }

  std::vector<Corners> all;
  Sides boundary, diagonals;
  int quadCount = 0;
};

/// Convex pieces that face the right way, whose visible sides are the face's and whose other sides cancel, tile it.
Pieces expectExactTiling(const Body& body, TriangulationType type) {
  Pieces pieces;
  body.triangulate(&pieces, type);

  Pieces::Sides boundary;
  // A bridge in the body is run once each way and cancels here, so it is not expected among the
  // visible sides.
  for (const Edge& edge : edges(body)) Pieces::addSide(boundary, edge);
  EXPECT_EQ(pieces.boundary, boundary);
  EXPECT_TRUE(pieces.diagonals.empty());

  const Vector3d normal = body.faceList()->plane().normal;
  // Looking at each corner in turn proves a quadrilateral convex, not just its first half. The
  // bound is slightly below 0 because corners on a straight run give a cross product of 0.
  for (const Corners& piece : pieces.all)
    for (std::size_t i = 0, n = piece.size(); i < n; ++i)
      EXPECT_GT(((piece[(i + 1) % n] - piece[i]) * (piece[(i + 2) % n] - piece[i])) % normal, -1e-8);
  return pieces;
}

Body sheet(const std::vector<Corners>& loops, bool bridged = false) {
  support::PolygonBody builder;
  bridged ? builder.addBridged(loops) : builder.add(loops);
  return builder.finish();
}

Corners flat(std::initializer_list<Point2d> points) { return Corners(points.begin(), points.end()); }

TEST(Triangulate, TilesEveryKindOfFaceInEveryPlacement) {
  const Corners hexagon = flat({{2, 0}, {4, 0}, {6, 3}, {4, 6}, {2, 6}, {0, 3}});
  const Corners ell = flat({{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}});
  const Corners frame = rectangle(0, 0, 6, 6);
  // A face of n corners and h holes gives n + 2h - 2 triangles: 6 - 2 = 4 for the hexagon, 4 + 4 +
  // 2 - 2 = 8 for the window. The hole of one point has no side of its own, so one triangle per
  // side of the hexagon remains.
  const struct {
    const char* name;
    std::vector<Corners> loops;
    bool bridged;
    std::size_t triangles;
    int quads;
  } cases[] = {
      {"triangle", {flat({{0, 0}, {1, 0}, {0, 1}})}, false, 1, 0},
      {"rectangle", {frame}, false, 2, 1},
      {"hexagon", {hexagon}, false, 4, 2},
      {"one reflex corner", {ell}, false, 4, 2},
      {"door", {flat({{0, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}, {8, 0}, {8, 3}, {0, 3}})}, false, 6, 3},
      {"waist", {flat({{0, 0}, {2, 1}, {4, 0}, {4, 4}, {2, 3}, {0, 4}})}, false, 4, 2},
      {"window", {frame, rectangularHole(1, 2, 3, 4)}, false, 8, 4},
      {"bridged window", {frame, rectangularHole(1, 2, 3, 4)}, true, 8, 4},
      {"point hole", {hexagon, flat({{3, 3}})}, false, 6, 3},
      // The mesher's faces.
      {"straight run", {flat({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}})}, false, 4, 0},
      {"stairs", {flat({{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {0, 4}})}, false, 8, 0},
      {"two windows", {frame, rectangularHole(1, 2, 2, 4), rectangularHole(4, 2, 5, 4)}, true, 14, 0},
      {"concave ring", {ell, rectangularHole(1, 1, 2, 5)}, false, 10, 0},
      {"bridged concave ring", {ell, flat({{1, 1}, {1, 5}, {2, 5}, {2, 2}, {5, 2}, {5, 1}})}, true, 12, 0},
  };
  for (const auto& test : cases)
    for (const auto& placement : support::placements()) {
      SCOPED_TRACE(testing::Message() << test.name << ", " << placement.name);
      Body body = sheet(test.loops, test.bridged);
      body.transform(placement.transform);
      const Pieces triangles = expectExactTiling(body, kTriangles);
      EXPECT_EQ(triangles.all.size(), test.triangles);
      EXPECT_EQ(triangles.quadCount, 0);
      const Pieces quads = expectExactTiling(body, kQuadrilaterals);
      // How triangles are paired is compared in the identity placement alone; elsewhere the tiling
      // itself is what counts.
      if (placement.transform.isIdentity()) {
        EXPECT_EQ(quads.quadCount, test.quads);
      }
    }
}

TEST(Triangulate, TilesRandomStarsAndRings) {
  // The fixed seed gives the same shapes in each run, so a round reported as failing can be
  // repeated.
  std::mt19937 random(7);
  const auto star = [&](double radius, double roughness, int sense) {
    Corners corners;
    const int count = 5 + static_cast<int>(random() % 8);
    const double phase = random() % 100;
    for (int i = 0; i < count; ++i) {
      // The sense of -1 runs a star clockwise, as a hole must be.
      const double angle = phase + sense * 2 * kPi * i / count, reach = radius + roughness * (random() % 3);
      corners.emplace_back(reach * std::cos(angle), reach * std::sin(angle), 0);
    }
    return corners;
  };
  for (int round = 0; round < 600; ++round) {
    SCOPED_TRACE(round);
    std::vector<Corners> loops{star(10, round % 4, 1)};
    // Every third round has no hole, and the others are in turn unbridged and bridged. A hole
    // reaches out to 5 + 2 = 7 at most, while the sides of the outer star stay at least 10 *
    // cos(36°), about 8.09, from the centre, so the two never meet.
    if (round % 3) loops.push_back(star(1 + round % 5, round % 2, -1));
    const Body body = sheet(loops, round % 3 == 2);
    expectExactTiling(body, kTriangles);
    expectExactTiling(body, kQuadrilaterals);
  }
}

TEST(Triangulate, FansAConvexFaceFromItsFirstCorner) {
  const Corners pentagon = flat({{1, 0}, {3, 0}, {4, 2}, {2, 4}, {0, 2}});
  const Pieces pieces = expectExactTiling(sheet({pentagon}), kTriangles);
  ASSERT_EQ(pieces.all.size(), 3u);
  // Triangle i consists of corner 0, corner i + 1 and the one after it, which makes three
  // triangles from five corners.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(pieces.all[i][0].isEqual(pentagon[0]));
    EXPECT_TRUE(pieces.all[i][1].isEqual(pentagon[i + 1]));
  }
}

TEST(Triangulate, GivesNothingForAnUnknownTypeOrAPolygonThatIsNoTriangle) {
  Pieces pieces;
  const Body box = Body::box({0, 0, 0}, {1, 1, 1});
  // A missing callback, a type outside the known values and an empty body must each be passed over
  // quietly.
  box.triangulate(nullptr);
  box.triangulate(&pieces, static_cast<TriangulationType>(2));
  Body().triangulate(&pieces);
  TriangulateOut out(pieces);
  // Four corners are refused here, even though they form a proper square.
  out.outputPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {true, true, true, true});
  EXPECT_TRUE(pieces.all.empty());

  // The flags tell which sides are visible. The third is not, so it arrives as a bridge and is
  // booked among the diagonals.
  out.outputPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {true, true, false});
  EXPECT_EQ(pieces.boundary.size(), 2u);
  EXPECT_EQ(pieces.diagonals.size(), 1u);
}

}  // namespace
}  // namespace Tolvar
