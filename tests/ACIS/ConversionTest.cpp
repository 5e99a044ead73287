/*
 * Checks conversion between bodies and the ACIS-style entity structures, in both directions, along
 * with the handles and flag attributes it relies on. Inputs are small solids, plates and sheets
 * built in place, or random lattice solids combined by boolean operations. Results are checked by
 * walking the topology, or by flattening two bodies into lists of numbers that must be equal.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include <Tolvar/ErrorCode.h>

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisFromFacets.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/ACIS/at_zavoz_flag.h"
#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/kernel/model/EntityArena.h"
#include "support/LatticeSolids.h"

namespace Tolvar {
namespace {

using testing::ElementsAre;

Body unitCube() { return Body::box({0, 0, 0}, {1, 1, 1}); }

// Takes the shape by value, so a caller that passes a variable keeps its own copy unchanged.
AcisBody handleOn(solid::Polyhedron shape) { return AcisBody(std::make_unique<BODY>(std::move(shape))); }

/// A square of side 9 in the plane z = 0, with square holes of the given sides along its diagonal.
solid::Polyhedron plate(std::initializer_list<double> holeSides) {
  solid::Polyhedron shape;
  // The outline runs counter-clockwise seen from above. A hole swaps its second and fourth corners
  // and so runs clockwise, while both kinds start at the corner (from, from).
  const auto addSquare = [&](double from, double to, bool isHole) {
    const SPAposition right{to, from, 0}, left{from, to, 0};
    for (const SPAposition& point :
         {SPAposition{from, from, 0}, isHole ? left : right, SPAposition{to, to, 0}, isHole ? right : left}) {
      shape.addCorner(shape.addPoint(point));
    }
    shape.closeLoop();
  };
  addSquare(0, 9, false);
  // Sides {1, 2} give holes from 1 to 2 and from 3 to 5, with a gap of 1 before each. The caller
  // must choose sides that stay inside the outline.
  double from = 1;
  for (const double side : holeSides) {
    addSquare(from, from + side, true);
    from += side + 1;
  }
  // Closed once, after the last loop, so that the outline and its holes form one face.
  shape.closeFace();
  return shape;
}

// Follows one body through two handles: it must outlive the handle it came from, keep its caches
// by view direction, and vanish from both handles when detached through one.
TEST(AcisBody, CopiesShareTheKernelBodyAndItsCaches) {
  AcisBody handle = makeAcisBody(unitCube());
  AcisBody copy;
  EXPECT_EQ(copy.body(), nullptr);
  copy = handle;
  // Clearing the first handle must leave the body reachable through the copy.
  handle = AcisBody();
  ASSERT_EQ(copy.body()->shape().faceCount(), 6u);

  AcisBodyImpl& record = copy.record();
  // A direction alone does not make the cache valid; polylines and a mesh are stored before the
  // same question is asked again.
  record.setViewDirection(KxGeVector3d::kZAxis);
  EXPECT_FALSE(record.isCacheValid(KxGeVector3d::kZAxis)) << "nothing is cached yet";
  record.addCachedPolyline({});
  record.setMesh(std::make_unique<mesh_manager>());
  EXPECT_TRUE(record.isCacheValid(KxGeVector3d::kZAxis));
  EXPECT_FALSE(record.isCacheValid(KxGeVector3d::kXAxis));
  // With true the polylines go and the mesh stays; with false the mesh goes too.
  record.resetCache(true);
  EXPECT_TRUE(record.cachedPolylines().empty());
  EXPECT_NE(record.mesh(), nullptr);
  record.resetCache(false);
  EXPECT_EQ(record.mesh(), nullptr);

  handle = copy;
  // Detaching through `handle` must empty `copy` as well, which shows that the two share one
  // record and not just one body pointer.
  const std::unique_ptr<BODY> detached = handle.detachBody();
  EXPECT_EQ(detached->shape().faceCount(), 6u);
  EXPECT_TRUE(isAcisBodyEmpty(&copy));
}

// Levels above 0 count down from the general class to the object's own, while 0 is the object's
// own class and negative levels climb from there. For the flag, 1, 2, 3 give attribute, base,
// flag, and 0, -1, -2 give the reverse; levels beyond either end give -1.
TEST(FlagAttribute, KnowsItsClasses) {
  const ATTRIB_ZAVOZ base;
  const ATTRIB_ZAVOZ_FLAG flag;
  const int baseType = base.identity(), flagType = flag.identity();
  std::vector<int> ofBase, ofFlag;
  for (int level = -3; level <= 4; ++level) {
    ofBase.push_back(base.identity(level));
    ofFlag.push_back(flag.identity(level));
  }
  EXPECT_THAT(ofBase, ElementsAre(-1, -1, ATTRIB_TYPE, baseType, ATTRIB_TYPE, baseType, -1, -1));
  EXPECT_THAT(ofFlag, ElementsAre(-1, ATTRIB_TYPE, baseType, flagType, ATTRIB_TYPE, baseType, flagType, -1));
  EXPECT_LT(baseType, flagType);
  EXPECT_TRUE(is_ATTRIB_ZAVOZ(&flag) && is_ATTRIB_ZAVOZ_FLAG(&flag) && !is_ATTRIB_ZAVOZ_FLAG(&base));
}

TEST(FlagAttribute, SurvivesItsRecordAndMovesOnlyToAnOwnerWithoutFlags) {
  ATTRIB_RECORD record;
  // Only the top bit is set in this value, so it also shows that the sign survives saving and
  // restoring. It is expected back as `kEuler` below.
  ATTRIB_ZAVOZ_FLAG(INT32_MIN).make_copy()->save(record);
  EXPECT_EQ(record.name, "flag-zavoz-attrib");

  APOINT dying({}), flagged({}), bare({});
  ATTRIB& attribute = dying.attach(restore_attrib(record));
  dying.attach(std::make_unique<ATTRIB_ZAVOZ>());
  flagged.attach(std::make_unique<ATTRIB_ZAVOZ_FLAG>(1));
  // Neither merge may move the attribute: the first target already has flags, and the second is
  // bare but the call passes false.
  attribute.merge_owner(&flagged, true);
  attribute.merge_owner(&bare, false);
  EXPECT_EQ(attribute.owner(), &dying);
  EXPECT_EQ(acisEdgeFlags(&flagged), 1u);

  // Replacing the owner does move it, so the flags must now be read from `bare` and no longer from
  // `dying`.
  attribute.replace_owner(&bare, true);
  EXPECT_EQ(acisEdgeFlags(&bare), EdgeFlag::kEuler);
  EXPECT_EQ(acisEdgeFlags(&dying), 0u);
  attribute.lose();
  EXPECT_EQ(bare.attrib(), nullptr);
}

// The method is registered with the base class but called on the derived one. Its body tests for
// the derived class, so a true result also shows that the object itself was passed on.
TEST(FlagAttribute, FindsTheMethodsOfItsBase) {
  const METHOD_ID id{"isFlag", "none"};
  ATTRIB_ZAVOZ::methods().add(id, [](ENTITY* entity, const METHOD_ARGS&) { return is_ATTRIB_ZAVOZ_FLAG(entity); });
  ATTRIB_ZAVOZ_FLAG flag;
  EXPECT_TRUE(flag.call_method(id, {"none"}));
  // This call differs from the registered one only in its argument and the next only in its name;
  // either difference must be enough for false.
  EXPECT_FALSE(flag.call_method(id, {"other"}));
  EXPECT_FALSE(flag.call_method({"unknown", "none"}, {"none"}));
}

TEST(ToAcis, ABoxIsOneLinkedShellWhoseEdgesCarryTheFlagsOfTheirFirstHalf) {
  const Body box = unitCube();
  std::uint32_t number = 0;
  // Gives each half-edge its own number, rising in list order, so that the two halves of an edge
  // never agree and the source of a flag can be told.
  for (Edge& edge : edges(box)) edge.setFlags(number++);
  const std::unique_ptr<BODY> body = bodyToAcis(box);

  const EntityArena& entities = body->entities();
  EXPECT_EQ(entities.vertices.size(), 8u);
  EXPECT_EQ(entities.edges.size(), 12u);
  ASSERT_TRUE(body->lump() && !body->lump()->next() && !body->lump()->shell()->next());
  const Face* facet = box.faceList();
  // Both face lists are walked in step, which checks their order too. The null check after the
  // loop catches a facet left over.
  for (const FACE* face = body->lump()->shell()->face_list(); face; face = face->next(), facet = facet->next()) {
    EXPECT_EQ(face->geometry()->normal(), toSpa(facet->plane().normal));
    const Edge* half = facet->loopFirstEdge(0);
    for (const COEDGE* coedge : face->loop()->coedges()) {
      EXPECT_EQ(coedge->start_pos(), toSpa(half->point()));
      EXPECT_EQ(coedge->previous()->end(), coedge->start());
      // Neighbouring faces must share one edge entity and run along it in opposite senses.
      EXPECT_EQ(coedge->partner()->edge(), coedge->edge());
      EXPECT_NE(coedge->partner()->sense(), coedge->sense());
      // Numbers rise in list order, so the smaller of the two belongs to the half that comes
      // first.
      EXPECT_EQ(acisEdgeFlags(coedge->edge()), std::min(half->flags(), half->partner()->flags()));
      // The conversion must leave no scratch marks behind on the source body.
      EXPECT_FALSE(half->scratch.isSet() || half->vertex()->scratch.isSet());
      half = half->next();
    }
  }
  EXPECT_EQ(facet, nullptr);
}

TEST(Conversion, AFaceKeepsItsHolesInOrderBothWays) {
  const AcisBody handle = handleOn(plate({1, 2}));
  const Body body = bodyFromAcis(&handle);
  ASSERT_EQ(body.faceCount(), 1);
  EXPECT_EQ(*body.data().twin, handle);
  std::vector<double> areas;
  for (const FaceLoop& loop : loops(*body.faceList())) areas.push_back(loopNormal(loop.firstEdge).z);
  // The sizes are the areas 9 * 9, 1 * 1 and 2 * 2; the holes are negative because they run
  // clockwise.
  EXPECT_THAT(areas, ElementsAre(81, -1, -4));
  EXPECT_TRUE(body.isValid(2));

  const std::unique_ptr<BODY> sheet = faceToAcis(*body.faceList());
  std::vector<std::pair<loop_type, double>> listed;
  for (const LOOP* loop = sheet->lump()->shell()->face_list()->loop(); loop; loop = loop->next()) {
    // Each loop is recognised by the x at which it starts: 0 for the outline, 1 and 3 for the
    // holes. The sheet is expected to list them last to first.
    listed.emplace_back(loop->get_loop_type(), loop->start()->start_pos().x);
    // An edge of a lone sheet has no neighbour, so its coedge is its own partner.
    EXPECT_EQ(loop->start()->partner(), loop->start());
  }
  EXPECT_THAT(listed, ElementsAre(std::pair(loop_hole, 3), std::pair(loop_hole, 1), std::pair(loop_periphery, 0)));
}

TEST(FromAcis, JoinsOnlyPointsAtTheSamePlaceAndThenMergesFaces) {
  for (const double gap : {1e-11, 1e-9}) {
    solid::Polyhedron shape;
    // Two triangles meet along the diagonal of a unit square, but the second has its own copies of
    // the shared corners, shifted by `gap`. At 1e-11 they join, leaving 4 vertices and one merged
    // face; at 1e-9 the 6 vertices and 2 faces remain.
    shape.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {gap, gap, 0}, {1 + gap, 1, 0}, {0, 1, 0}};
    shape.addFace({0, 1, 2});
    shape.addFace({3, 4, 5});
    shape.corners[0].attribute = EdgeFlag::kApprox;
    // A corner's attribute belongs to the edge that starts there. All bits set must come out as no
    // flags, so only the bottom edge, from corner 0, keeps any.
    shape.corners[1].attribute = ~0u;
    const AcisBody handle = handleOn(shape);
    const Body body = bodyFromAcis(&handle);
    EXPECT_EQ(body.vertexCount(), gap < 1e-10 ? 4 : 6);
    EXPECT_EQ(body.faceCount(), gap < 1e-10 ? 1 : 2);
    for (const Edge& edge : edges(body)) {
      EXPECT_EQ(edge.flags(), edge.point().y == 0 && edge.endPoint().y == 0 ? EdgeFlag::kApprox : 0);
    }
  }
}

TEST(FromAcis, TakesTheBodysOwnTwinAndRefusesAnEmptyHandle) {
  Body body = unitCube();
  const AcisBody empty;
  EXPECT_FALSE(acisToBody(&empty, body));
  EXPECT_TRUE(bodyFromAcis(&empty).isNull() && bodyFromAcis(nullptr).isNull());

  // Source and target belong to the same body here, so the twin must stay readable while its body
  // is replaced. Afterwards the body has its volume but no twin.
  EXPECT_TRUE(acisToBody(acisTwinOf(body), body));
  EXPECT_DOUBLE_EQ(body.volume(), 1);
  EXPECT_EQ(body.data().twin, nullptr);
}

/// Every vertex, face and edge in the order of the lists: a face with its cached plane and area, an edge with its flags
/// and the positions of its partner and its ring's next.
std::vector<std::vector<double>> describe(const Body& body) {
  // Positions in this list stand in for pointers, which would differ between two equal bodies. It
  // is filled before any line is written because a partner may come later in the order.
  std::vector<const Edge*> all;
  for (const Edge& edge : edges(body)) all.push_back(&edge);
  // An edge that is not in the list, or null, gives the list's size.
  const auto position = [&](const Edge* edge) { return double(std::find(all.begin(), all.end(), edge) - all.begin()); };
  std::vector<std::vector<double>> lines{{double(body.vertexCount()), double(body.faceCount())}};
  for (const Vertex& vertex : vertices(body)) lines.push_back({vertex.point().x, vertex.point().y, vertex.point().z});
  for (const Face& face : faces(body)) {
    const KxGePlane& plane = planeOf(face);
    const Point3d& root = plane.pointOnPlane();
    const Vector3d& normal = plane.normal();
    lines.push_back({root.x, root.y, root.z, normal.x, normal.y, normal.z, face.data().area()});
  }
  for (const Edge* edge : all) {
    const Point3d& point = edge->point();
    lines.push_back({point.x, point.y, point.z, double(edge->flags()), position(edge->partner()),
                     position(edge->ringNext()), position(edge->face()->edgeLoop())});
  }
  return lines;
}

TEST(FromAcis, WhatTheKernelKnowsOfItsResultIsWhatPairingAndMergingWouldFind) {
  support::LatticeSolids solids(7);
  for (int round = 0; round < 150; ++round) {
    const Transf3d placement = support::placements()[round % 3].transform;
    Body result = support::placed(solids.next(), placement);
    result += support::placed(solids.next(), placement);
    result -= support::placed(solids.next(), placement);
    // Rounds whose result carries no twin have nothing to compare.
    if (!result.data().twin) continue;

    solid::Polyhedron unknown = result.data().twin->body()->shape();
    // Clearing the mark on a copy makes the conversion do without it. The outcome must match
    // exactly, in order, links, flags and coordinates, as the numbers are compared without
    // tolerance.
    unknown.isClean = false;
    const AcisBody searched = handleOn(unknown);
    ASSERT_EQ(describe(result), describe(bodyFromAcis(&searched))) << "round " << round;
  }
}

TEST(InsertHoles, RebuildsTheBodyAsOneFaceOrThrows) {
  // Outline and holes are built in the same direction, so `insertHoles` has to accept holes that
  // are not reversed beforehand.
  const auto addSquare = [](Body& body, double from, double to, double z) {
    Face* const face = createFace(&body);
    for (const Point3d& point :
         {Point3d(from, from, z), Point3d(to, from, z), Point3d(to, to, z), Point3d(from, to, z)}) {
      createEdgeInLoop(face, 0, createVertex(&body, point));
    }
    return face;
  };
  Body body, others;
  Face* const outline = addSquare(body, 0, 4, 0);
  std::vector<Face*> made;
  // The hole lies at z = 1, off the outline's plane. The outline is used again below, so the
  // failed call must leave it intact.
  EXPECT_THROW(outline->insertHoles({addSquare(others, 1, 2, 1)}, &body, made), ErrorCode);

  outline->insertHoles({addSquare(others, 1, 2, 0), addSquare(others, 2.5, 3, 0)}, &body, made);
  // The result is read through `made`, which must hold just the body's first face.
  ASSERT_THAT(made, ElementsAre(body.faceList()));
  EXPECT_EQ(made[0]->data().loopCount(), 3);
  // 16 less the holes of 1 and 0.25.
  EXPECT_DOUBLE_EQ(made[0]->area(), 14.75);
  EXPECT_EQ(body.contains({1.5, 1.5, 0}), PointInBodyLocation::kOutside);
}

}  // namespace
}  // namespace Tolvar
