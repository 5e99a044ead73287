/*
 * These tests build small bodies from vertices, edges and faces and check that the links between
 * them survive editing, pairing, copying and destruction. Edges form closed loops within a face,
 * and edges that coincide in space are joined across faces in rings, where opposite ones become
 * partners. Bodies are either assembled by `PolygonBody`, whose `finish` gives the body, or by
 * hand, where the partner links are made separately. Copies of a `Body` share their data until one
 * of them changes, so an entity pointer belongs to particular data rather than to a handle.
 * `isWellConnected` serves as the general check after each kind of change.
 */
#include <gmock/gmock.h>

#include <Tolvar/Iterators.h>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "platform/kxbase/KxError.h"
#include "support/Connectivity.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;
using testing::ElementsAre;

std::vector<Edge*> edgesOf(const Face& face) {
  std::vector<Edge*> all;
  for (Edge& edge : edges(face)) all.push_back(&edge);
  return all;
}

Body unitBox() { return Body::box({0, 0, 0}, {1, 1, 1}); }

TEST(Entity, FlagsAndTagCodeLeaveOtherBitsAlone) {
  Face face;
  // The default bit 0x20 lies inside the tag code, which occupies bits 1 to 8. The code 0x1FF is
  // cut to 255, and together with bits 0 and 9 from 0x201 that makes 0x3FF.
  EXPECT_EQ(face.flags(), 0x20U);
  face.setFlagOn(0x201);
  face.setTagCode(0x1FF);
  EXPECT_EQ(face.flags(), 0x3FFU);
  EXPECT_EQ(face.tagCode(), 255);
  // Flipping clears bits 0 and 2 and leaves 0x3FA. `isFlagOn` is content with any bit of its mask,
  // since bit 2 of 0x6 is now off, whereas `isFlagOff` wants all of them clear.
  face.flipFlag(0x5);
  EXPECT_TRUE(face.isFlagOff(0x5));
  EXPECT_TRUE(face.isFlagOn(0x6));
}

TEST(Loop, EdgesGoToTheEndOrAfterTheFirst) {
  Body body;
  Face* const face = createFace(&body);
  Vertex* const vertex = createVertex(&body, {1, 2, 3});
  Edge* const a = createEdgeInLoop(face, 0, vertex);
  EXPECT_TRUE(a->next() == a && a->prev() == a && a->partner() == a);
  Edge* const b = createEdgeInLoop(face, 0, vertex);
  // The last argument puts the edge right after the first one instead of at the end, hence a, c,
  // b.
  Edge* const c = createEdgeInLoop(face, 0, vertex, true);
  // Loop 1 is created but stays empty, which is what tells the two iterators apart further down.
  // `edge(3)` counts across loops and skips it.
  face->data().ensureLoopCount(3);
  Edge* const d = createEdgeInLoop(face, 2, vertex);

  EXPECT_THAT(edgesOf(*face), ElementsAre(a, c, b, d));
  EXPECT_EQ(face->edge(3), d);
  EXPECT_FALSE(face->edge(4) || face->edge(-1));
  EXPECT_EQ(face->data().loopIndexOf(d), 2);
  EXPECT_EQ(face->data().loopIndexOf(nullptr), -1);
  EXPECT_EQ(face->data().loopEdgeCount(0), 3);
  EXPECT_EQ(face->data().loopEdgeCount(7), 0);
  EXPECT_THROW(face->data().ensureLoopCount(0), KxError);
  // All edges start at the same vertex, so the face has no area; its normal falls back to the z
  // axis.
  EXPECT_EQ(planeOf(*face).pointOnPlane(), KxGePoint3d(1, 2, 3));
  EXPECT_EQ(normalOf(*face), KxGeVector3d::kZAxis);

  // The exported walkers differ in what an empty loop does to them.
  std::vector<Edge*> ofFace, ofBody;
  std::vector<bool> changes;
  for (FaceEdgeIterator it(*face); !it.done();) {
    ofFace.push_back(it.current());
    bool changed = false;
    it.next(&changed);
    changes.push_back(changed);
  }
  // The face iterator ends at the empty loop and never reaches `d`. The body iterator goes on but
  // yields a null edge for that loop, so its users must check `current()`.
  for (BodyEdgeIterator it(body); !it.done(); it.next()) ofBody.push_back(it.current());
  EXPECT_THAT(ofFace, ElementsAre(a, c, b));
  EXPECT_THAT(changes, ElementsAre(false, false, true));
  EXPECT_THAT(ofBody, ElementsAre(a, c, b, nullptr, d));
}

