/*
 * Tests bodies built from a polygon by extrusion, as a pyramid or by revolution, bodies built from
 * index lists, and single faces added to a body. The expected volumes come from the base area, the
 * height and the chords that stand in for an arc or a turn. Input that bounds no solid ends in one
 * of three ways, an error with a given code, a null body or the shared empty body, and the tests
 * tell these apart. The helpers fill in the usual arguments, while tests that need arcs, scale or
 * twist call Body directly.
 */
#include <array>

#include "Tessmark/construct/IndexedFaces.h"
#include "Tessmark/construct/Polygons.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "construct/Solids.h"
#include "platform/kxbase/KxError.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;

const Vector3d kUp(0, 0, 1);

int sizeOf(const Corners& corners) { return static_cast<int>(corners.size()); }

// The null second argument means no arc data, so all sides are straight. The normal stays kUp
// whatever the direction, which lets a test pass a direction that lies in the polygon's plane.
Body extrude(const Corners& corners, const Vector3d& direction = kUp) {
  return Body::extrusion(corners.data(), nullptr, sizeOf(corners), kUp, direction);
}

// approx counts the steps of a full turn, not of the given angle: a quarter turn at 8 has 2 steps,
// so its expected volume uses facetedAngle(kHalfPi, 2).
Body revolve(const Corners& corners, double angle, int approx = 8, const Line3d& axis = Line3d::kYAxis) {
  return Body::axisRevolution(corners.data(), nullptr, sizeOf(corners), kUp, axis, angle, approx);
}

// The polygon has area 5. Extruded by a unit normal it gives 5 * 1, as a pyramid of height 3 it
// gives 5 * 3 / 3, and revolved it gives 5 times the centroid's distance 1.1 times the faceted
// angle.
TEST(PolygonSolids, FaceOutwardsFromAnyFirstCornerInEitherDirection) {
  for (const Placement& placement : placements()) {
    const Transf3d& frame = placement.transform;
    Corners corners = lShape();
    corners.insert(corners.begin() + 4, Point3d(1.3, 0, 0));
    corners = placed(frame, corners);
    const int count = sizeOf(corners);
    for (int variant = 0; variant < 2 * count; ++variant) {
      // Each pass moves the first corner on by one. After count passes the corners are back in
      // their first order, and from variant == count on they run the other way round. The normal
      // is not flipped with them, so half of the variants disagree with it.
      std::rotate(corners.begin(), corners.begin() + 1, corners.end());
      if (variant == count) std::reverse(corners.begin(), corners.end());
      for (const double side : {1, -1}) {
        SCOPED_TRACE(testing::Message() << placement.name << ", variant " << variant << ", side " << side);
        const Vector3d normal = frame.zDir();
        EXPECT_TRUE(isSolid(Body::extrusion(corners.data(), nullptr, count, normal, normal * side), 5));
        EXPECT_TRUE(isSolid(Body::pyramid(corners.data(), nullptr, count, normal, frame * Point3d(0, 0, 3 * side)), 5));
        // The polygon has one side on the axis.
        const Line3d axis(frame.origin(), frame.yDir() * side);
        const Body wedge = Body::axisRevolution(corners.data(), nullptr, count, normal, axis, kHalfPi, 8);
        EXPECT_TRUE(isSolid(wedge, facetedAngle(kHalfPi, 2) * 1.1 * 5));
        // A quarter turn about +y carries x to -z, so a corner 3 away from the axis lands at -3 in
        // the frame. With the axis flipped it lands at +3. The volume is the same for both senses,
        // so this check is what tells them apart.
        EXPECT_TRUE(hasVertexAt(wedge, frame * Point3d(0, 0, -3 * side)));
      }
    }
  }
}

