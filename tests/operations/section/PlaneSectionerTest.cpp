/*
 * Compares plane sections of solids with areas worked out by hand and with the modelling kernel's
 * own slice. A sectioner gets its plane, then the faces of a body one by one, and buildRegions
 * turns the collected segments into profiles; expectKernelsArea repeats this under a set of
 * placements. Later tests look at the further results: the faces that lie in the plane, the edges
 * that own pieces of the outline, and the segment graph that a single face leaves behind. The last
 * test exercises the cyclic list on its own.
 */
#include "Tessmark/operations/section/PlaneSectioner.h"

#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "support/LatticeSolids.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;

// Adding a face already cuts it and fills the segment graph, so the plane has to be set before the
// first face.
PlaneSectioner sectionerOf(const Body& body, const KxGePlane& plane) {
  PlaneSectioner sectioner;
  sectioner.setPlane(plane);
  for (Face& face : faces(body)) sectioner.addFace(face);
  return sectioner;
}

// The kernel returns its loops in one flat list: a header, then as many indices into the points as
// the header's absolute value. The header's sign alone decides whether a loop adds or removes
// area, so 4, a, b, c, d, -3, e, f, g means a quadrilateral less a triangle. That is why each
// loop's own area is taken without sign.
double kernelSliceArea(const Body& body, const KxGePlane& plane) {
  std::vector<Point3d> points;
  std::vector<int> loops;
  body.slice(Plane(plane.pointOnPlane(), plane.normal()), points, loops);
  double area = 0;
  for (auto next = loops.begin(); next != loops.end();) {
    const int header = *next++;
    Contour2D loop;
    for (int i = 0; i < std::abs(header); ++i) loop.appendVertex(plane.paramOf(points[*next++]));
    area += header > 0 ? loop.absArea() : -loop.absArea();
  }
  return area;
}

// Body and plane go through the same transform, so a cut through a vertex, an edge or a face
// remains such a cut, but with rounded coordinates. The two areas are compared with each other and
// not with a fixed number.
void expectKernelsArea(const Body& drawn, const KxGePlane& drawnPlane) {
  for (const Placement& placement : placements()) {
    const Body body = placed(drawn, placement.transform);
    const KxGePlane plane = KxGePlane(drawnPlane).transformBy(placement.transform);
    Profile2D regions;
    EXPECT_FALSE(isFailure(sectionerOf(body, plane).buildRegions({&regions}))) << placement.name;
    EXPECT_NEAR(regions.area(), kernelSliceArea(body, plane), 1e-6) << placement.name;
  }
}

Corners square(double low, double high, double z) {
  return {{low, low, z}, {high, low, z}, {high, high, z}, {low, high, z}};
}

Corners reversed(const Corners& corners) { return {corners.rbegin(), corners.rend()}; }