TEST(Face, AreaAndPlaneHoldAnywhere) {
  for (const Placement& placement : placements()) {
    SCOPED_TRACE(placement.name);
    PolygonBody builder;
    Face& face = builder.add({rectangle(0, 0, 0.01, 0.01), rectangularHole(0.0025, 0.0025, 0.0075, 0.0075)});
    Body body = builder.finish();
    body.transform(placement.transform);
    // The outer square has 1e-4 and the hole 0.25e-4. The tolerance of 1e-18 below applies to a
    // squared distance and therefore allows 1e-9.
    EXPECT_NEAR(face.area(), 0.75e-4, 1e-11);
    EXPECT_TRUE(face.plane().normal.isEqual(placement.transform * Vector3d(0, 0, 1), 1e-14));
    EXPECT_TRUE(Point3d(planeOf(face).pointOnPlane()).isEqual(placement.transform * Point3d(0.005, 0.005, 0), 1e-18));
  }
}

TEST(Face, NegationCarriesFlagsWithTheirSegments) {
  PolygonBody builder;
  Face& face = builder.add({rectangle(0, 0, 1, 1)});
  const std::vector<Edge*> before = edgesOf(face);
  before[0]->setApproxFlag(kOn);
  // Asking for the plane first means that a remembered one, if `negate` failed to turn it, would
  // show up in the last check.
  planeOf(face);

  face.negate();
  EXPECT_THAT(edgesOf(face), ElementsAre(before[0], before[3], before[2], before[1]));
  // The flag belongs to the segment between the first two corners. `before[0]` started that
  // segment, but in the reversed loop it is `before[1]` that does, so the flag must move there.
  for (const Edge* edge : before) EXPECT_EQ(edge->isApprox(), edge == before[1]);
  EXPECT_EQ(normalOf(face), -KxGeVector3d::kZAxis);
}

TEST(Face, AClientCanBuildAndTakeApartItsOwn) {
  Body body;
  auto* const face = new Face(&body);
  for (const Point3d& corner : rectangle(0, 0, 2, 1)) {
    auto* const vertex = new Vertex;
    vertex->setPoint(corner);
    body.addVertex(vertex);
    face->addEdge(new Edge(vertex, nullptr, nullptr, nullptr, nullptr));
  }
  body.addFace(face);
  EXPECT_DOUBLE_EQ(face->area(), 2);
  EXPECT_DOUBLE_EQ(Face(*face).area(), 2);
  EXPECT_TRUE(isWellConnected(body.copy(), Boundary::kMayBeOpen));

  Edge* const first = face->edge(0);
  // Removing an edge only unlinks it, and the caller then has to delete it. Three corners of the 2
  // by 1 rectangle remain, a triangle of area 1.
  face->removeEdge(first);
  delete first;
  EXPECT_DOUBLE_EQ(face->area(), 1);
}

TEST(Edge, AnglesAreThoseOfTheSolid) {
  PolygonBody builder;
  builder.addPrism({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}}, 1);
  const Body body = builder.finish();
  for (const Edge& edge : edges(body)) {
    // The L-shaped prism has one reentrant corner at (1, 1). Caps have six edges and sides four,
    // so the 270 degree angle appears between edges on the caps and between faces along the
    // vertical edge.
    const bool atNotch = edge.point().x == 1 && edge.point().y == 1;
    const bool onCap = edge.face()->edgeCount() == 6;
    EXPECT_NEAR(edge.angleBetweenEdges(), atNotch && onCap ? 3 * kHalfPi : kHalfPi, 1e-12);
    EXPECT_NEAR(edge.angleBetweenFaces(), atNotch && edge.vector().z != 0 ? 3 * kHalfPi : kHalfPi, 1e-12);
    EXPECT_NEAR(edge.normal() % edge.prev()->unitVector(), atNotch && onCap ? 1 : -1, 1e-12);
  }
}

TEST(Edge, RingsJoinSplitAndKeepOneEulerMark) {
  Edge a, b, c;
  a.addPartner(&b);
  b.addPartner(&c);
  EXPECT_TRUE(isInSameRing(c, a));
  EXPECT_TRUE(b.isEulerEdge());
  c.setEulerFlag(true);
  // Setting the flag on `c` leaves the mark on `b`: a ring keeps exactly one, whichever member is
  // asked. A copied edge does not carry it.
  EXPECT_FALSE(a.isEulerEdge());
  EXPECT_TRUE(b.eulerFlag() && !c.eulerFlag());
  EXPECT_FALSE(Edge(a).isEulerEdge());
  // Adding a partner that is already in the ring takes it out again instead of linking it twice.
  b.addPartner(&c);
  EXPECT_TRUE(isInSameRing(a, b) && !isInSameRing(a, c));
}