// The polygon ends before the first corner that equals its successor, the last corner being
// followed by the first. In the first list that drops just the closing copy and leaves the unit
// square. In the second it drops both copies of (0, 1, 0) and leaves a triangle of area 0.5.
TEST(Extrusion, EndsThePolygonAtARepeatedPoint) {
  EXPECT_TRUE(isSolid(extrude({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}), 1));
  EXPECT_TRUE(isSolid(extrude({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}}), 0.5));
}

TEST(Extrusion, SamplesArcsInTheSenseOfTheirRadius) {
  const Corners square = rectangle(0, 0, 2, 2);
  const auto withArc = [&](double radius, int samples, const Vector3d& normal = kUp) {
    // The arc is the first entry of data, so it replaces the side from (0, 0) to (2, 0), whose
    // middle is the circle's centre.
    PolygonVertexData arc(PolygonVertexData::kArcOnCircle, Circle3d(Line3d(Point3d(1, 0, 0), kUp), radius), samples);
    PolygonVertexData* const data[] = {&arc, nullptr, nullptr, nullptr};
    return Body::extrusion(square.data(), data, 4, normal, kUp);
  };
  // Five samples include both ends of the half circle and so give four chords of 45 degrees, which
  // is half an octagon. A positive radius adds it below the square, a negative one cuts it out.
  const double halfDisc = regularPolygonArea(1, 8) / 2;
  EXPECT_TRUE(isSolid(withArc(1, 5), 4 + halfDisc));
  EXPECT_TRUE(isSolid(withArc(-1, 5), 4 - halfDisc));
  // The first corner is lost with its arc, and the triangle left over has half the area of the
  // square.
  EXPECT_TRUE(isSolid(withArc(1, 1), 2)) << "one sample is not even the arc's start";
  // A zero radius, or a null normal as in the next check, leaves the side straight.
  EXPECT_TRUE(isSolid(withArc(0, 5), 4));
  EXPECT_TRUE(isSolid(withArc(1, 5, Vector3d::kNull), 4));
}

// The top is the square scaled by 2 and turned by 45 degrees about (5, 0). Its sides are then no
// longer flat, so each needs two triangles: 2 caps + 4 * 2 = 10 faces.
TEST(Extrusion, SplitsTwistedSidesIntoTriangles) {
  const Corners square = rectangle(4, -1, 6, 1);
  const Body body = Body::extrusion(square.data(), nullptr, 4, kUp, kUp * 3, {5, 0, 0}, 2, kPi / 4);
  EXPECT_TRUE(isWellConnected(body));
  EXPECT_TRUE(body.isValid(2));
  EXPECT_EQ(body.faceCount(), 10);
  // Corner (4, -1) is sqrt(2) from the centre, so on top it is sqrt(8) away, turned to (5,
  // -sqrt(8)). The loop shows which way the side is split: the diagonal joins a base corner to the
  // top of the next corner.
  EXPECT_TRUE(runsThrough(body.faceList()->loopFirstEdge(0),
                          {{4, -1, 0}, {5 + std::sqrt(8.0), 0, 3}, {5, -std::sqrt(8.0), 3}}));
  // Cap edges have no height, while side edges and diagonals rise or fall by 3. Those that climb
  // are the ones marked as approximations of a curved side.
  for (const Edge& edge : edges(body)) EXPECT_EQ(edge.isApprox(), std::abs(edge.vector().z) > 1);
}

