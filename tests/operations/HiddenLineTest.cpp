/*
 * Draws solids with hidden lines removed and compares the result with lengths worked out by hand,
 * with rays cast at the body's triangles, and with the drawing that the ACIS kernel makes of the
 * same body. A body hands its pieces to a Pen, which checks the form of each callback and stores
 * the pieces for lengthOf() or holds(). Views are chained with the inverse of a placement, so one
 * expected value serves a body wherever it is placed. Further tests pin down when a cached drawing
 * is reused, and a fixture at the end drives the engine directly, mostly with loose segments and
 * polygons.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include <Tolvar/Murolith.h>

#include "Tessmark/ACIS/TMAcisDisplay.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/hidden/HiddenLineEngine.h"
#include "support/LatticeSolids.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

// Stores each piece with the flags of its edge, and holds the callback to one form: a single
// straight, open, visible piece of two points per call. An arc is a failure, since the bodies are
// faceted.
struct Pen : OutputPolylineCallback {
  void outputPolyline(Edge* edges[], const Point3d points[], const double bulges[], int count, bool closed,
                      bool visible) override {
    // Two points make one side, so there is one edge to hand out and the second slot must be null.
    EXPECT_TRUE(count == 2 && bulges[0] == 0 && bulges[1] == 0 && !closed && visible && !edges[1]);
    EXPECT_TRUE(edges[0]->point().isEqual(points[0]) && edges[0]->endPoint().isEqual(points[1]));
    // The edge handed out sits in a loop of two, where the next edge is also the previous one.
    // That other edge must carry no flags of its own.
    EXPECT_TRUE(edges[0]->prev() == edges[0]->next() && edges[0]->next()->flags() == 0);
    lines.push_back({{points[0], points[1]}, edges[0]->flags()});
  }
  void outputArc(Edge*, const Point3d&, double, double, double, bool) override { ADD_FAILURE(); }

  std::vector<HiddenLineSegment> lines;
};

std::vector<HiddenLineSegment> draw(const Body& body, const Transf3d& view) {
  Pen pen;
  body.hideDisplay(view, &pen);
  return pen.lines;
}

// Takes the same body through its ACIS twin and reports to the same Pen, so both results can be
// compared piece by piece in the same view coordinates.
std::vector<HiddenLineSegment> drawByKernel(const Body& body, const Transf3d& view) {
  Pen pen;
  computeHiddenLines(acisTwinOf(body), toHost(view), &pen);
  return pen.lines;
}

// Adds up the lengths of the pieces that carry every bit of withFlags. With the default of 0 the
// test holds for any flags, so the whole drawing is counted.
double lengthOf(const std::vector<HiddenLineSegment>& lines, std::uint32_t withFlags = 0) {
  double sum = 0;
  for (const auto& [line, flags] : lines) sum += (flags & withFlags) == withFlags ? line.length() : 0;
  return sum;
}

/// The view that shows a placed body as `view` shows it in its own place.
Transf3d following(const Transf3d& view, const Transf3d& placement) {
  // The right factor acts first: it moves the placed body back to its own place, and then the view
  // is applied.
  return toHost(view) * toHost(placement).inverse();
}

Body cube(const Point3d& corner) { return Body::box(corner, {2, 2, 2}); }
Body cylinder() { return Body::cylinder({{0, 0, 0}, Vector3d(0, 0, 3)}, 1, 8); }
Body combined(Body first, Body second) { return first.combine(second); }

TEST(HideDisplay, DrawsTheLengthsWorkedOutByHand) {
  const Body box = Body::box({0, 0, 0}, {2, 3, 4});
  const Body plate = Body::box({0, 0, 0}, {4, 4, 1}) - Body::box({1, 1, 0}, {2, 2, 1});
  const double facet = 2 * std::sin(kPi / 8);
  // Two of its facets are seen edge-on, which the rounding far from the origin turns either way.
  const Body fineCylinder = Body::cylinder({{0, 0, 0}, Vector3d(0, 0, 3)}, 1, 24).rotate(Line3d::kZAxis, kPi / 24);
  const double fineFacet = 2 * std::sin(kPi / 24);
  const Transf3d &iso = Transf3d::kIsometricView, &top = Transf3d::kTopView, &front = Transf3d::kFrontView;
  // Lengths are those in space, not on the paper: the box shows nine of its twelve sides in the
  // isometric view, 3 * (2 + 3 + 4) = 27. A side seen end-on adds nothing, so from the top 2 * (2
  // + 3) = 10 remain. Of the cube at (1, 1, -5), sides of 1 + 1 lie under the upper cube, which
  // leaves 8 - 2 = 6. Through the opening of the plate one upright side of 1 and half of two lower
  // sides of 2 are seen, together 3.
  const struct {
    Body body;
    Transf3d view;
    double length;
  } cases[] = {
      {Body(), iso, 0},
      {box, iso, 27},
      {box, top, 10},
      {box, front, 14},
      {combined(cube({0, 0, 0}), cube({-4, -4, -4})), iso, 18},
      {combined(cube({0, 0, 0}), cube({-3, -4, -4})), iso, 18 + 8},
      {combined(cube({0, 0, 0}), cube({0, 0, -5})), top, 8},
      {combined(cube({0, 0, 0}), cube({1, 1, -5})), top, 8 + 6},
      {plate, iso, 27 + 8 + 3},
      {plate, Transf3d::kBottomView, 24},
      {plate, front, 10},
      {cylinder(), iso, 12 * facet + 6},
      {cylinder(), top, 8 * facet},
      {cylinder(), front, 8 * facet + 6},
      {cylinder().rotate(Line3d::kZAxis, kPi / 8), front, 6 * facet + 6},
      {fineCylinder, front, 22 * fineFacet + 6},
      {fineCylinder, Transf3d::kLeftView, 22 * fineFacet + 6},
  };
  for (const auto& each : cases) {
    // A placement moves the body and the view together, so the expected length stays the same
    // while the rounding differs.
    for (const auto& [name, placement] : support::placements()) {
      const Body body = support::placed(each.body, placement);
      EXPECT_NEAR(lengthOf(draw(body, following(each.view, placement))), each.length, 1e-6) << &each - cases << name;
      EXPECT_NEAR(lengthOf(drawByKernel(body, following(each.view, placement))), each.length, 1e-6)
          << &each - cases << name;
    }
  }
}

/// Casts rays along the z axis of a view at all triangles of a body.
class RayCaster : OutputTriangleCallback {
public:
  // The triangles arrive through outputTriangle() while this constructor runs. They are stored in
  // view coordinates, which is why view_ has to be set before triangulate() is called.
  RayCaster(const Body& body, const Transf3d& view) : view_(view) { body.triangulate(this); }

  // Tells whether no triangle lies above the point, which must be given in view coordinates with z
  // towards the viewer.
  bool isFree(const Point3d& point) const {
    return std::none_of(triangles_.begin(), triangles_.end(), [&point](const auto& triangle) {
      const Vector3d a = triangle[0] - point, b = triangle[1] - point, c = triangle[2] - point;
      // Here * is the cross and % the dot product. Each weight is twice the signed area that the
      // point spans with one side. For corners (0, 0, 5), (1, 0, 5), (0, 1, 5) and the point
      // (0.25, 0.25, 0) they are 0.5, 0.25 and 0.25, and the weighted mean of the heights is 5, so
      // the point is covered.
      const Vector3d weights((b * c).z, (c * a).z, (a * b).z);
      const double area = weights.x + weights.y + weights.z;
      // The area test drops triangles seen edge-on or from behind. The slightly negative bound
      // counts points on a side as covered, and the least height keeps the faces next to an edge
      // from hiding that edge.
      return area > 1e-6 && std::min({weights.x, weights.y, weights.z}) > -1e-8 &&
             weights % Vector3d(a.z, b.z, c.z) / area > 1e-5;
    });
  }

private:
  void outputTriangle(Edge* edges[], int) override {
    triangles_.push_back({view_ * edges[0]->point(), view_ * edges[1]->point(), view_ * edges[2]->point()});
  }
  void outputTriStrip(Edge*[], int, bool) override {}

  Transf3d view_;
  std::vector<std::array<Point3d, 3>> triangles_;
};

// The tolerance here is far below the height of 1e-5 that isFree() asks for, so rounding in a
// piece does not make a drawn point count as missing.
bool holds(const std::vector<HiddenLineSegment>& lines, const Point3d& point) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const auto& piece) { return piece.line.distanceTo(point) < 1e-7; });
}

/// Samples the sharp edges of a body and expects the engine and the kernel to draw a point exactly when the ray from it
/// to the viewer is free. Counts the points of either kind.
void expectDrawnWhereFree(const Body& body, const Transf3d& view, int& seen, int& unseen) {
  const RayCaster rays(body, view);
  const std::vector<HiddenLineSegment> byEngine = draw(body, view), byKernel = drawByKernel(body, view);
  for (const Edge& edge : edges(body)) {
    const Vector3d step = view * edge.vector();
    // Approximated edges and bridges are not part of the default drawing, and an edge along the
    // line of sight shrinks to a point. Such edges would give no fair comparison with the rays.
    if (edge.isApprox() || edge.partner()->isApprox() || edge.isBridge() || std::hypot(step.x, step.y) < 1e-6) continue;
    const Point3d &start = edge.point(), &end = edge.endPoint();
    for (const double parameter : {0.0731, 0.3779}) {
      const Point3d point = view * start + step * parameter;
      const bool isFree = rays.isFree(point);
      const testing::Message where = testing::Message() << "on the edge from " << start.x << " " << start.y << " "
                                                        << start.z << " to " << end.x << " " << end.y << " " << end.z;
      // A fatal failure leaves just this function, so callers wrap the call in
      // ASSERT_NO_FATAL_FAILURE to stop as well. The assertion also forces a void return, which is
      // why the counts go out by reference.
      ASSERT_EQ(holds(byEngine, point), isFree) << where;
      ASSERT_EQ(holds(byKernel, point), isFree) << where;
      ++(isFree ? seen : unseen);
    }
  }
}

TEST(HideDisplay, DrawsSharpEdgesExactlyWhereTheViewIsFree) {
  const Transf3d views[] = {Transf3d::kDimetricView, Transf3d::kIsometricView, Transf3d::kTopView, Transf3d::kBackView,
                            Transf3d::rotation({{0, 0, 0}, Vector3d(3, -1, 2)}, 2.1)};
  support::LatticeSolids solids(8);
  int seen = 0, unseen = 0;
  // The placement repeats after 3 rounds and the view after 5, so 15 rounds go through each
  // pairing once and 60 rounds four times.
  for (std::size_t round = 0; round < 60; ++round) {
    Body body = solids.next();
    for (int step = 0; step < 4; ++step) body = step % 2 == 0 ? body + solids.next() : body - solids.next();
    const Transf3d placement = support::placements()[round % 3].transform;
    body.transform(placement);
    ASSERT_NO_FATAL_FAILURE(expectDrawnWhereFree(body, following(views[round % 5], placement), seen, unseen)) << round;
  }
  // Guards against an empty success: both drawn and hidden points must have come up often enough.
  EXPECT_GT(std::min(seen, unseen), 1000);
}

/// Where a cavity touches the surface along a line, the faces on either side of that line both turn away from a viewer
/// of the surface, and the line is seen all the same. It falls on the top edge in the front view.
TEST(HideDisplay, DrawsTheLineWhereACavityTouchesTheSurface) {
  const Body body = Body::box({0, 0, 0}, {4, 4, 4}) - Body::tetrahedron({1, 2, 4}, {3, 2, 4}, {2, 1, 3}, {2, 3, 3});
  // With three faces in sight nine sides of 4 give 36, with two faces seven sides give 28, and
  // with one face four give 16. The extra 2 is the line from (1, 2, 4) to (3, 2, 4), which shows
  // wherever the top is seen and the line is not.. covered by an outer edge.
  const struct {
    Transf3d view;
    double length;
  } cases[] = {
      {Transf3d::kTopView, 16 + 2},
      {Transf3d::kFrontView, 16},
      {Transf3d::kBottomView, 16},
      {Transf3d::kDimetricView, 36 + 2},
      {Transf3d::rotation({{0, 0, 0}, Vector3d(1, 3, 0)}, 0.6), 36 + 2},
      {Transf3d::rotation({{0, 0, 0}, Vector3d(1, 0, 0)}, 0.4), 28 + 2},
  };
  for (const auto& each : cases) {
    EXPECT_NEAR(lengthOf(draw(body, each.view)), each.length, 1e-6) << &each - cases;
    EXPECT_NEAR(lengthOf(drawByKernel(body, each.view)), each.length, 1e-6) << &each - cases;
    int seen = 0, unseen = 0;
    ASSERT_NO_FATAL_FAILURE(expectDrawnWhereFree(body, each.view, seen, unseen)) << &each - cases;
  }
}

TEST(HideDisplay, KeepsTheDrawingUntilTheDirectionTheBodyOrASettingChanges) {
  Body body = cylinder();
  const Transf3d& view = Transf3d::kFrontView;
  const double length = lengthOf(draw(body, view));
  // The two outlines of the cylinder, each 3 high, are approximated edges that are drawn because
  // they bound the view.
  EXPECT_NEAR(lengthOf(draw(body, view), EdgeFlag::kApprox), 6, 1e-9);

  // What is taken out of the cache stays away for as long as that is used.
  body.data().hiddenLineCache->visible.resize(1);
  const KxGeLineSeg3d kept = body.data().hiddenLineCache->visible[0].line;
  // Moving and scaling evenly after the view leaves the direction of sight as it was, so the
  // cached pieces stay valid and are just mapped anew.
  const Transf3d zoomed = Transf3d::translation({1, 2, 3}) * Transf3d::scaling({0, 0, 0}, 2) * view;
  // None of these three calls may drop the cache: settings equal to those in force, a call without
  // a callback although its view differs, and a view that shrinks the body to nothing. The single
  // piece left in the cache proves it was reused.
  body.setHiddenLineParams(HiddenLinesDisplay::kHidden, false, false);
  body.hideDisplay(Transf3d::kTopView, nullptr);
  EXPECT_TRUE(draw(body, Transf3d::scaling({0, 0, 0}, 0)).empty());
  const std::vector<HiddenLineSegment> cached = draw(body, zoomed);
  ASSERT_EQ(cached.size(), 1U);
  EXPECT_EQ(cached[0].line.startPoint(), toHost(zoomed) * kept.startPoint());

  body.setHiddenLineParams(HiddenLinesDisplay::kDashed, true, false);
  EXPECT_EQ(body.data().flags, 0x15U);
  // The inner upright edges are now drawn too. Five of the eight face the viewer, two of them are
  // the outlines already counted, and the other three add 3 * 3 = 9. From the top the uprights
  // vanish, which takes away the 6 of the outlines.
  EXPECT_NEAR(lengthOf(draw(body, view)), length + 9, 1e-9);
  EXPECT_NEAR(lengthOf(draw(body, Transf3d::kTopView)), length - 6, 1e-9);
  EXPECT_NEAR(lengthOf(draw(body.scale({0, 0, 0}, 2), Transf3d::kTopView)), 2 * (length - 6), 1e-9);

  Body other = body;
  // Both handles start on one record. Setting through a handle must first part it from the others,
  // so body keeps its flags.
  other.setHiddenLineParams(HiddenLinesDisplay::kShown, false, true);
  EXPECT_EQ(other.data().flags, 0x29U);
  EXPECT_EQ(body.data().flags, 0x15U);

  // The record's own setter serves every handle that shares it.
  const Body sharing = other;
  draw(sharing, view);
  other.data().setHiddenLineParams(HiddenLinesDisplay::kHidden, true, true);
  EXPECT_EQ(&sharing.data(), &other.data());
  EXPECT_EQ(sharing.data().flags, 0x31U);
  EXPECT_FALSE(sharing.data().hiddenLineCache);
  // The mark that the engine sets on edges while it collects them must be gone again after
  // drawing.
  for (const Edge& edge : edges(body)) EXPECT_TRUE(edge.isFlagOff(HiddenLineEngine::kCollected));
}

TEST(HideDisplay, DrawsBridgesOnlyOnRequest) {
  support::PolygonBody builder;
  builder.addPrism({support::rectangle(0, 0, 9, 9), support::rectangularHole(3, 4, 5, 6)}, 1);
  Body body = builder.finish();
  // The outer square gives 4 * 9 = 36 and the hole 4 * 2 = 8. The bridge from (0, 0) to (3, 4) has
  // length 5 and stays out until it is asked for.
  EXPECT_NEAR(lengthOf(draw(body, Transf3d::kTopView)), 44, 1e-9);
  body.setHiddenLineParams(HiddenLinesDisplay::kHidden, false, true);
  EXPECT_NEAR(lengthOf(draw(body, Transf3d::kTopView), EdgeFlag::kBridge), 5, 1e-9);
}

TEST(HideDisplay, LetsNoWarpedFaceHideItsOwnEdges) {
  support::PolygonBody builder;
  // The corners lie alternately at 0 and 1e-5, so no plane holds all four, and a plane fitted to
  // them passes above some of the sides.
  builder.add({{{0, 0, 0}, {1, 0, 1e-5}, {1, 1, 0}, {0, 1, 1e-5}}});
  EXPECT_NEAR(lengthOf(draw(builder.finish(), Transf3d::kIsometricView)), 4, 1e-9);
}

TEST(HideDisplay, SurvivesACallbackThatEmptiesTheBody) {
  struct Eraser : Pen {
    void outputPolyline(Edge* edges[], const Point3d points[], const double bulges[], int count, bool, bool) override {
      // Empties the body in the middle of its own drawing. The edges handed to the callback are
      // still read by Pen afterwards, and the remaining pieces must still arrive, so neither may
      // depend on the body's record staying alive.
      body.init();
      Pen::outputPolyline(edges, points, bulges, count, false, true);
    }
    Body body = cube({0, 0, 0});
  } eraser;
  eraser.body.hideDisplay(Transf3d::kIsometricView, &eraser);
  EXPECT_EQ(eraser.lines.size(), 9U);
}

TEST(HideDisplay, DrawsSeparateBodiesOnSeveralThreads) {
  std::array<double, 3> lengths{};
  std::vector<std::thread> threads;
  for (double& length : lengths) {
    // The capture refers to the array element itself, not to the loop variable, so it stays valid
    // after the iteration. Each thread writes its own element, and the sums are read after all
    // joins.
    threads.emplace_back([&length] {
      for (int i = 0; i < 200; ++i) length += lengthOf(draw(cube({0, 0, 0}), Transf3d::kIsometricView));
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(lengths, testing::Each(testing::DoubleNear(200 * 18, 1e-6)));
}

/// Looks down the z axis, and writes hidden pieces too.
class HiddenLineEngineTest : public testing::Test {
protected:
  HiddenLineEngineTest() { engine.options().writesHidden = true; }

  void addPolygon(const std::vector<KxGePoint3d>& points) { engine.addPolygon(points); }

  /// The x at both ends of each piece, in order.
  static std::vector<double> ends(const std::vector<HiddenLineSegment>& pieces) {
    std::vector<double> xs;
    for (const auto& [line, flags] : pieces) {
      // Rounding to six decimals lets the tests compare the ends as exact values.
      for (const double x : {line.startPoint().x, line.endPoint().x}) xs.push_back(std::round(x * 1e6) / 1e6);
    }
    return xs;
  }

  // The line of sight runs down the z axis, so of two things at the same x and y the one with the
  // larger z is nearer.
  HiddenLineEngine engine{-KxGeVector3d::kZAxis};
  HiddenLineCache cache;
};

TEST_F(HiddenLineEngineTest, HidesASegmentOnlyWhereItIsBehindAFace) {
  // The height along the segment is 1 - x / 5, so it drops below the first face at x = 5 and is
  // hidden there up to 7. The second face, which runs the other way round, hides 6 to 8, and the
  // two stretches join into one from 5 to 8. The segments without length or with NAN yield no
  // piece, and the warped third polygon is not kept as a face.
  engine.addSegment({{0, 0, 1}, {10, 0, -1}}, 7);
  engine.addSegment({{3, 0, -1}, {3, 0, -1}}, 0);
  engine.addSegment({{3, 0, -1}, {NAN, 0, -1}}, 0);
  addPolygon({{2, -1, 0}, {7, -1, 0}, {7, 1, 0}, {2, 1, 0}});
  addPolygon({{6, -1, 5}, {6, 1, 5}, {8, 1, 5}, {8, -1, 5}});
  addPolygon({{0, -1, 5}, {9, -1, 5}, {9, 1, 6}, {0, 1, 5}});
  EXPECT_EQ(engine.faces().size(), 2U);
  engine.run(cache);
  EXPECT_THAT(ends(cache.visible), testing::ElementsAre(0, 5, 8, 10));
  EXPECT_THAT(ends(cache.hidden), testing::ElementsAre(5, 8));
  EXPECT_EQ(cache.hidden.at(0).flags, 7U);
}

TEST_F(HiddenLineEngineTest, ShowsTheNearerOfSegmentsThatFallOnEachOther) {
  engine.addSegment({{0, 0, 0}, {8, 0, 0}}, 1);
  // The height of this segment is x - 5, so it is nearer than the first one from 5 to 6 and
  // farther from 2 to 5. Pieces keep the direction of their segment, hence 6 before 5.
  engine.addSegment({{6, 0, 1}, {2, 0, -3}}, 2);
  engine.options().sortsByFlags = true;
  engine.run(cache);
  EXPECT_THAT(ends(cache.visible), testing::ElementsAre(0, 5, 6, 8, 6, 5));
  EXPECT_THAT(ends(cache.hidden), testing::ElementsAre(5, 6, 5, 2));

  engine.options().segmentsHideSegments = false;
  // The engine still holds both segments, so a second run with an emptied cache shows the effect
  // of the option alone.
  engine.run(cache = {});
  EXPECT_THAT(ends(cache.visible), testing::ElementsAre(0, 8, 6, 2));
}

TEST_F(HiddenLineEngineTest, CollectsTheBackEdgesForHiddenOutput) {
  const Body body = cube({0, 0, 0});
  engine.setPlane({{}, {-1, -1, -1}});
  engine.options().writesVisible = false;
  engine.collectEdges(body, 0);
  engine.collectFaces(body);
  engine.run(cache);
  EXPECT_EQ(engine.segments().size(), 12U);
  EXPECT_TRUE(cache.visible.empty());
  // Of the twelve sides, the three that meet at the far corner are hidden, 3 * 2 = 6.
  EXPECT_NEAR(lengthOf(cache.hidden, HiddenLineEngine::kCollected), 6, 1e-9);
}

TEST_F(HiddenLineEngineTest, AddsTheLinesWhereFacesCrossButNotWhereTheyMeet) {
  addPolygon({{0, -2, 0}, {9, -2, 0}, {9, 2, 0}, {4, 2, 0}, {4, -1, 0}, {3, -1, 0}, {3, 2, 0}, {0, 2, 0}});
  // This polygon has z = y and crosses the first along y = 0 from 1 to 6. The notch of the first
  // takes out 3 to 4, which leaves two pieces. The next polygon starts on the first without
  // passing through it and adds no line.
  addPolygon({{1, -1, -1}, {6, -1, -1}, {6, 1, 1}, {1, 1, 1}});
  addPolygon({{7, 0, 0}, {8, 0, 0}, {8, 1, 1}, {7, 1, 1}});
  engine.options().addsFaceIntersections = true;
  engine.run(cache);
  EXPECT_THAT(ends(cache.visible), testing::UnorderedElementsAre(1, 3, 4, 6));
}

TEST_F(HiddenLineEngineTest, CutsAwayWhatLiesBeforeTheViewPlane) {
  engine.addSegment({{0, 0, -9}, {10, 0, -9}}, 1);
  // What has z above 0 lies before the plane. This segment comes down to 0 after a quarter of its
  // length, at x = 7.5, and the one after it touches the plane with its start alone, so nothing of
  // it is left.
  engine.addSegment({{10, 5, 1}, {0, 5, -3}}, 2);
  engine.addSegment({{0, 6, 0}, {10, 6, 1}}, 3);
  // The height is 3 - x, so the part from 3 to 7 remains and hides the first segment there. The
  // face at z = 1 is cut away whole and hides nothing between 8 and 9.
  addPolygon({{1, -1, 2}, {7, -1, -4}, {7, 1, -4}, {1, 1, 2}});
  addPolygon({{8, -1, 1}, {9, -1, 1}, {9, 1, 1}, {8, 1, 1}});
  engine.options().clipsAtViewPlane = engine.options().sortsByFlags = true;
  engine.run(cache);
  EXPECT_THAT(ends(cache.visible), testing::ElementsAre(0, 3, 7, 10, 7.5, 0));
}

}  // namespace
}  // namespace Tolvar