TEST(Edge, RemovingAPartnerEndsEvenIfTheLinksDoNotLeadBack) {
  Edge a, b;
  makePartners(a, b);
  // This constructor links the new edge to `b`, so `a` still points to `b` but the ring no longer
  // leads back to `a`. A walk that waits to meet its start again would not end.
  const Edge usurper(nullptr, nullptr, nullptr, &b, nullptr);
  a.removePartner();
  EXPECT_TRUE(a.partner() == &a && b.isManifold());
  b.removePartner();
  EXPECT_EQ(usurper.partner(), &usurper);
}

TEST(Pairing, LumpsThatShareAnEdgeStayApart) {
  for (const Placement& placement : placements()) {
    SCOPED_TRACE(placement.name);
    PolygonBody builder;
    builder.addPrism({rectangle(0, 0, 1, 1)}, 1);
    builder.addPrism({rectangle(1, 1, 2, 2)}, 1);
    const Body shared = builder.finish().transform(placement.transform);
    const Body body = shared.copy();
    EXPECT_TRUE(isWellConnected(body));
    int inLargeRing = 0;
    for (const Edge& edge : edges(body)) {
      EXPECT_NEAR(edge.angleBetweenFaces(), kHalfPi, 1e-8);
      inLargeRing += edge.hasIrregularRing();
    }
    // Each cube has two half-edges along the common vertical edge, and all four share one ring
    // although partners stay within their cube.
    EXPECT_EQ(inLargeRing, 4);
  }
}

TEST(Pairing, AWedgeInsideAnotherAlongTheirEdgeIsPairedWithinEachSolid) {
  // Round the edge that the two prisms share, both half-edges of the inner one lie between those of the outer one.
  // Whichever comes first in the ring, the narrowest wedge of solid is closed first, and each prism keeps its own.
  const Corners outer = rectangle(0, 0, 2, 2), inner{{0, 0, 0}, {2, 1, 0}, {1, 2, 0}};
  for (const bool isInnerFirst : {false, true}) {
    SCOPED_TRACE(isInnerFirst ? "inner first" : "outer first");
    PolygonBody builder;
    builder.addPrism({isInnerFirst ? inner : outer}, 1);
    builder.addPrism({isInnerFirst ? outer : inner}, 1);
    Body body = builder.finish();
    std::vector<Body*> lumps;
    body.decomposeIntoLumps(lumps);
    std::vector<double> volumes;
    for (Body* lump : lumps) {
      // The list may contain `body` itself, which lives on the stack; the caller owns only the
      // other lumps.
      const std::unique_ptr<Body> owned(lump != &body ? lump : nullptr);
      volumes.push_back(lump->volume());
    }
    // The volumes are 2·2·1 = 4 and, for the triangle, (2·2 - 1·1) / 2 = 1.5. They would differ if
    // faces had been paired across the prisms.
    EXPECT_THAT(volumes, testing::UnorderedElementsAre(testing::DoubleNear(4, 1e-12), testing::DoubleNear(1.5, 1e-12)));
  }
}