TEST(Extrusion, RefusesWhatBoundsNoSolid) {
  const Corners square = rectangle(0, 0, 1, 1);
  // The polygon is empty too, so this also fixes which error is reported: the one for the vector.
  EXPECT_REFUSED(extrude({}, {0, 0, 3e-11}), eNullVector);
  EXPECT_REFUSED(extrude(square, {1, 1, 0}), eExtrusionVectorMustNotBeParallelToPolygon);
  // A turn about a leaning axis carries half the top below the base.
  EXPECT_REFUSED(Body::extrusion(square.data(), nullptr, 4, kUp, {1, 0, 0.1}, {0.5, 0.5, 0}, 1, 1),
                 eExtrusionVectorMustNotBeParallelToPolygon);
  EXPECT_REFUSED(Body::extrusion(nullptr, nullptr, 4, kUp, kUp), ePolygonPointerIsNull);
  EXPECT_REFUSED(Body::extrusion(square.data(), nullptr, 4, kUp, kUp, {}, -1, 0), eScaleFactorMustBePositive);
  // A negative scale is an error, but a scale of exactly 0 quietly gives the shared empty body.
  EXPECT_TRUE(isSharedEmptyBody(Body::extrusion(square.data(), nullptr, 4, kUp, kUp, {}, 0, 0)));
  EXPECT_TRUE(isSharedEmptyBody(Body::extrusion(square.data(), nullptr, 4, kUp, kUp, nullptr)));

  // Twisted, the sides between the spikes of a star fold through each other.
  Corners star;
  for (int i = 0; i < 16; ++i) {
    const double angle = kTwoPi * i / 16, radius = i % 2 == 0 ? 4 : 1;
    star.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  // A turn of 1.2 over a height of 0.5 is refused, while the same star turned by 0.2 over a height
  // of 8 is valid.
  EXPECT_REFUSED(Body::extrusion(star.data(), nullptr, 16, kUp, {0, 0, 0.5}, {}, 1, 1.2),
                 eExtrusionBodyLooksSelfIntersecting);
  EXPECT_TRUE(Body::extrusion(star.data(), nullptr, 16, kUp, {0, 0, 8}, {}, 1, 0.2).isValid(2));

  // All of these end in the same error. The repeated second point belongs here because the polygon
  // ends before it, which leaves a single corner.
  const std::pair<const char*, Corners> polygons[] = {
      {"one point", {{0, 0, 0}}},
      {"second point repeated", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
      {"a line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"bow tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}},
      {"corner on a side", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0}}},
      {"spike", {{0, 0, 0}, {3, 0, 0}, {2, 0, 0}, {0, 2, 0}}},
  };
  for (const Placement& placement : placements()) {
    for (const auto& polygon : polygons) {
      EXPECT_REFUSED(extrude(placed(placement.transform, polygon.second)), ePolygonIsSelfIntersectingOrTouching)
          << polygon.first << ", " << placement.name;
    }
  }
}

// The apex is 3 above the base, so the volume equals the base area and can be compared with an
// area directly.
TEST(Pyramid, FollowsArcsGivenByBulgeOrByCircle) {
  const Corners square = rectangle(0, 0, 2, 2);
  const auto volumeWith = [&](PolygonVertexData arc) {
    PolygonVertexData* const data[] = {&arc, nullptr, nullptr, nullptr};
    return Body::pyramid(square.data(), data, 4, kUp, {1, 1, 3}).volume();
  };
  const auto onCircle = [](const Point3d& centre, const Vector3d& normal) {
    return PolygonVertexData(PolygonVertexData::kArcOnCircle, Circle3d(Line3d(centre, normal), std::sqrt(2.0)), 0);
  };
  // A bulge is the tangent of a quarter of the arc's angle: a half circle has tan(pi / 4) = 1, and
  // a negative angle bends the side into the square.
  const auto byBulge = [](double angle) {
    return PolygonVertexData(PolygonVertexData::kArcByBulge, std::tan(angle / 4), 0);
  };
  EXPECT_NEAR(volumeWith(byBulge(kPi)), 4 + regularPolygonArea(1, 8) / 2, 1e-9);
  // A circle of radius sqrt(2) about (1, 1) meets both ends of the side, 90 degrees apart. About
  // (1, -1) the counterclockwise way between them is 270 degrees, and with the normal flipped it
  // is 90 degrees clockwise.
  EXPECT_NEAR(volumeWith(onCircle({1, 1, 0}, kUp)), volumeWith(byBulge(kHalfPi)), 1e-9);
  EXPECT_NEAR(volumeWith(onCircle({1, -1, 0}, kUp)), volumeWith(byBulge(3 * kHalfPi)), 1e-9);
  EXPECT_NEAR(volumeWith(onCircle({1, -1, 0}, -kUp)), volumeWith(byBulge(-kHalfPi)), 1e-9);
}

