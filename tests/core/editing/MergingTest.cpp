/*
 * Checks vertex merging, coplanar face merging and the restorer, which pairs and joins faces
 * handed to it one by one. Bodies are built from loops of corners, often with split sides,
 * shuffled order or cleared partners, and then repaired. Solids must keep their volume and area
 * and have closed, mutual edge links, while open sheets are compared by the edge counts of their
 * loops. Random tangles have no meaningful geometry, so only their links are checked. The
 * generators have fixed seeds, so a failing round can be repeated.
 */
#include <gmock/gmock.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/editing/ConsistencyRestorer.h"
#include "Tessmark/core/editing/Validity.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "support/Connectivity.h"
#include "support/Placements.h"
#include "support/Voxels.h"

namespace Tolvar {
namespace {

using namespace support;

/// For each face, the number of edges in each loop.
using Shape = std::vector<std::vector<int>>;

// The result follows the order of the face list and the loops within each face, so comparisons
// with it check the order as well.
Shape shapeOf(const Body& body) {
  Shape shape;
  for (const Face& face : faces(body)) {
    shape.emplace_back();
    for (const FaceLoop& loop : loops(face)) shape.back().push_back(countOf(edges(loop)));
  }
  return shape;
}

double areaOf(const Body& body) {
  double area = 0;
  for (const Face& face : faces(body)) area += face.area();
  return area;
}

// A failed first assertion leaves only this helper, not the calling test. It keeps the
// measurements from walking broken links.
void expectSound(const Body& body, double volume, double area) {
  ASSERT_TRUE(isWellConnected(body));
  EXPECT_STREQ(findInconsistency(body), nullptr);
  EXPECT_NEAR(body.volume(), volume, 1e-6);
  EXPECT_NEAR(areaOf(body), area, 1e-6);
}

/// Pairs the body afresh, and counts the edges whose partner that changes.
int repairedEdges(Body& body) {
  // The edges stay in place while they are paired again, so the stored pointers can be compared
  // afterwards. A result of 0 means that the links were already those of a fresh pairing.
  std::vector<std::pair<const Edge*, const Edge*>> partners;
  for (const Edge& edge : edges(body)) partners.emplace_back(&edge, edge.realPartner());
  body.data().setPartnerEdges();
  return static_cast<int>(
      std::ranges::count_if(partners, [](const auto& pair) { return pair.first->realPartner() != pair.second; }));
}

Body sheets(const std::vector<std::vector<Corners>>& faces, bool shareVertices = true) {
  PolygonBody builder(shareVertices);
  for (const std::vector<Corners>& loops : faces) builder.add(loops);
  return builder.finish();
}

// Works on its own copy and checks the links and loops after the merge, so tests that use it need
// to compare only the outcome.
Body merged(Body body) {
  body.mergeCoplanarEntities();
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
  EXPECT_STREQ(findInconsistency(body), nullptr);
  return body;
}

TEST(VertexMerging, GoesByEachCoordinateWhereverTheVerticesLie) {
  // The steps shift the pair in small amounts, so that it falls on both sides of any rounding or
  // grid boundary.
  for (int step = 0; step < 100; ++step) {
    const double at = 1 + step * 3e-6;
    // The points differ by 9e-6 in each coordinate but lie about 1.6e-5 apart, so a test by
    // distance could reject what a test by coordinate accepts. The corners (0, 5, 0) and (0, 5,
    // 2e-5) must stay separate, which leaves 5 of the 6 vertices.
    const Vector3d near(9e-6, -9e-6, 9e-6);
    Body body =
        sheets({{{{at, at, at}, {5, 0, 0}, {0, 5, 0}}}, {{Point3d(at, at, at) + near, {0, 5, 2e-5}, {0, 0, 5}}}});
    EXPECT_TRUE(body.mergeCoincidentVertices());
    EXPECT_EQ(body.vertexCount(), 5);
    // The first vertex of the pair survives with its own position.
    EXPECT_EQ(body.vertexList()->point().x, at);
  }
}

TEST(VertexMerging, ReportsWhetherItChangedAnything) {
  Body box = Body::box({0, 0, 0}, {1, 1, 1}), neighbour = Body::box({1, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(box.mergeCoincidentVertices());
  // A vertex without edges is removed, and that counts as a change.
  createVertex(&box, {7, 7, 7});
  EXPECT_TRUE(box.mergeCoincidentVertices());
  EXPECT_EQ(box.vertexCount(), 8);

  Body both = box.combine(neighbour);
  EXPECT_TRUE(both.mergeCoincidentVertices());
  // Merging vertices does not pair the edges that now coincide, so that is done separately. The
  // two touching sides remain, which is why the area is 2 * 6 = 12.
  both.data().setPartnerEdges();
  EXPECT_EQ(both.vertexCount(), 12);
  expectSound(both, 2, 12);
}

TEST(VertexMerging, DropsWhatCollapses) {
  PolygonBody builder;
  // Two corners lie 5e-6 apart. When they merge, the side between them vanishes and 5 of 6 faces
  // remain: a prism over a right triangle with legs of 1.
  builder.addPrism({{{0, 0, 0}, {1, 0, 0}, {1, 5e-6, 0}, {0, 1, 0}}}, 1);
  Body wedge = builder.finish();
  EXPECT_TRUE(wedge.mergeCoincidentVertices());
  EXPECT_EQ(wedge.faceCount(), 5);
  EXPECT_TRUE(wedge.isValid(1));
  wedge.data().setPartnerEdges();
  expectSound(wedge, 0.5, 3 + std::sqrt(2));
}

TEST(VertexMerging, RebuildsBridgedLoopsAsFacesWithTheirOwnHoles) {
  PolygonBody builder(false);
  // This loop has no extent and must disappear.
  builder.add({{{9, 9, 9}, {9, 9, 9}}});
  // The loops nest: the ring between 9 and 7 wide has the area 81 - 49 = 32, and the island in its
  // hole has 25 - 1 = 24. The last hole lies outside both outlines and is dropped. The island
  // becomes a face of its own and takes over the tag.
  builder
      .addBridged({rectangle(0, 0, 9, 9), rectangularHole(1, 1, 8, 8), rectangle(2, 2, 7, 7),
                   rectangularHole(3, 3, 4, 4), rectangularHole(20, 20, 21, 21)})
      .setTagCode(TagCode::kTop);
  Body body = builder.finish();
  EXPECT_TRUE(body.mergeCoincidentVertices());
  EXPECT_EQ(shapeOf(body), (Shape{{4, 4}, {4, 4}}));
  EXPECT_DOUBLE_EQ(body.faceList()->area(), 32);
  EXPECT_DOUBLE_EQ(body.faceList()->next()->area(), 24);
  EXPECT_EQ(body.faceList()->next()->tagCode(), TagCode::kTop);
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
}

TEST(CoplanarMerging, JoinsSheetsIntoMaximalFaces) {
  const Corners frame = rectangle(0, 0, 3, 3), opening = rectangularHole(1, 1, 2, 2), pane = rectangle(1, 1, 2, 2);
  // The corners in the middle of the joined sides go as well, so 4 edges remain and not 6.
  EXPECT_EQ(shapeOf(merged(sheets({{rectangle(0, 0, 1, 1)}, {rectangle(1, 0, 2, 1)}}))), (Shape{{4}}));
  // The pane fills the opening exactly, so the hole loop vanishes, whichever face comes first.
  EXPECT_EQ(shapeOf(merged(sheets({{frame, opening}, {pane}}))), (Shape{{4}}));
  EXPECT_EQ(shapeOf(merged(sheets({{pane}, {frame, opening}}))), (Shape{{4}}));
  EXPECT_EQ(shapeOf(merged(sheets({{rectangle(3, 0, 4, 3)}, {frame, opening}}))), (Shape{{4, 4}}));

  // A ring of tiles so small that its area is below every tolerance of length.
  PolygonBody builder;
  // Tile numbers give the column as tile % 3 and the row as tile / 3. Tile 4, the centre, is left
  // out, so the merged face keeps a hole there.
  for (const int tile : {5, 0, 1, 2, 3, 6, 7, 8})
    builder.add({rectangle(tile % 3, tile / 3 % 3, tile % 3 + 1, tile / 3 % 3 + 1)});
  EXPECT_EQ(shapeOf(merged(builder.finish().scale({0, 0, 0}, 1e-4))), (Shape{{4, 4}}));

  // A bridge between two outlines runs through the void.
  builder.addBridged({frame, rectangle(5, 0, 6, 1)});
  // The bridge is no real border of either outline, so removing it leaves two separate faces.
  EXPECT_EQ(shapeOf(merged(builder.finish())), (Shape{{4}, {4}}));
}

TEST(CoplanarMerging, BendsNoFaceAndNoEdgeBeyondTheTolerance) {
  const auto folded = [](double length, double rise) {
    return merged(
        sheets({{rectangle(-length, 0, 0, 1)}, {{{0, 0, 0}, {length, 0, rise}, {length, 1, rise}, {0, 1, 0}}}}));
  };
  // At length 1 a rise of 1e-7 is accepted and 3e-7 is not. The third fold has the same slope as
  // the first, but its far edge lies 1e-4 off the plane, so a test of the angle alone would not
  // do.
  EXPECT_EQ(folded(1, 1e-7).faceCount(), 1);
  EXPECT_EQ(folded(1, 3e-7).faceCount(), 2);
  EXPECT_EQ(folded(1000, 1e-4).faceCount(), 2);

  // Each corner of this arc is well within the tolerance of its neighbours' chord.
  Corners arc;
  // Each corner is 1e-8 off the chord of its neighbours, yet the whole arc sags by 2.5e-3.
  // Dropping corners by comparing neighbours alone would flatten it step by step.
  for (int i = 0; i <= 1000; ++i) arc.emplace_back(i, 1e-8 * i * (i - 1000), 0);
  arc.emplace_back(500, 500, 0);
  const Body body = merged(sheets({{arc}}));
  // Most of the 1002 corners should go, while the area may change by no more than 5e-7 over the
  // length of 1000.
  EXPECT_LT(body.vertexCount(), 100);
  EXPECT_NEAR(areaOf(body), areaOf(sheets({{arc}})), 5e-7 * 1000);

  // The triangle is only 4e-7 high, but without one of its corners there would be no face left, so
  // it stays.
  EXPECT_EQ(shapeOf(merged(sheets({{{{0, 0, 0}, {2, 0, 0}, {1, 4e-7, 0}}}}))), (Shape{{3}}));
}

TEST(CoplanarMerging, KeepsHolesThatTouch) {
  // The corner (3, 0, 0) lies in the middle of a straight side. It may go unless a hole touches
  // the outline there.
  const Corners outline{{0, 0, 0}, {3, 0, 0}, {9, 0, 0}, {9, 9, 0}, {0, 9, 0}};
  const struct {
    const char* name;
    std::vector<Corners> loops;
    // Vertices of the whole prism, twice those of the outline. In the first row 4 corners, the
    // touching point and 2 more of the hole make 7, hence 14. In the second (3, 0, 0) goes,
    // leaving 4 + 2 = 6. In the third the holes share a corner: 4 + 1 + 2 + 2 = 9.
    int vertices;
  } cases[] = {
      {"the outline, where a bridge runs along it", {outline, {{3, 0, 0}, {3, 2, 0}, {5, 2, 0}}}, 14},
      {"the outline, where the bridges start", {outline, {{0, 0, 0}, {2, 4, 0}, {4, 2, 0}}}, 12},
      {"each other", {outline, {{4, 4, 0}, {4, 2, 0}, {2, 4, 0}}, {{4, 4, 0}, {4, 6, 0}, {6, 4, 0}}}, 18},
  };
  for (const auto& c : cases) {
    for (const Placement& placement : placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      PolygonBody builder;
      builder.addPrism(c.loops, 1);
      Body body = builder.finish();
      body.transform(placement.transform);
      const double volume = body.volume(), area = areaOf(body);
      body.mergeCoplanarEntities();
      expectSound(body, volume, area);
      EXPECT_EQ(body.vertexCount(), c.vertices);
      // A bridge that runs along the outline or starts at a touching hole must not be left behind.
      for (const Edge& edge : edges(body)) EXPECT_FALSE(edge.isBridge());
    }
  }
}

TEST(CoplanarMerging, ClosesTheSlitWhereAnEdgeTouchesAFace) {
  const Point3d a(1, 1, 0), b(2, 2, 0);
  for (const double height : {1.0, -1.0}) {
    const Point3d c(1, 2, height), d(2, 1, height);
    // The loop of two edges is a slit in the square, where two triangles stand on the edge from a
    // to b. Once it is closed, the square has only its 4 outer edges and the triangles are paired
    // with each other. The height sets them above or below the square.
    Body body = merged(sheets({{rectangle(0, 0, 3, 3), {a, b}}, {{a, b, d}}, {{b, a, c}}}));
    EXPECT_EQ(shapeOf(body), (Shape{{3}, {3}, {4}}));
    EXPECT_TRUE(body.faceList()->edge(0)->isManifold());
  }
}

TEST(CoplanarMerging, LengthensEdgesIntoTheRingBetweenTheirEnds) {
  // Two cubes that share only the edge from a to b. Some of the four sides along it, those at x = 1 and y = 1 of the
  // first cube and then of the second, have a corner at its middle, which goes. Paired through that corner are sides
  // of one cube, or sides that face each other across empty space.
  const Point3d a(1, 1, 0), middle(1, 1, 0.5);
  const auto onEdge = [](const Point3d& corner) { return corner.x == 1 && corner.y == 1; };
  const struct {
    const char* name;
    std::vector<int> cornered;
  } cases[] = {
      {"the first cube", {0, 1}},
      {"sides across empty space", {0, 3}},
      {"the other sides across empty space", {1, 2}},
      {"all four", {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    for (const Placement& placement : placements()) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
      PolygonBody builder;
      for (const bool second : {false, true}) {
        for (int side = 0; side < 6; ++side) {
          Corners tile = cubeSide(second ? a : Point3d(0, 0, 0), side / 2, side % 2);
          // Picks the sides that contain the shared edge: the far x and y sides of the first cube
          // and the near ones of the second. They are numbered 0 and 1 for the first cube and 2
          // and 3 for the second, so {0, 3} means x = 1 of the first and y = 1 of the second.
          if (side < 4 && side % 2 != second && std::ranges::count(c.cornered, side / 2 + 2 * second) != 0) {
            std::size_t corner = 0;
            while (!onEdge(tile[corner]) || !onEdge(tile[(corner + 1) % 4])) ++corner;
            // The new corner goes between the two ends of the shared edge, at the place found by
            // the loop above.
            tile.insert(tile.begin() + static_cast<std::ptrdiff_t>(corner) + 1, middle);
          }
          builder.add({tile});
        }
      }
      Body body = builder.finish();
      body.transform(placement.transform);
      ASSERT_TRUE(isWellConnected(body));
      body.mergeCoplanarEntities();
      expectSound(body, 2, 12);
      // Two cubes have 16 corners and share 2 of them, so 14 remain once the one in the middle has
      // gone.
      EXPECT_EQ(body.vertexCount(), 14);
      // Sound links are not enough here, because the partners must also be the ones that a fresh
      // pairing around the edge would choose.
      EXPECT_EQ(repairedEdges(body), 0);
    }
  }
}

TEST(Merging, NeverBreaksRandomSolids) {
  std::mt19937 random(1);
  for (std::size_t round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const Voxels voxels(random, 2 + static_cast<int>(round % 4));
    PolygonBody builder(false);
    for (const Corners& side : voxels.sides) {
      // About a third of the squares are cut along a diagonal, so the merge has to remove edges
      // inside a side as well as between sides.
      if (random() % 3 != 0) {
        builder.add({side});
      } else {
        builder.add({{side[0], side[1], side[2]}});
        builder.add({{side[2], side[3], side[0]}});
      }
    }
    Body body = builder.finish();
    // The faces start without common vertices. Vertices have to be merged before edges can be
    // paired, and edges paired before coplanar faces can be joined across them.
    body.transform(placements()[round % 3].transform).mergeCoincidentVertices();
    body.data().setPartnerEdges();
    body.mergeCoplanarEntities();
    expectSound(body, voxels.volume, static_cast<double>(voxels.sides.size()));

    double previousArea = 0;
    // std::exchange hands back the previous area while storing the current one, so this checks
    // that the faces come in ascending order of area.
    for (const Face& face : faces(body)) EXPECT_LE(std::exchange(previousArea, face.data().area()), face.data().area());
    // An angle near kPi would mean two coplanar faces that were left unmerged. Real corners of
    // such solids differ from it by a quarter turn.
    for (const Edge& edge : edges(body)) EXPECT_GT(std::abs(edge.angleBetweenFaces() - kPi), 1);
    const int vertexCount = body.vertexCount();
    // Merging a second time must find nothing more to remove.
    EXPECT_EQ(merged(body).vertexCount(), vertexCount);
  }
}

/// Loops of random corners from a small lattice: they cross, retrace and repeat, and share edges in any number.
Body randomTangle(std::mt19937& random) {
  PolygonBody builder(random() % 2 == 0);
  const auto layers = 1 + random() % 2;
  for (auto faceCount = 1 + random() % 8; faceCount > 0; --faceCount) {
    // Integer division makes this 3 loops in one case of four and 1 otherwise.
    std::vector<Corners> loops(1 + random() % 4 / 3 * 2);
    for (Corners& loop : loops) {
      for (auto corners = 1 + random() % 7; corners > 0; --corners) {
        // One number gives all three coordinates: 14 becomes column 2, row 1 and layer 1. With so
        // few lattice points, repeated corners and shared edges are frequent.
        const auto code = static_cast<int>(random() % (9 * layers));
        const int row = code / 3 % 3, layer = code / 9;
        loop.emplace_back(code % 3, row, layer);
      }
    }
    random() % 2 == 0 ? builder.add(loops) : builder.addBridged(loops);
  }
  return builder.finish();
}

TEST(Merging, KeepsTheLinksOfAnyTangleIntact) {
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    Body body = randomTangle(random);
    // Every second round skips this step, so that vertices in the same place can also remain
    // separate when the edges are paired.
    if (round % 2 == 0) body.mergeCoincidentVertices();
    body.data().setPartnerEdges();
    ASSERT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << round;
    body.mergeCoplanarEntities();
    ASSERT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << round;
    // Pairing afresh after the merge must also work on whatever loops the merge has left.
    body.data().setPartnerEdges();
    ASSERT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << round;
  }
}

// The body has to be set before faces are processed. The faces then go in one at a time in list
// order, as a caller building a body would do it.
void restore(Body& body) {
  BodyInternalConsistencyRestorer restorer;
  restorer.setBody(&body, gModuleTol);
  for (Face& face : faces(body)) restorer.processFace(face);
}

TEST(Restorer, KeepsTheLinksOfAnyTangleIntact) {
  std::mt19937 random(4);
  for (int round = 0; round < 1000; ++round) {
    Body body = randomTangle(random);
    restore(body);
    ASSERT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << round;
    body.data().setPartnerEdges();
    ASSERT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << round;
  }
}

TEST(Restorer, SplitsOnlyEdgesThatRunAgainstEachOther) {
  // The upper border runs from x = 2 back to 0, with a corner at 1. It can pair only with edges
  // that run in the direction of growing x.
  const Corners below{{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, -1}};
  const struct {
    Corners other;
    // Half-edges with a partner, two for each common stretch. The span from -1 to 1.5 meets the
    // border in 0 to 1 and 1 to 1.5, hence 4, while 0.25 to 0.75 gives one stretch and 2. Nothing
    // pairs if the faces share only a point, lie 2e-6 apart or run the same way.
    int paired;
  } cases[] = {
      {rectangle(0, 0, 2, 1), 4},       {rectangle(0.25, 0, 0.75, 1), 2}, {rectangle(-1, 0, 1.5, 1), 4},
      {rectangle(-1, 0, 3, 1), 4},      {rectangle(2, 0, 3, 1), 0},       {rectangle(0, 2e-6, 2, 1), 0},
      {rectangularHole(0, 0, 2, 1), 0},
  };
  for (const auto& c : cases) {
    // The result must not depend on which face is processed first.
    for (Body body : {sheets({{below}, {c.other}}), sheets({{c.other}, {below}})}) {
      restore(body);
      EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
      int paired = 0;
      for (const Edge& edge : edges(body)) paired += edge.isManifold();
      EXPECT_EQ(paired, c.paired) << c.other[0].x << " to " << c.other[2].x;
    }
  }
}

TEST(Restorer, JoinsCoplanarFacesOfOneSurface) {
  for (const bool differ : {false, true}) {
    Body body;
    BodyInternalConsistencyRestorer restorer;
    // Without a body there is nowhere to put a vertex, so the result is null.
    EXPECT_EQ(restorer.findOrAddVertex({0, 0, 0}), nullptr);
    restorer.setBody(&body, gModuleTol);
    const auto process = [&](const std::vector<Corners>& loops, Surface* surface) {
      Face* const face = createFace(&body, surface);
      face->data().ensureLoopCount(static_cast<int>(loops.size()));
      for (int i = 0; const Corners& loop : loops) {
        // Corners go through the restorer so that points within the tolerance become one vertex.
        // The pane's corners at 1 + 1e-7 thus take the vertices of the hole.
        for (const Point3d& corner : loop) createEdgeInLoop(face, i, restorer.findOrAddVertex(corner));
        ++i;
      }
      restorer.processFace(*face);
    };
    body.addSurface(new UnspecifiedSurfaceImpl);
    process({rectangle(0, 0, 9, 9), rectangularHole(1, 1, 2, 2), rectangularHole(4, 4, 5, 5)}, nullptr);
    process({rectangle(1 + 1e-7, 1, 2, 2)}, differ ? body.surfaceList() : nullptr);
    // On the same surface the pane fills its hole and the outer face keeps one hole. With
    // different surfaces it stays a face of its own.
    EXPECT_EQ(shapeOf(body), (differ ? Shape{{4, 4, 4}, {4}} : Shape{{4, 4}}));
    // The count is 12 in both cases, so the vertices of the filled hole stay in the body although
    // no face needs them any more.
    EXPECT_EQ(body.vertexCount(), 12);
    EXPECT_TRUE(body.isValid(1));
    EXPECT_THROW(process({{}}, nullptr), MurException);
  }
}

TEST(Restorer, StitchesASolidOfUnevenTiles) {
  std::mt19937 random(2);
  for (std::size_t round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    // Each side of a cube is cut into rectangles at random, so that few of their corners meet.
    std::vector<Corners> tiles;
    for (int side = 0; side < 6; ++side) tiles.push_back(cubeSide({0, 0, 0}, side / 2, side % 2));
    while (tiles.size() < 60) {
      Corners& tile = tiles[random() % tiles.size()];
      // Starting from a random corner lets the cuts run in both directions of the side.
      std::rotate(tile.begin(), tile.begin() + random() % 4, tile.end());
      const Vector3d step = (tile[1] - tile[0]) * (static_cast<double>(1 + random() % 3) / 4);
      // The first part is built before the tile is overwritten, and appended last, because
      // push_back may move the vector's content and leave the reference dangling.
      const Corners first{tile[0], tile[0] + step, tile[3] + step, tile[3]};
      tile = {first[1], tile[1], tile[2], first[2]};
      tiles.push_back(first);
    }
    PolygonBody builder;
    for (const Corners& tile : tiles) builder.add({tile});
    Body body = builder.finish();
    body.transform(placements()[round % 3].transform);
    // Even rounds clear every partner and leave the pairing to the restorer alone. Odd rounds
    // start from the builder's partners and get a coplanar merge afterwards. Both must end with
    // the 6 sides of the cube.
    const bool startsUnpaired = round % 2 == 0;
    if (startsUnpaired) {
      for (Edge& edge : edges(body)) {
        edge.setPartner(&edge);
        edge.setRingNext(nullptr);
      }
    }
    restore(body);
    if (!startsUnpaired) body.mergeCoplanarEntities();
    expectSound(body, 1, 6);
    EXPECT_EQ(body.faceCount(), 6);
  }
}

/// The side in two, across its first edge.
std::vector<Corners> cutAcross(const Corners& side, double at) {
  // The cut runs parallel to the edge from corner 3 to corner 0. With 0.25, the first piece covers
  // the first quarter of the side. Both pieces keep the direction of the side.
  const Vector3d step = (side[1] - side[0]) * at;
  return {{side[0], side[0] + step, side[3] + step, side[3]}, {side[0] + step, side[1], side[2], side[3] + step}};
}

/// Processes the tiles in turn, as faces that share their vertices but have no partners.
Body restored(const std::vector<Corners>& tiles) {
  PolygonBody builder;
  for (const Corners& tile : tiles) builder.add({tile});
  Body body = builder.finish();
  // An edge that is its own partner and has no ring counts as unpaired.
  for (Edge& edge : edges(body)) {
    edge.setPartner(&edge);
    edge.setRingNext(nullptr);
  }
  restore(body);
  return body;
}

TEST(Restorer, RingsTakeInEveryFaceAlongAnEdge) {
  // Two cubes that share only the edge from (1, 1, 0) to (1, 1, 1). The four sides along it may be cut across that
  // edge, for the sides at x = 1 and y = 1 of the first cube and then of the second.
  const std::array<double, 4> cuts[] = {{0, 0, 0, 0}, {0.5, 0, 0, 0}, {0, 0, 0.5, 0.25}, {0.5, 0.25, 0.75, 0.5}};
  std::mt19937 random(5);
  for (const std::array<double, 4>& cut : cuts) {
    std::vector<Corners> tiles;
    for (const bool second : {false, true}) {
      for (int side = 0; side < 6; ++side) {
        Corners tile = cubeSide(second ? Point3d(1, 1, 0) : Point3d(0, 0, 0), side / 2, side % 2);
        // The index is 0 and 1 for the x and y side of the first cube, and 2 and 3 for those of
        // the second. Other sides get 0 and stay whole, and the loop below turns a cut side until
        // its first edge is vertical, so that the cut really crosses the shared edge.
        const double at = side < 4 && side % 2 != second ? cut[static_cast<std::size_t>(side / 2 + 2 * second)] : 0;
        if (at == 0) {
          tiles.push_back(tile);
          continue;
        }
        while (std::abs(tile[1].z - tile[0].z) < 0.5) std::rotate(tile.begin(), tile.begin() + 1, tile.end());
        std::ranges::copy(cutAcross(tile, at), std::back_inserter(tiles));
      }
    }
    // The tiles are shuffled again for each order, because the ring around the edge is built up
    // face by face and must not depend on which one comes first.
    for (int order = 0; order < 20; ++order) {
      SCOPED_TRACE(testing::Message() << "cuts " << cut[0] << " " << cut[1] << " " << cut[2] << " " << cut[3]
                                      << ", order " << order);
      std::ranges::shuffle(tiles, random);
      Body body = restored(tiles);
      expectSound(body, 2, 12);
      // The cut sides have to be joined again, leaving 6 faces for each cube, even before the
      // coplanar merge.
      EXPECT_EQ(body.faceCount(), 12);
      body.mergeCoplanarEntities();
      expectSound(body, 2, 12);
    }
  }
}

TEST(Restorer, StitchesVoxelSolidsCutIntoTiles) {
  std::mt19937 random(6);
  for (std::size_t round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const Voxels voxels(random, 2 + static_cast<int>(round % 3));
    std::vector<Corners> tiles;
    // The side is copied because it is turned before the cut, while the voxels keep their own for
    // the count at the end.
    for (Corners side : voxels.sides) {
      std::rotate(side.begin(), side.begin() + random() % 4, side.end());
      if (random() % 2 == 0) {
        tiles.push_back(side);
      } else {
        std::ranges::copy(cutAcross(side, static_cast<double>(1 + random() % 3) / 4), std::back_inserter(tiles));
      }
    }
    std::ranges::shuffle(tiles, random);
    const Body body = restored(tiles);
    // Each side has an area of 1, so the number of sides is the expected area. The number of faces
    // is left open, since coplanar neighbours may join.
    expectSound(body, voxels.volume, static_cast<double>(voxels.sides.size()));
  }
}

}  // namespace
}  // namespace Tolvar