TEST(Pairing, OnlyOppositeEdgesBecomePartners) {
  PolygonBody builder;
  Edge* const first = builder.add({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}).edge(0);
  Edge* const alike = builder.add({{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}).edge(0);
  Body body = builder.finish();
  // Both edges run from (0, 0, 0) to (1, 0, 0). They share a ring because they coincide, but
  // `partner()` is null until an edge runs the other way.
  EXPECT_TRUE(!first->partner() && !alike->partner() && first->ringNext() == alike);
  EXPECT_TRUE(!first->next()->partner() && first->next()->ringNext() == first->next());

  Face* const third = createFace(&body);
  Edge* const opposite = createEdgeInLoop(third, 0, first->endVertex());
  createEdgeInLoop(third, 0, first->vertex());
  createEdgeInLoop(third, 0, createVertex(&body, {0, -1, 0}));
  // Edges added by hand are not paired until this call. With the solid behind the normals, the new
  // face closes a wedge of 180 degrees with the first face and 270 with the other, so the narrower
  // one wins.
  body.data().setPartnerEdges();
  EXPECT_TRUE(first->partner() == opposite && !alike->partner());
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
}

TEST(Pairing, SplittingARingKeepsTheBodyClosed) {
  PolygonBody builder;
  builder.addPrism({rectangle(0, 0, 1, 1)}, 1);
  builder.addPrism({rectangle(1, 1, 2, 2)}, 1);
  Body body = builder.finish();
  for (Edge& edge : edges(body)) {
    if (!edge.hasIrregularRing()) continue;
    splitEdgeRingAtVertex(edge, createVertex(&body, {1, 1, 0.5}));
    // Both halves of the split edge still have irregular rings, so going on would split again. One
    // split adds an edge for each of the four ring members: 48 + 4 = 52.
    break;
  }
  EXPECT_EQ(body.edgeCount(), 52);
  EXPECT_TRUE(isWellConnected(body));
}

TEST(Body, CopiesShareUntilOneChanges) {
  Body original = unitBox();
  original.setNext(&original);
  original.data().flags = 0x31;
  original.faceList()->setColor(7, true);
  original.addSurface(new UnspecifiedSurface);
  original.addSurface(new SphereSurfaceImpl({0, 0, 0}, 2, 8));
  original.faceList()->setSurface(original.surfaceList());
  original.vertexList()->findOrAddSurfaceNormal(original.surfaceList());

  Body shared = original;
  // Assigning a handle to itself must not release the data it shares.
  shared = *&shared;
  EXPECT_EQ(shared.faceList(), original.faceList());
  // The first change gives `shared` data of its own, so the pointers compared above no longer
  // agree.
  shared.translate({5, 0, 0});
  EXPECT_EQ(original.vertexList()->point().x, 0);
  EXPECT_EQ(shared.vertexList()->point().x, 5);

  EXPECT_TRUE(isWellConnected(original));
  EXPECT_TRUE(isWellConnected(shared));
  // The copy keeps the kind, colours and surface normals, but not the link to the next body or the
  // changed flags.
  EXPECT_EQ(shared.next(), nullptr);
  EXPECT_EQ(shared.data().kind, BodyKind::kBox);
  EXPECT_EQ(shared.data().flags, BodyFlag::kDefault);
  EXPECT_EQ(shared.faceList()->edge(2)->color(), 7);
  EXPECT_EQ(shared.faceList()->edgeLoop(), shared.faceList()->edge(3));
  // Copying reverses the two surfaces: the one at the head of the original list is second here.
  // References from faces and vertices must follow the copied surface, not its position.
  EXPECT_EQ(shared.faceList()->surface(), shared.surfaceList()->next());
  EXPECT_TRUE(shared.vertexList()->hasSurfaceNormal(shared.faceList()->surface()));
}

TEST(Body, EmptyingOneHandleSparesTheOthers) {
  const Body kept = unitBox();
  Body reset = kept, deleted = kept, forgotten = kept;
  reset.resetData();
  deleted.init(true);
  forgotten.init(false);
  for (const Body* body : {&reset, &deleted, &forgotten}) EXPECT_TRUE(body->isNull() && body->vertexCount() == 0);
  // A box has 12 edges with two half-edges each. None of the three ways to empty a handle may
  // touch data that another still uses.
  EXPECT_EQ(kept.edgeCount(), 24);
  EXPECT_TRUE(isWellConnected(kept));
}

TEST(Body, BuildingOnTheSharedEmptyBodyLeavesThatEmpty) {
  // All three handles share the global empty body, so each way of adding something has to separate
  // the handle first.
  Body first = gEmptyBody, second = gEmptyBody, third = gEmptyBody;
  createVertex(&first, {0, 0, 0});
  createFace(&second);
  third.addSurface(new UnspecifiedSurface);
  EXPECT_EQ(first.vertexCount() + second.faceCount() + third.surfaceCount(), 3);
  EXPECT_EQ(gEmptyBody.vertexCount() + gEmptyBody.faceCount() + gEmptyBody.surfaceCount(), 0);
  EXPECT_EQ(createFace(nullptr), nullptr);
}

TEST(Body, EntitiesOutliveTheBodyThatMadeThem) {
  Body heir;
  {
    Body maker = unitBox();
    // The pointers are collected before anything moves, because adding an entity to another body
    // changes the links that the iterators follow.
    std::vector<Face*> all;
    for (BodyFaceIterator it(maker); !it.done(); it.next()) all.push_back(it.current());
    std::vector<Vertex*> corners;
    for (BodyVertexIterator it(maker); !it.done(); it.next()) corners.push_back(it.current());
    // With `false` the handle lets go of its entities without deleting them, so the collected
    // pointers stay valid until `heir` takes them over.
    maker.init(false);
    for (Face* face : all) heir.addFace(face);
    for (Vertex* vertex : corners) heir.addVertex(vertex);
  }
  EXPECT_TRUE(isWellConnected(heir));
  heir.deleteFace(heir.faceList());
  EXPECT_TRUE(isWellConnected(heir, Boundary::kMayBeOpen));
  // Deleting one face of the box leaves its neighbours with edges that have no partner, so the
  // body is open but still consistent.
  EXPECT_FALSE(heir.data().allEdgesHavePartners());

  heir.data().deleteFaces();
  heir.data().deleteUnusedVertices();
  createVertex(&heir, {0, 0, 0});
  EXPECT_EQ(heir.vertexCount(), 1);
  EXPECT_TRUE(isWellConnected(heir));
}

}  // namespace
}  // namespace Tolvar