// The base lies at z = 3, so an apex at z = 3 has no height. Unlike an extrusion, a pyramid
// answers a null polygon pointer with the shared empty body and not with an error.
TEST(Pyramid, IsEmptyWithoutHeightOrBase) {
  const Corners raised = lShape(3);
  EXPECT_TRUE(hasVertexAt(Body::pyramid(raised.data(), nullptr, 6, kUp, {0.5, 0.5, 5}), {0.5, 0.5, 5}));
  EXPECT_TRUE(isSharedEmptyBody(Body::pyramid(raised.data(), nullptr, 6, kUp, {0.5, 0.5, 3})));
  EXPECT_TRUE(isSharedEmptyBody(Body::pyramid(raised.data(), nullptr, 2, kUp, {0.5, 0.5, 5})));
  EXPECT_TRUE(isSharedEmptyBody(Body::pyramid(nullptr, nullptr, 6, kUp, {0.5, 0.5, 5})));
}

// Steps for a full turn are held between 4 and 128, and an angle beyond a full turn counts as one
// full turn. The square has area 1 and its centroid is 1.5 from the axis.
TEST(AxisRevolution, LimitsTheStepsAndTheAngle) {
  const Corners square = rectangle(1, 0, 2, 1);
  EXPECT_TRUE(isSolid(revolve(square, kTwoPi, 3), facetedAngle(kTwoPi, 4) * 1.5));
  EXPECT_TRUE(isSolid(revolve(square, kTwoPi, 1000), facetedAngle(kTwoPi, 128) * 1.5));
  EXPECT_TRUE(isSolid(revolve(square, 1e9), facetedAngle(kTwoPi, 8) * 1.5));
  const Body backwards = revolve(square, -kHalfPi);
  EXPECT_TRUE(isSolid(backwards, facetedAngle(kHalfPi, 2) * 1.5));
  EXPECT_TRUE(hasVertexAt(backwards, {0, 1, 2}));
}

// The square's centre travels 10 * pi in a half turn. That length serves as the height of a
// frustum between areas 4 and 16, or of a prism of area 4. The results are not exact, hence the
// tolerances.
TEST(AxisRevolution, ScalesAndTwistsTowardsItsEndWithFlatFaces) {
  const Corners square = rectangle(9, -1, 11, 1);
  const auto horn = [&](double scale, double twist) {
    return Body::axisRevolution(square.data(), nullptr, 4, kUp, Line3d::kYAxis, kPi, 64, {10, 0, 0}, scale, twist);
  };
  const Body widened = horn(2, 0);
  EXPECT_TRUE(isSolid(widened, frustumVolume(10 * kPi, 4, 16), Boundary::kClosed, 0.01));
  EXPECT_TRUE(hasVertexAt(widened, {11, 1, 0}));
  // The corner (11, 1) is (1, 1) from the centre. Scaled to (2, 2) it would be (12, 2), and the
  // half turn carries it to (-12, 2).
  EXPECT_TRUE(hasVertexAt(widened, {-12, 2, 0}));

  const Body twisted = horn(1, kPi / 4);
  EXPECT_TRUE(isSolid(twisted, 40 * kPi, Boundary::kClosed, 0.02));
  EXPECT_TRUE(hasVertexAt(twisted, {-10, std::sqrt(2.0), 0}));
}

