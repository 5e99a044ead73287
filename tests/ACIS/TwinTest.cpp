/*
 * Checks the ACIS twin of a body against figures worked out by hand: validity, transforms, box,
 * mesh, hidden lines, and the solids that sweeps and lofts return. Drawing and meshing push their
 * results into callback objects, which add them up for comparison. Sweeps and lofts hand back a
 * raw handle, which solidOf turns into a Body and releases. Most expected volumes are a profile
 * area times a path length, so a changed number points at the geometry.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include <Tolvar/Callbacks.h>

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisBoolean.h"
#include "Tessmark/ACIS/TMAcisDisplay.h"
#include "Tessmark/ACIS/TMAcisExtrusion.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/kernel/api/CheckApi.h"
#include "support/LatticeSolids.h"
#include "support/LogCapture.h"
#include "support/TemporaryFile.h"

namespace Tolvar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

Body unitCube() { return Body::box({0, 0, 0}, {1, 1, 1}); }

TEST(Twin, TheFullCheckRefusesPiercingSolidsAndTakesTouchingOnes) {
  for (const double shift : {0.5, 1.0}) {
    // At shift 0.5 the boxes overlap in a volume. At 1.0 they share just the piece of the edge x =
    // y = 1 from z = 0.5 to 1. Level 1 takes both, level 2 the touching pair alone.
    Body first = unitCube(), second = Body::box({shift, shift, 0.5}, {1, 1, 1});
    const Body both = first.combine(second);
    EXPECT_TRUE(both.isValid(1));
    EXPECT_TRUE(checkAcisBody(acisTwinOf(both), 1));
    EXPECT_EQ(both.isValid(2), shift == 1);

    const support::TemporaryFile report;
    const pushed_option level(check_level, 70);
    EXPECT_EQ(writeAcisCheckReport(acisTwinOf(both), os::toUtf8(report.path()).c_str()), shift == 1);
    // The report stays empty exactly when the check passes, so a caller can tell success by either
    // sign.
    EXPECT_EQ(report.read().empty(), shift == 1);
  }
  const AcisBody empty;
  EXPECT_FALSE(checkAcisBody(&empty, 0) || checkAcisBody(&empty, 2));
}

TEST(Twin, FollowsItsBodyThroughEveryTransform) {
  const Point3d origin(0, 0, 0);
  // The cases are a placement, a reflection, an uneven scaling with determinant 3 * 1 * -0.25 =
  // -0.75, and a shear. The second and third turn the solid inside out unless its orientation is
  // reversed with it.
  for (const Transf3d& transform :
       {support::placements().back().transform, Transf3d::mirroring(Plane(Point3d(2, 0, 0), Vector3d(1, 1, 0))),
        Transf3d::scaling(origin, Vector3d(3, 1, -0.25)), Transf3d(origin, {1, 0, 0}, {2, 1, 0}, {0, 1, 1})}) {
    // The cut takes the corner where all coordinates exceed 0.5. So (0.9, 0.1, 0.9) stays inside,
    // (0.6, 0.6, 0.6) falls into the notch, and (0.5, 0.5, 0.5) is the notch's inner vertex.
    Body body = unitCube() - Body::box({0.5, 0.5, 0.5}, {1, 1, 1});
    ASSERT_NE(body.data().twin, nullptr);
    body.transform(transform);
    EXPECT_EQ(body.contains(transform * Point3d(0.9, 0.1, 0.9)), PointInBodyLocation::kInside);
    EXPECT_EQ(body.contains(transform * Point3d(0.6, 0.6, 0.6)), PointInBodyLocation::kOutside);
    EXPECT_EQ(body.contains(transform * Point3d(0.5, 0.5, 0.5)), PointInBodyLocation::kAtVertex);
    EXPECT_TRUE(body.isValid(2));
  }
}

TEST(Twin, HasABox) {
  const AcisBody cube = makeAcisBody(unitCube()), empty;
  const Interval3d box = acisBoundingBox(&cube, 0.5);
  EXPECT_TRUE(box.lower.isEqual({-0.5, -0.5, -0.5}) && box.upper.isEqual({1.5, 1.5, 1.5}));
  // Growing a null box, however far, must leave it null.
  EXPECT_TRUE(acisBoundingBox(&empty, 1e40).isNull());
  // The plane is z = 1.000005, which misses the cube's top by 5e-6 and still counts as a hit. A
  // miss by 5e-5 does not.
  EXPECT_TRUE(acisBodyIntersectsPlane(&cube, Plane(Vector3d(0, 0, 1), -1.000005)));
  EXPECT_FALSE(acisBodyIntersectsPlane(&cube, Plane(Vector3d(0, 0, 1), -1.00005)));
}

// Sums up what a mesh output sends. The length of loopNormal is the polygon's area, and bridge
// edges are left out of the boundary, so the diagonals between triangles do not count.
struct Polygons : OutputTriangleCallback {
  void outputTriangle(Edge* edges[], int count) override {
    counts.push_back(count);
    area += loopNormal(edges[0]).length();
    for (int i = 0; i < count; ++i) boundary += edges[i]->isBridge() ? 0 : edges[i]->length();
  }
  void outputTriStrip(Edge*[], int, bool) override {}

  std::vector<int> counts;
  double area = 0, boundary = 0;
};

TEST(Twin, ItsMeshIsKeptAndJoinedIntoQuadrilateralsOnRequest) {
  AcisBody twin = makeAcisBody(Body::box({0, 0, 0}, {1, 2, 3}));
  for (const TriangulationType type : {TriangulationType::kTriangles, TriangulationType::kQuadrilaterals}) {
    Polygons polygons;
    outputAcisMesh(&twin, &polygons, type);
    EXPECT_EQ(polygons.counts, type == TriangulationType::kTriangles ? std::vector(12, 3) : std::vector(6, 4));
    // The faces give 2 * (2 + 3 + 6) = 22. The twelve edges add up to 4 * (1 + 2 + 3) = 24, and
    // each is met from two faces, which makes 48.
    EXPECT_DOUBLE_EQ(polygons.area, 22);
    EXPECT_DOUBLE_EQ(polygons.boundary, 48);
    EXPECT_NE(twin.record().mesh(), nullptr);
  }
  // The mesh is already stored here, so it has to follow the transform: doubling every length
  // gives 4 * 22 = 88.
  transformAcisBody(&twin, Transf3d::scaling({0, 0, 0}, 2));
  Polygons polygons;
  // This value must add nothing to the area, or the sum of both calls would pass 88.
  outputAcisMesh(&twin, &polygons, static_cast<TriangulationType>(2));
  outputAcisMesh(&twin, &polygons, TriangulationType::kTriangles);
  EXPECT_DOUBLE_EQ(polygons.area, 88);
}

// Adds up the drawn lines as they appear in the view plane: x and y are measured and z, the depth,
// is dropped. Each polyline must be a single segment with one edge, followed by a null in the edge
// array.
double drawnLength(const AcisBody& twin, const Transf3d& view) {
  struct Pen : OutputPolylineCallback {
    void outputPolyline(Edge* edges[], const Point3d points[], const double[], int count, bool, bool) override {
      EXPECT_TRUE(count == 2 && edges[0]->endPoint().isEqual(points[1]) && !edges[1]);
      length += std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
    }
    void outputArc(Edge*, const Point3d&, double, double, double, bool) override {}

    double length = 0;
  } pen;
  computeHiddenLines(&twin, view, &pen);
  return pen.length;
}

TEST(Twin, DrawsSharpEdgesAndTheOutlineOfSmoothOnes) {
  const Transf3d diagonal = KxGeMatrix3d::worldToPlane(KxGeVector3d(1, 1, 1));
  // A unit edge makes an angle with cosine 1 / sqrt(3) to the view direction, so it appears with
  // length sqrt(1 - 1/3). Nine of the cube's twelve edges are visible; the three at the far corner
  // are hidden.
  const double foreshortened = std::sqrt(2.0 / 3);
  const AcisBody cube = makeAcisBody(unitCube());
  EXPECT_NEAR(drawnLength(cube, diagonal), 9 * foreshortened, 1e-9);
  // The planted segment is no edge to be found by computing, so a tenth length proves that the
  // stored lines were used.
  cube.record().addCachedPolyline({{0, 0, 0}, {0, 0, 1}});
  EXPECT_NEAR(drawnLength(cube, diagonal), 10 * foreshortened, 1e-9) << "the same direction is only replayed";
  // Along z the upright edges shrink to points, and the four sides of the square remain.
  EXPECT_NEAR(drawnLength(cube, Transf3d()), 4, 1e-9);
  // A view that flattens the depth to zero cannot be used to decide what is hidden, and draws
  // nothing.
  EXPECT_EQ(drawnLength(cube, Transf3d::scaling({0, 0, 0}, Vector3d(1, 1, 0))), 0);

  // Seen from its apex, every edge of the hidden base is visible, and on the outline.
  const Body smooth = Body::tetrahedron({0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {1, 1, 1});
  for (Edge& edge : edges(smooth)) edge.setApproxFlag(kOn);
  // The outline is the 3-4-5 base, 12 in all. The three edges to the apex are smooth and inside
  // the outline, so they are not drawn.
  EXPECT_NEAR(drawnLength(makeAcisBody(smooth), Transf3d()), 12, 1e-9);
}

/// Takes over the handle.
Body solidOf(AcisBody* handle) {
  // The body is made before the release, while the handle still exists. A null handle skips the
  // validity check, so that refused input can be tested through here too.
  const Body body = bodyFromAcis(handle);
  releaseAcisTwin(handle);
  EXPECT_TRUE(!handle || body.isValid(2));
  return body;
}

/// The square of side 2 about (centre, 0, 0), in the plane y = 0.
AcisBody squareProfile(double centre) {
  solid::Polyhedron shape;
  shape.points = {{centre - 1, 0, -1}, {centre + 1, 0, -1}, {centre + 1, 0, 1}, {centre - 1, 0, 1}};
  shape.addFace({0, 1, 2, 3});
  return AcisBody(std::make_unique<BODY>(shape));
}

TEST(Sweep, FollowsLinesArcsAndClosedPaths) {
  const AcisBody profile = squareProfile(10);
  // The repeated point is a segment without length and must be passed over. The path measures 5 +
  // 6 = 11 through the centre of a profile of area 4.
  const Point3d bend[] = {{10, 0, 0}, {10, 5, 0}, {10, 5, 0}, {4, 5, 0}};
  EXPECT_NEAR(solidOf(extrudeAlongPath(&profile, bend, nullptr, 4, false)).volume(), 4 * 11, 1e-9);

  // The path starts in the middle of a side. Ten faces, four outside, four inside, top and bottom,
  // mean that no seam is left at the start.
  const Point3d frame[] = {{10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, -5, 0}, {10, -5, 0}};
  const Body ring = solidOf(extrudeAlongPath(&profile, frame, nullptr, 5, true));
  EXPECT_NEAR(ring.volume(), 4 * 40, 1e-9);
  EXPECT_EQ(ring.faceCount(), 10);

  const Point3d elbow[] = {{10, 0, 0}, {0, 10, 0}, {-3, 10, 0}};
  PolygonVertexData arc(PolygonVertexData::kArcOnCircle, Circle3d({Point3d(0, 0, 0), Vector3d(0, 0, 2)}, 10), 8);
  PolygonVertexData* arcs[] = {&arc, nullptr, nullptr};
  // A quarter of a circle of radius 10 is 5 pi long, and the straight end adds 3.
  const double smooth = 4 * (5 * kPi + 3);
  EXPECT_NEAR(solidOf(extrudeAlongPath(&profile, elbow, arcs, 3, false)).volume(), smooth, smooth / 100);
}

TEST(Sweep, MovesTheProfileOnlyWhenThePathStartsOffIt) {
  const AcisBody profile = squareProfile(0);
  // 0.5 lies within the profile, which stays where it is with its corner at x = 1. 7 lies off it,
  // so the profile is centred on the start and the corner comes to 8.
  for (const double start : {0.5, 7.0}) {
    const Point3d path[] = {{start, 0, 0}, {start, 3, 0}};
    const Body swept = solidOf(extrudeAlongPath(&profile, path, nullptr, 2, false));
    EXPECT_EQ(swept.contains({start < 1 ? 1.0 : 8.0, 3, 1}), PointInBodyLocation::kAtVertex);
  }
  // The move must not reach the caller's profile.
  EXPECT_EQ(profile.body()->shape().points[0], (SPAposition{-1, 0, -1}));
}

TEST(Sweep, RefusesWhatItCannotMake) {
  const support::LogCapture log;
  const AcisBody profile = squareProfile(0), empty;
  // The last segment crosses the first at (0, 5, 0). The first two points alone are a good path,
  // so the empty profile is what fails first.
  const Point3d knot[] = {{0, 0, 0}, {0, 10, 0}, {5, 10, 0}, {5, 5, 0}, {-5, 5, 0}};
  EXPECT_EQ(extrudeAlongPath(&empty, knot, nullptr, 2, false), nullptr);
  EXPECT_EQ(extrudeAlongPath(&profile, knot, nullptr, 1, false), nullptr);
  EXPECT_EQ(extrudeAlongPath(&profile, knot, nullptr, 5, false), nullptr);
  // Only the crossing path gets as far as an ACIS error; the other two refusals log nothing.
  EXPECT_THAT(log.errors(), ElementsAre(testing::AllOf(StartsWith("api_sweep_with_options(): "),
                                                       EndsWith("(TMAcisExtrusion.cpp @ 229)"))));
}

TEST(Loft, GivesPrismsFrustumsAndTwistedSolids) {
  const Point3d square[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  const auto loft = [&](PolygonVertexData* const* arcs, double scale, double twist) {
    return solidOf(loftProfiles(square, arcs, 4, {0, 0, 1}, {0, 0, 3}, {0, 0, 0}, scale, twist));
  };
  EXPECT_NEAR(loft(nullptr, 1, 0).volume(), 12, 1e-9);
  // A frustum of height 3 holds (4 + sqrt(4 * 16) + 16) * 3 / 3 = 28.
  EXPECT_NEAR(loft(nullptr, 2, 0).volume(), 4 + 8 + 16, 1e-9);
  EXPECT_EQ(loft(nullptr, 1, kPi / 4).contains({std::sqrt(2.0), 0, 3}), PointInBodyLocation::kAtVertex);
  EXPECT_TRUE(loft(nullptr, 0, 0).isNull());

  // The side x = 1 becomes two chords of an arc: outwards about its middle, or inwards for a negative radius.
  for (const double sense : {1.0, -1.0}) {
    const Point3d centre(sense > 0 ? 1 : 2, 0, 0);
    PolygonVertexData arc(PolygonVertexData::kArcOnCircle, Circle3d({centre, Vector3d(0, 0, 1)}, sense), 2);
    PolygonVertexData* arcs[] = {nullptr, &arc, nullptr, nullptr};
    // Outwards the chords add a triangle of area 1 to the square's 4. Inwards the middle lies at x
    // = 2 - sqrt(2), because the corners are sqrt(2) from the centre, and the triangle taken away
    // has area sqrt(2) - 1.
    EXPECT_NEAR(loft(arcs, 1, 0).volume(), 3 * (sense > 0 ? 5 : 5 - std::sqrt(2.0)), 1e-9);
  }
}

}  // namespace
}  // namespace Tolvar