TEST(PlaneSectioner, MatchesTheKernelOnATubeWithBridgedCaps) {
  PolygonBody builder;
  // The inner square is reversed because a hole's loop runs against its outline. The result is a
  // block of 6 by 6 by 3 with a shaft of 2 by 2.
  builder.addPrism({square(0, 6, 0), reversed(square(2, 4, 0))}, 3);
  const Body tube = builder.finish();
  // Level cuts give 36 - 4 = 32, even in the plane of a cap. At x = 3 the shaft is open, (6 - 2) *
  // 3 = 12, but x = 2 lies in the shaft's wall with full material behind it, 6 * 3 = 18. The plane
  // x = y leaves 4 * sqrt(2) * 3, and x + y = 4 has the same length because it only grazes the
  // shaft's corner (2, 2). The last plane is z = x / 2, which stretches 32 by sqrt(5) / 2. Planes
  // that merely touch an edge or a corner give 0.
  const struct {
    KxGePlane plane;
    double area;
  } cases[] = {{{{0, 0, 1}, KxGeVector3d(0, 0, 1)}, 32},
               {{{0, 0, 3}, KxGeVector3d(0, 0, 1)}, 32},
               {{{0, 0, 3}, KxGeVector3d(0, 0, -1)}, 32},
               {{{0, 0, 4}, KxGeVector3d(0, 0, 1)}, 0},
               {{{3, 0, 0}, KxGeVector3d(1, 0, 0)}, 12},
               {{{2, 0, 0}, KxGeVector3d(1, 0, 0)}, 18},
               {{{0, 0, 0}, KxGeVector3d(1, 1, 0)}, 0},
               {{{0, 0, 0}, KxGeVector3d(1, 1, 1)}, 0},
               {{{0, 0, 0}, KxGeVector3d(1, -1, 0)}, 12 * std::sqrt(2.0)},
               {{{2, 2, 0}, KxGeVector3d(1, 1, 0)}, 12 * std::sqrt(2.0)},
               {{{0, 0, 0}, KxGeVector3d(-1, 0, 2)}, 16 * std::sqrt(5.0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Profile2D regions;
    sectionerOf(tube, c.plane).buildRegions({&regions});
    EXPECT_NEAR(regions.area(), c.area, 1e-9);
    expectKernelsArea(tube, c.plane);
  }
}

TEST(PlaneSectioner, MatchesTheKernelThroughVerticesEdgesAndFacesOfCarvedSolids) {
  // Rare cases, in which edges touch faces or three regions meet at a point; then a run of common ones.
  std::vector<std::uint32_t> seeds{73, 2156, 3972, 4426, 9308, 12732, 17241, 18829};
  for (std::uint32_t seed = 0; seed < 60; ++seed) seeds.push_back(seed);
  for (const std::uint32_t seed : seeds) {
    LatticeSolids solids(seed);
    Body body = seed % 2 == 0 ? Body::box({-1, -1, 0}, {6, 6, 3}) : solids.next() + solids.next();
    for (int i = 0; i < 3; ++i) body -= solids.next();
    std::vector<const Edge*> all;
    for (const Edge& edge : edges(body)) all.push_back(&edge);

    // Carving can leave nothing of the body. The test for an empty list also keeps the random
    // index from being drawn between 0 and -1.
    for (int i = 0; i < 8 && !all.empty(); ++i) {
      const Edge& edge = *all[solids.between(0, static_cast<int>(all.size()) - 1)];
      // The four normals ask for different contacts: a free direction through the edge's point, a
      // plane that holds the whole edge because the cross product is perpendicular to it, and the
      // plane of the edge's face from either side. Eight rounds try each of them twice.
      const KxGeVector3d any = solids.vector(-1, 1);
      const KxGeVector3d normals[] = {any, any.crossProduct(edge.vector()), normalOf(*edge.face()),
                                      -normalOf(*edge.face())};
      // The free vector can be zero or parallel to the edge, which leaves no normal to cut with.
      if (normals[i % 4].isZeroLength(gModuleTol)) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", plane " + std::to_string(i));
      expectKernelsArea(body, KxGePlane(edge.point(), normals[i % 4]));
    }
  }
}

TEST(PlaneSectioner, CutsAtAVeryFlatAngle) {
  const Body slab = Body::box({0, 0, 0}, {1000, 1000, 1});
  for (const double sense : {1.0, -1.0}) {
    Profile2D regions;
    // The plane leaves the top at x = 250 and has sunk by only 750 * 1e-7 = 7.5e-5 at x = 1000.
    // The section is therefore 750 by 1000, although the plane nearly coincides with the top.
    sectionerOf(slab, KxGePlane({250, 0, 1}, KxGeVector3d(1e-7, 0, 1) * sense)).buildRegions({&regions});
    EXPECT_NEAR(regions.area(), 750'000, 0.01);
  }
}

TEST(PlaneSectioner, TellsTheFacesInThePlaneFromTheInside) {
  // A step: in z = 1 the lower block shows 3 of its top, the upper block 2 of its underside, and they share 1.
  const Body step = Body::box({0, 0, 0}, {4, 1, 1}) + Body::box({3, 0, 1}, {3, 1, 1});
  Profile2D regions, inFront, behind, inside;
  std::vector<Face*> same, opposite;
  std::vector<Edge*> owners;
  EXPECT_EQ(sectionerOf(step, KxGePlane({0, 0, 1}, KxGeVector3d::kZAxis))
                .buildRegions({&regions, &inFront, &behind, &inside, &same, &opposite, &owners}),
            Status2D::kOk);
  // The upper block stands on 3 in front of the plane, the lower one fills 4 behind it, and they
  // overlap in 1, so the whole section is 4 + 3 - 1 = 6.
  EXPECT_DOUBLE_EQ(regions.area(), 6);
  EXPECT_DOUBLE_EQ(inFront.area(), 3);
  EXPECT_DOUBLE_EQ(behind.area(), 4);
  EXPECT_DOUBLE_EQ(inside.area(), 1);
  ASSERT_EQ(same.size(), 1U);
  ASSERT_EQ(opposite.size(), 1U);
  // What each face shows is a rectangle with four edges. The owners from the face that looks along
  // the normal come first.
  ASSERT_EQ(owners.size(), 8U);
  EXPECT_EQ(owners.front()->face(), same.front());
  EXPECT_EQ(owners.back()->face(), opposite.front());
}

TEST(PlaneSectioner, DuplicateChoicePicksTheOwnerOfAnEdgeInThePlane) {
  const Body box = Body::box({0, 0, 0}, {1, 1, 1});
  for (const Edge& edge : edges(box)) edge.link.set(&edge);
  for (const bool choice : {false, true}) {
    Profile2D regions;
    std::vector<Edge*> owners;
    sectionerOf(box, KxGePlane({0, 0, 1}, KxGeVector3d::kZAxis))
        .buildRegions({.regions = &regions, .edgeOwners = &owners}, choice);
    // Each side of the top is found twice, from the top face and from a side face, but only one
    // owner per side may remain.
    ASSERT_EQ(owners.size(), 4U);
    for (const ContourVertex& vertex : regions[0].vertices()) {
      // The edges of the top run the way of the region, and those of the sides against it.
      const Edge& owner = *owners.at(vertex.tag.data - 1);
      EXPECT_EQ(vertex.point, toHost(choice ? owner.endPoint() : owner.point()).convert2d());
    }
  }
  for (const Edge& edge : edges(box)) edge.link.clear();
}

TEST(PlaneSectioner, SingleFaceGivesItsEdgesOnTheLineAndThenItsPieces) {
  // Seen along y = 0: a notch whose floor touches from 1 to 2, a spike that touches at 3, a step from 4 to 5.
  PolygonBody builder;
  Face& face = builder.add({{{0, -1, 0},
                             {5, -1, 0},
                             {5, 0, 0},
                             {4, 0, 0},
                             {4, 1, 0},
                             {3, 0, 0},
                             {2, 1, 0},
                             {2, 0, 0},
                             {1, 0, 0},
                             {0, 1, 0}}});
  Face& collapsed = builder.add({square(-1, 1, 0), {{0, 0, 0}, {0, 0, 0}}});
  PlaneSectioner sectioner;
  sectioner.setPlane(KxGePlane({0, 0, 0}, KxGeVector3d::kYAxis));
  EXPECT_EQ(sectioner.classifyFacePlane(face), PlaneSectioner::PlaneRelation::kCrossing);
  sectioner.addFace(face);
  // The second loop has both its points in one place. Its square would cross the line from -1 to
  // 1, yet the pieces below contain nothing of it: a face that throws leaves the graph as it was.
  EXPECT_THAT([&] { sectioner.addFace(collapsed); },
              testing::ThrowsMessage<KxError>(testing::StrEq("begin() cannot create iterator for empty cycled list")));

  const SegmentGraph3d& graph = sectioner.graph();
  std::vector<std::tuple<double, double, bool>> pieces;
  for (int i = 0; i < graph.edgeCount(); ++i) {
    pieces.emplace_back(graph.startVertex(i).point.x, graph.endVertex(i).point.x, graph.edgeAt(i).owner != nullptr);
  }
  // Edges on the line have an owner and come in the order of the outline, so 4 to 5 precedes 1 to
  // 2. The cuts through the inside follow without an owner, and the touch at 3 does not split the
  // piece from 2 to 4.
  EXPECT_EQ(pieces, (decltype(pieces){{4, 5, true}, {1, 2, true}, {0, 1, false}, {2, 4, false}}));
}

TEST(CycledList, DeletingRoundTheEndMovesTheHead) {
  CycledList<int> list;
  for (int i = 0; i < 6; ++i) list.push_back(i);
  // This is element 4, reached by stepping back over the head.
  const auto from = list.prev(list.prev(list.begin()));
  // A range from an element to itself is refused, and the list keeps its six elements for the next
  // call.
  EXPECT_THROW(list.delete_range(from, from), KxError);
  // Only what lies strictly between the two ends goes: from 4 to 2 these are 5, 0 and 1. The head
  // 0 is among them, so the start of the range becomes the new head and the cycle reads 4, 2, 3.
  list.delete_range(from, list.next(list.next(list.begin())));
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(*list.begin(), 4);
  EXPECT_EQ(*list.next(list.begin()), 2);
  EXPECT_EQ(*list.prev(list.begin()), 3);
}

}  // namespace
}  // namespace Tolvar