TEST(AxisRevolution, IsEmptyWhenItBoundsNoSolid) {
  const Corners square = rectangle(1, 0, 2, 1);
  // The axis has to lie in the polygon's plane, and even this slight lean is refused. The result
  // is null but is not the shared empty body, so callers can't treat the two as one.
  const Body leaning = revolve(square, kPi, 8, Line3d(Point3d(), Vector3d(0, 1, 2e-10)));
  EXPECT_TRUE(leaning.isNull());
  EXPECT_FALSE(isSharedEmptyBody(leaning));
  EXPECT_TRUE(revolve(square, kPi, 8, Line3d(Point3d(0, 0, 1e-9), Vector3d(0, 1, 0))).isNull());
  EXPECT_TRUE(revolve(square, kPi, 8, Line3d::kNull).isNull());
  EXPECT_TRUE(revolve(square, 0).isNull());
  EXPECT_TRUE(revolve(rectangle(-1, 0, 2, 1), kPi).isNull());
  // On its way the square grows, or turns, across the axis; or a full turn ends on a turned square.
  const auto moving = [&](double x, double scale, double twist, double angle = kPi) {
    return Body::axisRevolution(square.data(), nullptr, 4, kUp, Line3d::kYAxis, angle, 8, {x, 0, 0}, scale, twist);
  };
  // The square's left side is 1 from the fixed point x = 2. Scaled by 3 it ends at x = -1, across
  // the axis. Scaled by 2, as further down, it ends at x = 0 and just touches it, which is
  // allowed.
  EXPECT_TRUE(moving(2, 3, 0).isNull());
  EXPECT_TRUE(moving(0.5, 1, kPi).isNull());
  // A full turn joins its end to its start, so the twist has to bring the square back onto itself.
  // A twist of 0.5 does not, but kTwoPi does.
  EXPECT_TRUE(moving(1.5, 1, 0.5, kTwoPi).isNull());
  // Twisted in few steps, the sides between the spikes of a star fold through each other.
  Corners star;
  for (int i = 0; i < 16; ++i) {
    const double angle = kTwoPi * i / 16, radius = i % 2 == 0 ? 2 : 0.5;
    star.emplace_back(10 + radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  EXPECT_TRUE(
      Body::axisRevolution(star.data(), nullptr, 16, kUp, Line3d::kYAxis, kPi / 2, 4, {10, 0, 0}, 1, 3).isNull());
  for (const Body& sound : {moving(2, 2, 0), moving(1.5, 1, kTwoPi, kTwoPi)}) {
    EXPECT_TRUE(isWellConnected(sound) && sound.isValid(2) && sound.volume() > 0);
  }
  EXPECT_TRUE(revolve({}, kPi).isNull());
  EXPECT_TRUE(isSharedEmptyBody(Body::endpointRevolution(square.data(), nullptr, 1, kUp, kPi, 8)));
  EXPECT_TRUE(isSharedEmptyBody(Body::endpointRevolution(nullptr, nullptr, 4, kUp, kPi, 8)));
}

// The tolerance is inclusive: a point exactly 0.1 away still counts as on the plane.
TEST(Polygons, TellTheSideOfAPlane) {
  EXPECT_EQ(planeSideOf({}, {5, 5, 0.1}, 0.1), PlaneSide::kOn);
  EXPECT_EQ(planeSideOf({}, {5, 5, 0.2}, 0.1), PlaneSide::kPositive);
  EXPECT_EQ(planeSideOf({}, {5, 5, -0.2}, 0.1), PlaneSide::kNegative);
}

/// A square, a clockwise triangle within it, and a second copy of the square's first two corners with one more.
IndexedFaces listsOf(std::vector<std::int32_t> loops) {
  IndexedFaces lists;
  lists.points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0},
                  {1, 2, 0}, {2, 1, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 3}};
  lists.loops = std::move(loops);
  return lists;
}

