/*
 * Checks the solids that the factories make, and the arguments they turn down. One table lists the
 * expected counts of vertices, faces, edges, surfaces and tags for each sample solid, and these
 * are compared in every placement, so a result may not depend on position or tilt. The later tests
 * fix details the counts cannot show: rounding of the approximation, the order of loops,
 * degenerate radii, and the error code for each refusal. EXPECT_REFUSED with eOk stands for a call
 * that must succeed.
 */
#include <string>

#include "construct/Solids.h"
#include "support/Placements.h"

namespace Tolvar {
namespace {

using namespace support;

// The counts that make up one sample solid. Edges are counted once from each face, so a box has
// 24.
struct Makeup {
  int vertices, faces, halfEdges;
  int approxEdges, bridgeEdges;  ///< half-edges
  int surfaces;
  BodyKind kind = BodyKind::kGeneral;
  std::map<int, int> otherTags = {};  ///< how many faces have each code but the default one
};

// The keys are the names of the samples. The numbers can be derived: the cylinder has 12 sides and
// 2 caps, hence 12 * 4 + 2 * 12 = 72 half-edges, of which the 12 upright edges give 24 approximate
// ones. The sphere has 7 rings of 16 vertices and 2 poles, 114 in all.
const std::map<std::string, Makeup> kMakeups = {
    {"box", {8, 6, 24, 0, 0, 0, BodyKind::kBox, {{1, 1}, {2, 1}, {4, 1}, {8, 1}, {32, 1}}}},
    {"tetrahedron", {4, 4, 12, 0, 0, 0, BodyKind::kTetrahedron, {{0, 4}}}},
    {"sphere", {114, 128, 480, 480, 0, 1, BodyKind::kSphere}},
    {"cylinder", {24, 14, 72, 24, 0, 1, BodyKind::kCylinder, {{1, 1}, {2, 1}}}},
    {"cone", {16, 10, 48, 16, 0, 0, BodyKind::kCone}},
    {"pointedCone", {9, 9, 32, 16, 0, 0, BodyKind::kCone}},
    {"torus", {64, 64, 256, 256, 0, 1, BodyKind::kTorus}},
    {"pipe", {16, 10, 48, 16, 0, 0, BodyKind::kPipe}},
    {"pipeConic", {20, 12, 60, 20, 0, 0, BodyKind::kPipeConic}},
    {"elbow", {40, 34, 144, 128, 0, 0, BodyKind::kReducingElbow}},
    {"reducingElbow", {40, 66, 208, 192, 0, 0, BodyKind::kReducingElbow}},
    {"reducer", {12, 14, 48, 8, 0, 0, BodyKind::kRectangleToCircleReducer}},
    {"extrusion", {12, 8, 36, 12, 0, 0}},
    {"taperedExtrusion", {12, 8, 36, 12, 0, 0}},
    {"pyramid", {7, 7, 24, 0, 0, 0, BodyKind::kPyramid, {{2, 1}}}},
    {"axisRevolution", {72, 72, 288, 72, 72, 3}},
    {"halfRevolution", {42, 38, 156, 30, 30, 3}},
    {"endpointRevolution", {10, 16, 48, 32, 0, 2}},
    {"convexHull", {6, 8, 24, 0, 0, 0, BodyKind::kConvexHull}},
    {"straightSweep", {12, 8, 36, 24, 0, 0}},
    {"mitredSweep", {12, 8, 36, 0, 0, 0}},
    {"skin", {16, 12, 36, 0, 0, 0}},
};

TEST(Factories, MakeTheSameSolidUprightTiltedAndFarFromTheOrigin) {
  for (const Placement& placement : placements()) {
    const std::vector<SampleSolid> samples = sampleSolids(placement.transform);
    // A new sample needs a row in the table, and a row without a sample fails here too.
    ASSERT_EQ(samples.size(), kMakeups.size());
    for (const SampleSolid& sample : samples) {
      const std::string name = sample.name;
      SCOPED_TRACE(name + ", " + placement.name);
      const Body& body = sample.body;
      // This is a copy, because the next line may change it.
      Makeup expected = kMakeups.at(name);
      // The caps of a cylinder carry their own codes 1 and 2 only in the untransformed placement.
      // In the others both have kNone.
      if (name == "cylinder" && !placement.transform.isIdentity()) expected.otherTags = {{TagCode::kNone, 2}};

      EXPECT_TRUE(isSolid(body, sample.volume, name == "skin" ? Boundary::kMayBeOpen : Boundary::kClosed));
      // The first vertex must lie near the placement's origin, which catches a solid that is right
      // in shape but in the wrong place.
      EXPECT_LT(body.vertexList()->point().dist(placement.transform.origin()), 20);
      EXPECT_EQ(body.vertexCount(), expected.vertices);
      EXPECT_EQ(body.faceCount(), expected.faces);
      EXPECT_EQ(body.edgeCount(), expected.halfEdges);
      EXPECT_EQ(countFlagged(body, EdgeFlag::kApprox), expected.approxEdges);
      EXPECT_EQ(countFlagged(body, EdgeFlag::kBridge), expected.bridgeEdges);
      EXPECT_EQ(body.surfaceCount(), expected.surfaces);
      EXPECT_EQ(body.data().kind, expected.kind);
      std::map<int, int> tags = countTags(body);
      // The table leaves out the default code, so it is removed before comparing. A box thus lists
      // five of its six faces.
      tags.erase(TagCode::kDefault);
      EXPECT_EQ(tags, expected.otherTags);
    }
  }
}

const Point3d kOrigin(0, 0, 0);
const Vector3d kUp(0, 0, 1);
// The length of the vector counts: it is the height of the cylinders, cones and pipes below.
const Line3d kAxis(kOrigin, Vector3d(0, 0, 5));

TEST(RoundSolids, BringTheApproximationToAMultipleOfFour) {
  // The nearest multiple of four is taken, and a tie goes up: 6 becomes 8 and 10 becomes 12, while
  // 5 falls to 4.
  for (const auto& [approx, chords] : {std::pair{2, 4}, {5, 4}, {6, 8}, {9, 8}, {10, 12}, {16, 16}, {18, 20}}) {
    EXPECT_EQ(Body::cylinder(kAxis, 100, approx).faceCount(), chords + 2) << approx;
    // A sphere has as many faces around as chords, in half as many bands from pole to pole: 8
    // chords give 8 * 4 = 32.
    EXPECT_EQ(Body::sphere(kOrigin, 0.5, approx).faceCount(), chords * chords / 2) << approx;
    EXPECT_EQ(Body::torus(kAxis, 3, 1, approx, 99).faceCount(), chords * chords) << approx;
  }
}

TEST(RoundSolids, DescribeTheSurfacesOnWhichTheirVerticesLie) {
  // The vector is 7 long and leans against all three axes, so a direction that was not normalized
  // or an exchanged coordinate would show.
  const Line3d axis(Point3d(7, -8, 9), Vector3d(2, -3, 6));

  const Body ball = Body::sphere(axis.point, 3, 8);
  const auto& sphere = dynamic_cast<const SphereSurface&>(*ball.surfaceList());
  EXPECT_TRUE(sphere.center().isEqual(axis.point));
  EXPECT_NEAR(sphere.radius(), 3, 1e-12);
  for (const Vertex& vertex : vertices(ball)) EXPECT_NEAR(vertex.point().dist(axis.point), 3, 1e-12);

  const Body rod = Body::cylinder(axis, 2, 8);
  const auto& cylinder = dynamic_cast<const CylinderSurface&>(*rod.surfaceList());
  EXPECT_TRUE(cylinder.axis().isCoincident(axis, true));
  EXPECT_NEAR(cylinder.radius(), 2, 1e-12);
  for (const Vertex& vertex : vertices(rod)) EXPECT_NEAR(axis.dist(vertex.point()), 2, 1e-12);

  const Body ring = Body::torus(axis, 5, 1, 8, 0);
  const auto& torus = dynamic_cast<const TorusSurface&>(*ring.surfaceList());
  EXPECT_TRUE(torus.center().isEqual(axis.point));
  EXPECT_TRUE(torus.axis().isCoincident(axis, true));
  EXPECT_NEAR(torus.majorRadius(), 5, 1e-12);
  EXPECT_NEAR(torus.minorRadius(), 1, 1e-12);
  for (const Vertex& vertex : vertices(ring)) {
    // The distance from the axis less 5, and the height above the centre, are the legs of a right
    // triangle whose hypotenuse is the tube's radius.
    EXPECT_NEAR(std::hypot(axis.dist(vertex.point()) - 5, axis.project(vertex.point()).dist(axis.point)), 1, 1e-12);
  }
}

TEST(RoundSolids, CloseTheirSeamAtAnySize) {
  EXPECT_TRUE(isSolid(Body::torus(kAxis, 5e6, 1e6, 8, 0), facetedAngle(kTwoPi, 8) * 5e6 * regularPolygonArea(1e6, 8)));
  // With 4 chords the sphere is an octahedron of volume 4 r^3 / 3. For r = 3e6 that is 4 * 27e18 /
  // 3.
  EXPECT_TRUE(isSolid(Body::sphere(kOrigin, 3e6, 4), 4 * 27e18 / 3));
  // A negative radius gives the same solid as a positive one, facing outwards: 4 * 27 / 3 = 36.
  EXPECT_TRUE(isSolid(Body::sphere(kOrigin, -3, 4), 36));
}

TEST(RoundSolids, WithoutSizeAreEmptyButKeepTheirKind) {
  // Each case lacks size in a different way: a radius of just 1e-6, a zero radius, an axis without
  // length, and a tube without thickness.
  const std::pair<Body, BodyKind> cases[] = {{Body::sphere(kOrigin, 1e-6, 8), BodyKind::kSphere},
                                             {Body::cylinder(kAxis, 0, 8), BodyKind::kCylinder},
                                             {Body::cylinder(Line3d::kNull, 1, 8), BodyKind::kCylinder},
                                             {Body::torus(kAxis, 1, 0, 8, 0), BodyKind::kTorus}};
  for (const auto& [body, kind] : cases) {
    EXPECT_TRUE(body.isNull());
    EXPECT_EQ(body.data().kind, kind);
  }
  // The empty results carry their own kind, so the shared empty body must not have been changed to
  // record it.
  EXPECT_EQ(gEmptyBody.data().kind, BodyKind::kGeneral);
}

TEST(RingSolids, ListTheBaseFirstAndStartOppositeThePerpendicular) {
  // The vector leans, but the base stays in the plane z = 0. Its part across the axis is (1, 0,
  // 0), and the outer loop starts opposite to that, at (-2, 0, 0).
  const Body pipe = Body::pipe(kAxis, Vector3d(1, 0, 1), 2, 1, 4);
  const Face& base = *pipe.faceList();
  EXPECT_TRUE(runsThrough(base.loopFirstEdge(0), {{-2, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, -2, 0}}));
  // The hole runs the other way round than the outer loop, as seen from the same side.
  EXPECT_TRUE(runsThrough(base.loopFirstEdge(1), {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}));
  EXPECT_TRUE(runsThrough(base.next()->loopFirstEdge(0), {{0, -2, 5}, {2, 0, 5}, {0, 2, 5}, {-2, 0, 5}}));
  // Edges along the axis stand for the round wall and are approximate; those of the end rings are
  // real.
  for (const Edge& edge : edges(pipe)) EXPECT_EQ(edge.isApprox(), edge.vector().z != 0);
}

TEST(RingSolids, ShrinkACircleWithoutRadiusToOneVertex) {
  const Body funnel = Body::cone(kAxis, 0, 3, 4);
  // Four chords on radius 3 make a square of area 18, and 18 * 5 / 3 = 30. The ring without radius
  // is a single vertex, so 4 + 1 remain.
  EXPECT_TRUE(isSolid(funnel, 30));
  EXPECT_EQ(funnel.vertexCount(), 5);
  EXPECT_TRUE(hasVertexAt(funnel, kOrigin));

  const Body withoutBore = Body::pipe(kAxis, kUp, 1, 0, 4);
  // Without an inner radius there is no bore, just a prism of area 2 and height 5.
  EXPECT_TRUE(isSolid(withoutBore, 10));
  EXPECT_EQ(withoutBore.vertexCount(), 8);

  const Body horn = Body::reducingElbow(kOrigin, {9, 0, 0}, {0, 9, 0}, 1, 0, 8, 4);
  // A quarter bend gets 2 of the 8 segments, and a radius of 1 with 4 chords gives an area of 2
  // that tapers to a point.
  EXPECT_TRUE(isSolid(horn, frustumVolume(9 * facetedAngle(kHalfPi, 2), 2, 0)));
  EXPECT_TRUE(hasVertexAt(horn, {0, 9, 0}));
}

TEST(RoundSolids, RefuseArgumentsThatMakeNoSolid) {
  const Vector3d across(1, 0, 0);
  EXPECT_REFUSED(Body::cylinder(kAxis, across, 1, 8), eBaseNormalPerpendicularToAxisVector);
  EXPECT_REFUSED(Body::cone(kAxis, across, 2, 1, 8), eBaseNormalPerpendicularToAxisVector);
  EXPECT_REFUSED(Body::pipe(kAxis, across, 1, 2, 8), eBaseNormalPerpendicularToAxisVector);
  EXPECT_REFUSED(Body::pipeConic(kAxis, across, 4, 3, 2, 1, 8), eBaseNormalPerpendicularToAxisVector);

  // The walls need a thickness of more than 1e-10: the first pipe is refused and the next, with
  // twice that, is made.
  EXPECT_REFUSED(Body::pipe(kAxis, kUp, 2, 2 - 1e-10, 8), eInnerRadiusMustBeSmallerThanOuterRadius);
  EXPECT_REFUSED(Body::pipe(kAxis, kUp, 2, 2 - 2e-10, 8), eOk);
  EXPECT_REFUSED(Body::pipeConic(kAxis, 4, 3, 2, 2, 8), eInnerRadiusMustBeSmallerThanOuterRadius);
  EXPECT_REFUSED(Body::pipe(kAxis, kUp, 2, -1, 8), eRadiusMustBeNonNegative);
  EXPECT_REFUSED(Body::cone(kAxis, 2, -1, 8), eRadiusMustBeNonNegative);
  EXPECT_REFUSED(Body::cone(kAxis, 0, 0, 8), eRadiusMustNotBeZero);
  EXPECT_REFUSED(Body::cone(Line3d::kNull, 2, 1, 8), eNullVector);
  EXPECT_REFUSED(Body::torus(kAxis, 1, 2, 8, 0), eMajorRadiusMustBeGreaterThanMinorRadius);

  EXPECT_REFUSED(Body::cone(kAxis, 2, 1, 2), eApproximationMustBeAtLeastFour);
  EXPECT_REFUSED(Body::sphere(kOrigin, 1, 1), eApproximationMustBeAtLeastFour);
  EXPECT_REFUSED(Body::torus(kAxis, 2, 1, -8, 0), eApproximationMustBeAtLeastFour);
  // By the rounding tested above this becomes 65536, and it is refused as bad input, not as too
  // coarse. The largest int must be caught before anything is added to it, since signed overflow
  // is undefined.
  EXPECT_REFUSED(Body::cylinder(kAxis, 1, 65534), eBadInput);
  EXPECT_REFUSED(Body::cylinder(kAxis, 1, std::numeric_limits<int>::max()), eBadInput);
}

TEST(Factories, RefuseNumbersThatAreNotFinite) {
  // The last value is finite, but its square overflows a double, so testing the input for NaN and
  // infinity alone would not catch it.
  for (const double bad : {kNotANumber, kInfinity, -1e300}) {
    SCOPED_TRACE(bad);
    const Point3d nowhere(0, bad, 0);
    const Point3d good[] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    // The fifth point is for the hull, which then has more than the four points of its simplest
    // case. The other factories read the first four.
    const Point3d spoilt[] = {{1, 0, 0}, {2, 0, 0}, nowhere, {1, 1, 0}, {0, 0, 1}};
    PolygonVertexData wildArc(PolygonVertexData::kArcByBulge, bad, 8);
    PolygonVertexData* const arcs[] = {&wildArc, nullptr, nullptr, nullptr};

    EXPECT_REFUSED(Body::sphere(kOrigin, bad, 8), eBadInput);
    EXPECT_REFUSED(Body::cylinder(Line3d(kOrigin, nowhere), 1, 8), eBadInput);
    EXPECT_REFUSED(Body::torus(kAxis, bad, 1, 8, 0), eBadInput);
    EXPECT_REFUSED(Body::cone(kAxis, 1, bad, 8), eBadInput);
    EXPECT_REFUSED(Body::pipe(kAxis, kUp, 2, bad, 8), eBadInput);
    EXPECT_REFUSED(Body::reducingElbow(kOrigin, {9, 0, 0}, nowhere, 1, 1, 8, 8), eBadInput);
    EXPECT_REFUSED(Body::rectangleToCircleReducer(kOrigin, {bad, 1}, Circle3d(kAxis, 1), 8), eBadInput);
    EXPECT_REFUSED(Body::convexHull(spoilt, 5), eBadInput);
    EXPECT_REFUSED(Body::extrusion(spoilt, nullptr, 4, kUp, kUp), eBadInput);
    EXPECT_REFUSED(Body::extrusion(good, nullptr, 4, kUp, kUp, kOrigin, 1, bad), eBadInput);

    // From here on the factories report bad numbers by returning an empty body, while those above
    // throw an error code.
    EXPECT_TRUE(Body::pyramid(good, nullptr, 4, kUp, nowhere).isNull());
    EXPECT_TRUE(Body::pyramid(good, arcs, 4, kUp, {0, 0, 1}).isNull());
    EXPECT_TRUE(Body::axisRevolution(good, nullptr, 4, kUp, Line3d::kYAxis, bad, 8).isNull());
    EXPECT_TRUE(Body::endpointRevolution(spoilt, nullptr, 4, kUp, 1, 8).isNull());
    EXPECT_TRUE(sweep(section(lShape()), Body(), {kOrigin, nowhere}).isNull());
    EXPECT_TRUE(skin({section(lShape()), section(lShape(bad))}, false, false).isNull());
  }
}

TEST(ReducingElbow, GivesTheBendItsShareOfTheFacetsAndTapersEvenly) {
  const auto elbow = [](int along, int around) {
    return Body::reducingElbow(kOrigin, {10, 0, 0}, {0, 10, 0}, 2, 1, along, around);
  };
  // The first count is for a full turn, of which a quarter bend takes a quarter, rounded up: 17
  // gives 5 segments and so 6 rings. One segment is the least, but 0 gives two.
  EXPECT_EQ(elbow(17, 8).vertexCount(), 6 * 8);
  EXPECT_EQ(elbow(1, 8).vertexCount(), 2 * 8);
  EXPECT_EQ(elbow(0, 8).vertexCount(), 3 * 8);
  // Both counts have a ceiling: 32 segments along the bend and 128 chords around.
  EXPECT_EQ(elbow(1000, 1000).vertexCount(), 33 * 128);
  const Body body = elbow(16, 8);
  EXPECT_TRUE(body.vertexList()->point().isEqual({12, 0, 0}));
  // Halfway round, at 45 degrees, the centre line is at sqrt(50) in x and y, and the radius is
  // halfway between 2 and 1.
  EXPECT_TRUE(hasVertexAt(body, {std::sqrt(50.0), std::sqrt(50.0), 1.5}));
  EXPECT_TRUE(hasVertexAt(body, {0, 11, 0}));
}

TEST(ReducingElbow, RefusesWhatIsNoBend) {
  const auto elbow = [](const Point3d& start, const Point3d& end, double radius = 1, int along = 8, int around = 8) {
    return Body::reducingElbow(kOrigin, start, end, radius, 1, along, around);
  };
  const Point3d east(10, 0, 0), north(0, 10, 0);
  EXPECT_REFUSED(elbow(kOrigin, north), eRadiusMustNotBeZero);
  // Both ends must be equally far from the centre: a difference of 0.001 is refused and one of
  // 5e-10 accepted.
  EXPECT_REFUSED(elbow(east, {0, 10.001, 0}), eBadInput);
  EXPECT_REFUSED(elbow(east, {0, 10 + 5e-10, 0}), eOk);
  // The tube may not reach the centre of the bend, which is 10 away; a gap of 1e-10 is too small.
  EXPECT_REFUSED(elbow(east, north, 10 - 1e-10), eMajorRadiusMustBeGreaterThanMinorRadius);
  EXPECT_REFUSED(elbow(east, north, -1), eRadiusMustBeNonNegative);
  EXPECT_REFUSED(elbow(east, east), ePointsAreColinearOrCoincident);
  // Opposite ends lie on a line through the centre, so they do not tell in which plane to bend.
  EXPECT_REFUSED(elbow(east, -east), ePointsAreColinearOrCoincident);
  EXPECT_REFUSED(elbow(east, north, 1, -20), eApproximationMustBeAtLeastFour);
  EXPECT_REFUSED(elbow(east, north, 1, 8, 2), eApproximationMustBeAtLeastFour);
}

TEST(RectangleToCircleReducer, FacesOutwardsFromAnyCornerAndOnEitherSide) {
  const auto reducer = [](const Point3d& corner, const Vector2d& size, double z, int approx = 9, double radius = 1) {
    return Body::rectangleToCircleReducer(corner, size, Circle3d(Line3d(Point3d(0, 0, z), kUp), radius), approx);
  };
  // For height 3 the volume is the sum of both end areas and a mixed term, here half the square's
  // perimeter times the circle's radius, 8 / 2 * 1 = 4. The default of 9 gives 12 chords: the
  // reducer rounds up, where a cylinder would take 8.
  const double volume = 4 + regularPolygonArea(1, 12) + 4;
  EXPECT_TRUE(isSolid(reducer({-1, -1, 0}, {2, 2}, 3), volume));
  EXPECT_TRUE(isSolid(reducer({1, -1, 0}, {-2, 2}, 3), volume));
  // With the circle below the rectangle the loops must turn round, or the volume would come out
  // negative.
  EXPECT_TRUE(isSolid(reducer({-1, -1, 0}, {2, 2}, -3), volume));
  // Seen from above the base runs clockwise, so that its normal points down and out of the solid.
  EXPECT_TRUE(runsThrough(reducer({-1, -1, 0}, {2, 2}, 3).faceList()->loopFirstEdge(0),
                          {{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}));

  EXPECT_REFUSED(reducer(kOrigin, {2, 2}, 3, 0), eApproximationMustBeAtLeastFour);
  EXPECT_REFUSED(reducer(kOrigin, {2, 2}, 3, std::numeric_limits<int>::max()), eBadInput);
  EXPECT_REFUSED(reducer(kOrigin, {2, 2}, 3, 8, 0), eCircleIsNotValid);
  EXPECT_REFUSED(reducer(kOrigin, {2, 0}, 3), eBoxSizesMustNotBeZero);
  // The circle lies in the plane of the rectangle, which leaves no height between them.
  EXPECT_REFUSED(reducer(kOrigin, {2, 2}, 0), eHeightTooSmall);
}

}  // namespace
}  // namespace Tolvar
