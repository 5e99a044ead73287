/*
 * Checks the editing operations on small bodies made from boxes and single-face sheets:
 * transforms, validity checks, splitting into lumps, hole insertion and the conversion of faces to
 * profiles. Each test applies an operation and then compares volumes, counts, links between edges
 * or the reported fault with values known in advance. Some cases run under several placements, so
 * that results do not depend on a body lying in a coordinate plane.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include <Tolvar/ErrorCode.h>

#include "Tessmark/core/editing/FaceProfile.h"
#include "Tessmark/core/editing/Validity.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "support/Connectivity.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;
using testing::HasSubstr;

Body unitBox(double x = 0) { return Body::box({x, 0, 0}, {1, 1, 1}); }

// Makes one face from all the loops. The first is taken as the outline and the others as holes,
// which must be wound the other way.
Body sheet(const std::vector<Corners>& loops) {
  PolygonBody builder;
  builder.add(loops);
  return builder.finish();
}

// The volume grows by the size of the map's determinant: 2 * 3 * 0.5 = 3 in the second row and
// |-2| = 2 in the last. Where the determinant is negative the map mirrors, so the loops have to be
// turned to keep the volume positive, and the front tag becomes the back tag.
TEST(Transform, PlanesPointOutwardsAfterAnyMap) {
  const struct {
    Transf3d map;
    double volume;
    int firstTagCode;
  } cases[] = {
      {Transf3d::scaling({3, 0, 0}, Vector3d(-1, 1, 1)), 1, TagCode::kBack},
      {Transf3d::scaling({3, 0, 0}, Vector3d(2, 3, 0.5)), 3, TagCode::kFront},
      {Transf3d({1, 2, 3}, {1, 0, 0}, {4, 1, 0}, {1, -2, 1}), 1, TagCode::kFront},
      {Transf3d({1, 2, 3}, {1, 0, 0}, {4, 1, 0}, {1, -2, -2}), 2, TagCode::kBack},
  };
  for (const auto& c : cases) {
    Body body = unitBox();
    // The planes are computed before the map, so a plane that is not updated with it would show up
    // below.
    body.cacheFacePlanes();
    body.transform(c.map);
    for (const Edge& edge : edges(body)) {
      EXPECT_NEAR(edge.plane().dist(edge.point()), 0, 1e-12);
      // The image of the box's centre must lie behind every face plane, which means that the
      // normals point outwards.
      EXPECT_LT(edge.plane().dist(c.map * Point3d(0.5, 0.5, 0.5)), 0);
    }
    EXPECT_TRUE(isWellConnected(body));
    EXPECT_NEAR(body.volume(), c.volume, 1e-12);
    EXPECT_EQ(body.faceList()->tagCode(), c.firstTagCode);
  }
  // Unlike a mirroring map, negation does turn the body inside out.
  EXPECT_DOUBLE_EQ(unitBox().negate().volume(), -1);
  EXPECT_DOUBLE_EQ(unitBox().stretch(Line3d(Point3d(1, 1, 1), Vector3d(2, 3, 4))).volume(), 24);
}

// Rotation, uniform scaling and colour keep the twin, and so does a merge that finds nothing to
// join on a box. Uneven scaling and edits of the topology drop it. The rows that keep it also
// prove that there is a twin to lose.
TEST(Twin, SurvivesOnlyEditsThatItCanFollow) {
  const struct {
    const char* name;
    std::function<void(Body&)> edit;
    bool keepsTwin;
  } cases[] = {
      {"rotate",
       [](Body& b) {
         b.rotate(Line3d::kXAxis, 1).scale({0, 0, 0}, 2.0);
       },
       true},
      {"colour", [](Body& b) { b.setColor(3); }, true},
      {"merge faces", [](Body& b) { b.mergeCoplanarEntities(); }, true},
      {"stretch",
       [](Body& b) {
         b.scale({0, 0, 0}, Vector3d(1, 1, 2));
       },
       false},
      {"negate", [](Body& b) { b.negate(); }, false},
      {"delete a face", [](Body& b) { b.deleteFace(b.faceList()); }, false},
      {"add a face", [](Body& b) { b.addFace(new Face); }, false},
      {"create a vertex",
       [](Body& b) {
         createVertex(&b, {0, 0, 0});
       },
       false},
      {"create an edge", [](Body& b) { createEdgeInLoop(b.faceList(), 0, b.vertexList()); }, false},
      {"merge vertices",
       [](Body& b) {
         // Moves a vertex onto its neighbour so that the merge has something to join.
         b.vertexList()->setPoint(b.vertexList()->next()->point());
         b.mergeCoincidentVertices();
       },
       false},
  };
  for (const auto& c : cases) {
    Body body = unitBox();
    ASSERT_TRUE(body.isValid(2));
    c.edit(body);
    EXPECT_EQ(body.data().twin != nullptr, c.keepsTwin) << c.name;
  }
}

// Each sheet breaks one rule: a face without edges, a hole wound like the outline, an outline
// wound like a hole, and a spike that runs from (1, 0, 0) to (2, 0, 0) and straight back.
TEST(Validity, NamesTheFirstFault) {
  EXPECT_THAT(findInconsistency(sheet({{}})), HasSubstr("empty face"));
  EXPECT_THAT(findInconsistency(sheet({rectangle(0, 0, 3, 3), rectangle(1, 1, 2, 2)})), HasSubstr("hole loop"));
  EXPECT_THAT(findInconsistency(sheet({rectangularHole(1, 1, 2, 2), rectangle(0, 0, 3, 3)})), HasSubstr("outer loop"));
  EXPECT_THAT(findInconsistency(sheet({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}}})),
              HasSubstr("wrinkle"));

  const Body body = unitBox();
  EXPECT_FALSE(body.containsNonManifoldEdges());
  // Edge 0 now points to a partner that does not point back, so the pairing is no longer mutual.
  body.faceList()->edge(0)->setPartner(body.faceList()->edge(1)->partner());
  EXPECT_THAT(findInconsistency(body), HasSubstr("pair edge"));
  EXPECT_TRUE(body.containsNonManifoldEdges());

  // A level of -1 stands for the global level. The setter returns the previous level and limits
  // the new one to the range from 0 to 2: -3 becomes 0, where even this broken body passes, and 7
  // becomes 2. The last call puts the initial 1 back.
  EXPECT_FALSE(body.isValid(-1));
  EXPECT_EQ(setValidityCheckingLevel(-3), 1);
  EXPECT_TRUE(body.isValid(-1));
  EXPECT_FALSE(Body().isValid(0));
  EXPECT_EQ(setValidityCheckingLevel(7), 0);
  EXPECT_EQ(setValidityCheckingLevel(1), 2);
}

TEST(Validity, AcceptsTinyBridgedHolesAnywhere) {
  for (const Placement& placement : placements()) {
    PolygonBody builder;
    // The second hole has sides of 2e-5. Its volume of 4e-10 is far below the tolerance, so the
    // expected volume is 27 - 1 = 26.
    builder.addPrism({rectangle(0, 0, 9, 3), rectangularHole(1, 1, 2, 2), rectangularHole(4, 1, 4.00002, 1.00002)}, 1);
    Body wall = builder.finish();
    wall.transform(placement.transform);
    EXPECT_TRUE(wall.isValid(1)) << placement.name;
    wall.mergeCoplanarEntities();
    EXPECT_TRUE(wall.isValid(1)) << placement.name;
    EXPECT_NEAR(wall.volume(), 26, 1e-7) << placement.name;
  }
}

TEST(Lumps, CombiningAndDecomposingUndoEachOther) {
  Body first = unitBox(), second = Body::box({5, 0, 0}, {1, 1, 2});
  first.addSurface(new UnspecifiedSurfaceImpl);
  first.addSurface(new SphereSurfaceImpl({0, 0, 0}, 1, 8));
  second.addSurface(new CylinderSurfaceImpl(Line3d::kZAxis, 1, 8));
  // Only this surface is used by a face, which decides what the lumps carry later.
  second.faceList()->setSurface(second.surfaceList());
  std::vector<Body*> lumps;
  first.decomposeIntoLumps(lumps);
  // A body in one piece is returned as itself and not as a new body, so there is nothing to delete
  // here.
  EXPECT_THAT(lumps, testing::ElementsAre(&first));

  // Combining empties both operands, but a copy taken before must keep its content.
  const Body keptSecond = second;
  Body both = first.combine(second);
  EXPECT_TRUE(first.isNull() && second.isNull() && !keptSecond.isNull());
  EXPECT_TRUE(isWellConnected(both));
  EXPECT_EQ(both.vertexCount(), 16);
  EXPECT_EQ(both.surfaceList()->type(), Surface::kCylinder);
  EXPECT_EQ(both.surfaceList()->next()->type(), Surface::kSphere);

  both.decomposeIntoLumps(lumps);
  // The vector still held &first, so a size of 2 shows that it is refilled and not extended.
  ASSERT_EQ(lumps.size(), 2U);
  for (int i = 0; i < 2; ++i) {
    // These lumps are new bodies that the caller has to delete, while the source stays intact.
    const std::unique_ptr<Body> lump(lumps[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(isWellConnected(*lump));
    EXPECT_DOUBLE_EQ(lump->volume(), i + 1);
    // The first lump has no surface, because no face used its sphere. The second keeps the
    // cylinder of its face.
    EXPECT_EQ(lump->surfaceCount(), i);
  }
  EXPECT_TRUE(isWellConnected(both));
  // Combining a body with itself neither doubles its 12 faces nor loses them.
  EXPECT_EQ(both.combine(both).faceCount(), 12);
}

TEST(Holes, AreInsertedThroughTheKernel) {
  Body body = sheet({rectangle(0, 0, 3, 3)});
  const Body hole = sheet({rectangle(1, 1, 2, 2)});
  std::vector<Face*> result;
  // The call needs the body that owns the face. Null entries among the holes are passed over.
  EXPECT_THROW(body.faceList()->insertHoles({hole.faceList()}, nullptr, result), ErrorCode);
  body.faceList()->insertHoles({nullptr, hole.faceList()}, &body, result);
  ASSERT_EQ(result.size(), 1U);
  EXPECT_DOUBLE_EQ(result[0]->area(), 8);

  // The third corner is lifted out of the plane, and such a face is refused even without holes to
  // insert.
  Body bent = sheet({{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}});
  EXPECT_THROW(bent.faceList()->insertHoles({}, &bent, result), ErrorCode);
}

TEST(FaceProfile, HasAContourPerLoopAndKnowsWhatPiercesIt) {
  for (const Placement& placement : placements()) {
    SCOPED_TRACE(placement.name);
    Body body = sheet({rectangle(0, 0, 3, 3), rectangularHole(1, 1, 2, 2)});
    const Transf3d& motion = placement.transform;
    const Face& face = *body.transform(motion).faceList();

    PlacedProfile2D placed;
    faceToPlacedProfile(face, placed, nullptr, false);
    EXPECT_NEAR(placed.profile.area(), 9, 1e-8);
    std::vector<Edge*> edgeList;
    faceLoopsToProfile(face, planeOf(face), placed.profile, true, &edgeList);
    EXPECT_NEAR(placed.profile.area(), 8, 1e-8);
    std::int64_t position = 0;
    placed.profile[1].getVertexAt(0, nullptr, nullptr, &position, nullptr);
    // Each profile vertex carries the position of its edge in the list, counted from 1. The
    // outline has edges 0 to 3, so the hole starts at edge 4.
    EXPECT_EQ(edgeList.at(static_cast<std::size_t>(position - 1)), face.edge(4));

    KxGePoint3d point;
    bool liesInPlane = false;
    const auto pierces = [&](const Point3d& through, const Vector3d& along) {
      const KxGeLine3d line(KxGePoint3d(motion * through), KxGeVector3d(motion * along));
      return lineIntersectsFace(face, line, &point, &liesInPlane);
    };
    // The line meets the plane at (1, 1.5, 0), on the rim of the hole, and the rim counts as part
    // of the face. A line through the middle of the hole misses.
    EXPECT_TRUE(pierces({1, 0.5, 1}, {0, 1, -1}) && !liesInPlane);
    EXPECT_TRUE(Point3d(point).isEqual(motion * Point3d(1, 1.5, 0)));
    EXPECT_FALSE(pierces({1.5, 1.5, 1}, {0, 0, 1}));
    // A line within the plane is no hit, but it is reported through the flag.
    EXPECT_FALSE(pierces({0.5, 0.5, 0}, {1, 0, 0}));
    EXPECT_TRUE(liesInPlane);
  }
}

}  // namespace
}  // namespace Tolvar