// Each loop is a count followed by that many point indices, and a negative count marks a hole in
// the face before it. Zeros are skipped, but a zero also ends the current face, so the negative
// loop after it starts a new one. A count larger than what is left takes the rest, and a last
// count with no indices is ignored.
TEST(IndexedFaces, ReadsCountsLeniently) {
  struct Case {
    std::vector<std::int32_t> loops;
    int faces, halfEdges;
  };
  // The lowest value has no positive counterpart in 32 bits, so a plain negation of it would
  // overflow.
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  for (const Case& c : {Case{{}, 0, 0},
                        {{0, 3, 0, 1, 2, 0}, 1, 3},
                        {{5, 0, 1, 2}, 1, 3},
                        {{kLowest, 0, 1, 2}, 1, 3},
                        {{4, 0, 1, 2, 3, -3, 4, 5, 6}, 1, 7},
                        {{4, 0, 1, 2, 3, 0, -3, 4, 5, 6}, 2, 7},
                        {{3, 0, 1, 2, 3}, 1, 3}}) {
    const Body body = buildBodyFromIndexedFaces(listsOf(c.loops));
    EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
    EXPECT_EQ(body.faceCount(), c.faces) << testing::PrintToString(c.loops);
    EXPECT_EQ(body.edgeCount(), c.halfEdges) << testing::PrintToString(c.loops);
  }
  // The list holds ten points, so 9 is the last valid index. Bad counts are tolerated, but a bad
  // index throws.
  EXPECT_THROW(buildBodyFromIndexedFaces(listsOf({3, 0, 1, 10})), KxError_InvalidIndex);
}

TEST(IndexedFaces, PairsFacesWhosePointsCoincide) {
  // Points 8 and 7 repeat points 1 and 0, so the second face's first edge runs against the first
  // face's.
  const Body body = buildBodyFromIndexedFaces(listsOf({3, 0, 1, 2, 3, 8, 7, 9}));
  EXPECT_EQ(body.faceList()->edge(0)->partner(), body.faceList()->next()->edge(0));
}

// Each of these alone calls for the merge.
TEST(IndexedFaces, MergesPointsAtOnePlaceAndDropsWhatNoEdgeNeeds) {
  struct Case {
    const char* what;
    std::vector<KxGePoint3d> points;
    std::vector<std::int32_t> loops;
    int vertices, halfEdges;
  };
  const KxGePoint3d a(0, 0, 0), b(4, 0, 0), c(4, 4, 0);
  for (const Case& test : {Case{"a point that no loop names", {a, b, c, {9, 9, 9}}, {3, 0, 1, 2}, 3, 3},
                           {"a loop that stays at a point", {a, b, c}, {4, 0, 1, 1, 2}, 3, 3},
                           {"two points at one place", {a, b, c, a, b, {2, 0, 3}}, {3, 0, 1, 2, 3, 4, 3, 5}, 4, 6}}) {
    IndexedFaces lists;
    lists.points = test.points;
    lists.loops = test.loops;
    const Body body = buildBodyFromIndexedFaces(std::move(lists));
    EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen)) << test.what;
    EXPECT_EQ(body.vertexCount(), test.vertices) << test.what;
    EXPECT_EQ(body.edgeCount(), test.halfEdges) << test.what;
  }
}

TEST(IndexedFaces, TakesFlagsColoursAndSurfacesAsFarAsTheyGo) {
  IndexedFaces lists = listsOf({4, 0, 1, 2, 3, -3, 4, 5, 6, 3, 1, 0, 7});
  // Without the two copies, point 7 is now (2, 0, 3), which the last loop names.
  lists.points.erase(lists.points.begin() + 7, lists.points.begin() + 9);
  // The attribute lists are shorter than the ten half-edges and two faces. Entries go by position,
  // straight on from the outer loop into the hole, so the fifth flag belongs to the hole's first
  // edge. The rest get defaults.
  lists.edgeFlags = {1, 0, 0, 0, 2};
  lists.edgeColors = {0, 7};
  lists.faceFlags = {4};
  lists.faceColors = {9};
  lists.bodyFlags = 0x15;
  Surface* const first = lists.surfaceData.surfaces.emplace_back(new UnspecifiedSurfaceImpl).get();
  Surface* const second = lists.surfaceData.surfaces.emplace_back(new UnspecifiedSurfaceImpl).get();
  lists.surfaceData.faceSurfaces = {second};
  lists.surfaceData.vertexNormals.resize(2);
  addSurfaceNormalToList(lists.surfaceData.vertexNormals, 1, first);

  const Body body = buildBodyFromIndexedFaces(std::move(lists));
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
  EXPECT_EQ(body.data().flags, 0x15U);
  EXPECT_EQ(body.surfaceList(), first);
  EXPECT_EQ(body.vertexList()->surfaceNormals(), nullptr);
  EXPECT_TRUE(body.vertexList()->next()->hasSurfaceNormal(first));

  const Face &plate = *body.faceList(), &fin = *plate.next();
  EXPECT_EQ(std::tuple(plate.tagCode(), plate.color(), plate.surface()), std::tuple(2, 9, second));
  EXPECT_EQ(std::tuple(fin.tagCode(), fin.color(), fin.surface()), std::tuple(16, gDefaultColor, nullptr));
  // The face's loop pointer is at the last half-edge of its last loop.
  EXPECT_EQ(plate.edgeLoop(), plate.edge(6));
  std::vector<int> flags, colors;
  for (const Edge& edge : edges(plate)) {
    flags.push_back(static_cast<int>(edge.flags()));
    colors.push_back(edge.color());
  }
  EXPECT_THAT(flags, testing::ElementsAre(1, 0, 0, 0, 2, 0, 0));
  EXPECT_THAT(colors, testing::ElementsAre(0, 7, 0, 0, 0, 0, 0));
}

TEST(IndexedFaces, PairsEdgesAsTheWholeBodyDoes) {
  // Two cubes that share an edge, and an open fin of two triangles whose common edge runs the same way on both: rings
  // of one, two and four half-edges, paired from the lists as they would be from the entities.
  IndexedFaces lists;
  lists.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {2, 1, 0},
                  {2, 2, 0}, {1, 2, 0}, {2, 1, 1}, {2, 2, 1}, {1, 2, 1}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {5, 0, 1}};
  for (const std::array<std::int32_t, 8>& c : {std::array{0, 1, 2, 3, 4, 5, 6, 7}, {2, 8, 9, 10, 6, 11, 12, 13}}) {
    // Each loop runs counterclockwise as seen from outside the cube, so neighbouring faces run
    // along their common edge in opposite directions.
    lists.loops.insert(lists.loops.end(),
                       {4, c[0], c[3], c[2], c[1], 4, c[4], c[5], c[6], c[7], 4, c[0], c[1], c[5], c[4],
                        4, c[1], c[2], c[6], c[5], 4, c[2], c[3], c[7], c[6], 4, c[3], c[0], c[4], c[7]});
  }
  lists.loops.insert(lists.loops.end(), {3, 14, 15, 16, 3, 14, 15, 17});
  Body body = buildBodyFromIndexedFaces(std::move(lists));
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));

  const auto links = [&] {
    std::vector<std::pair<const Edge*, const Edge*>> all;
    for (const Edge& edge : edges(body)) all.emplace_back(edge.partner(), edge.ringNext());
    return all;
  };
  const auto paired = links();
  const int edgeCount = body.edgeCount();
  // Pairs the edges again from the entities. The links compare as pointers, so this has to leave
  // the edges in place as well as reach the same pairs and rings.
  body.data().setPartnerEdges();
  EXPECT_EQ(links(), paired);
  EXPECT_EQ(body.edgeCount(), edgeCount);
  // Two cubes of 6 * 4 half-edges and two triangles of 3.
  EXPECT_EQ(edgeCount, 54);
}

TEST(FaceFromPolygon, ReplacesTheBodyByTheFlattenedCorners) {
  const Point3d points[] = {{0, 0, 2}, {1, 0, 3}, {1, 1, -4}, {0, 1, 2}, {1e-7, 0, 2}};
  PolygonVertexData arc(PolygonVertexData::kArcByBulge, 1.0, 8);
  PolygonVertexData* const data[] = {&arc, nullptr, nullptr, nullptr, nullptr};
  const Body box = Body::box({}, {1, 1, 1});
  Body body = box;

  // Missing vertex data, or fewer than three points, gives a face without edges and leaves the box
  // as it was.
  EXPECT_EQ(Face(points, nullptr, 5, kUp, 0, false, &body).edgeCount(), 0);
  EXPECT_EQ(Face(points, data, 2, kUp, 0, false, &body).edgeCount(), 0);
  EXPECT_EQ(body.faceCount(), 6);

  // The corners drop to the height of the first one, z = 2. The fifth is so close to the first
  // that it is left out, and with a null normal the arc becomes a straight side.
  const Face* const face = new Face(points, data, 5, Vector3d::kNull, 0, false, &body);
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
  EXPECT_EQ(body.faceCount(), 1);
  EXPECT_EQ(body.faceList(), face);
  EXPECT_TRUE(runsThrough(face->loopFirstEdge(0), {{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}}));
  // body began as a copy of box, and replacing its faces must not reach the original.
  EXPECT_TRUE(isSolid(box, 1));
}

// A two-sided face adds a second one with the same first corner and the others in reverse.
// Together they close the sheet, while the single reversed face leaves the body open.
TEST(FaceFromLoop, IsAddedAsGivenReversedOrTwoSided) {
  const Corners p = rectangle(0, 0, 2, 1);
  Body body;
  EXPECT_EQ(Face(p.data(), 0, Face::kAsGiven, false, &body, nullptr).edgeCount(), 0);
  const Face* const sheet = new Face(p.data(), 3, Face::kTwoSided, false, &body, nullptr);
  EXPECT_TRUE(isWellConnected(body));
  EXPECT_TRUE(runsThrough(sheet->loopFirstEdge(0), {p[0], p[1], p[2]}));
  EXPECT_TRUE(runsThrough(sheet->next()->loopFirstEdge(0), {p[0], p[2], p[1]}));

  const Face* const reversed = new Face(p.data(), 4, Face::kReversed, false, &body, nullptr);
  EXPECT_TRUE(isWellConnected(body, Boundary::kMayBeOpen));
  EXPECT_EQ(sheet->next(), reversed);
  EXPECT_TRUE(runsThrough(reversed->loopFirstEdge(0), {p[0], p[3], p[2], p[1]}));
}

// Equal sides or equal distances from the centre are not enough by themselves: the rectangle's
// corners are all equally far from its centre and the rhombus has four equal sides, yet both stay
// general.
TEST(FaceFromLoop, RecognisesRegularPolygonsOfFourOrMoreSides) {
  const auto regular = [](int count) {
    Corners corners;
    for (int k = 0; k < count; ++k)
      corners.emplace_back(7 + std::cos(kTwoPi * k / count), std::sin(kTwoPi * k / count), 1);
    return corners;
  };
  EXPECT_EQ(section(regular(6)).data().kind, BodyKind::kRegularPolygon);
  EXPECT_EQ(section(regular(3)).data().kind, BodyKind::kGeneral);
  EXPECT_EQ(section(rectangle(0, 0, 2, 1)).data().kind, BodyKind::kGeneral);
  EXPECT_EQ(section({{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}}).data().kind, BodyKind::kGeneral);
  Body sheet;
  new Face(regular(6).data(), 6, Face::kTwoSided, false, &sheet, nullptr);
  EXPECT_EQ(sheet.data().kind, BodyKind::kGeneral);
}

}  // namespace
}  // namespace Tolvar
