/*
 * Tests how planar sheets are covered and measured, and how they become solids, either swept along
 * a path or joined in pairs by a skin. Expected volumes come from closed formulas such as area
 * times length, and `cover` also supplies the hollow profiles for the later tests. Input that
 * bounds no solid has to end in `Failure`.
 */
#include "platform/kernel/solid/Sweep.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>

#include "kernel/ShapeFixtures.h"
#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/Sheet.h"
#include "platform/kernel/solid/Skin.h"

namespace solid {
namespace {

using namespace fixtures;
using Loops = std::vector<std::vector<Vec3>>;
using Path = std::vector<PathSegment>;
constexpr double kPi = std::numbers::pi;

// Joins neighbouring points by straight segments; fewer than two points give an empty path.
Path through(const std::vector<Vec3>& points) {
  Path path;
  for (std::size_t i = 1; i < points.size(); ++i) path.push_back({points[i - 1], points[i], std::nullopt});
  return path;
}

/// Bends from the z axis towards the x axis.
PathSegment arc(const Vec3& start, const Vec3& end, const Vec3& centre) { return {start, end, {{centre, {0, 1, 0}}}}; }

Path placed(Path path, const Affine& map) {
  for (PathSegment& segment : path) {
    segment.start = map.mapPoint(segment.start);
    segment.end = map.mapPoint(segment.end);
    // The centre moves as a point, the normal as a direction, without the shift.
    if (segment.arc) segment.arc = {map.mapPoint(segment.arc->centre), map.mapVector(segment.arc->normal)};
  }
  return path;
}

Polyhedron bar() { return faceOf({square({-1, -1, 0}, 2)}); }

TEST(Sheet, TakesThePlaneThatSliversKeepWhereTheirAreaPointsAskew) {
  // A cut through the thin walls of a solid: slivers 3e-4 wide whose corners stray from z = 0 by a tenth of the
  // tolerance, which tilts their area vectors by far more than the length of the sheet can take.
  Polyhedron sheet = faceOf({{{0, 0, 1e-7}, {0.5, 0, 1e-7}, {0.5, 3e-4, -1e-7}, {0, 3e-4, -1e-7}}});
  append(sheet, faceOf({{{0, 1, 1e-7}, {0.5, 1, 1e-7}, {0.5, 1.0003, -1e-7}, {0, 1.0003, -1e-7}}}));
  // Replaces the fitted planes by the true one. The corners rise by 2e-7 across 3e-4, a slope of
  // about 7e-4.
  for (Plane& plane : sheet.planes) plane = {{0.25, 0.5, 0}, {0, 0, 1}};
  const std::optional<Plane> plane = planeOfSheet(sheet);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->normal, (Vec3{0, 0, 1}));
  EXPECT_LT(length(plane->root - Vec3{0.25, 0.50015, 0}), 1e-7);
}

TEST(Sheet, CoversNestedLoopsWhicheverWayTheyRun) {
  // The 8 by 8 outline holds a 3 by 3 hole with a 1 by 1 island in it. The triangle, a hole of
  // area 2, repeats its first corner at the end and touches the outline at (8, 4).
  Loops loops{square({1, 1, 0}, 3), square({}, 8), square({2, 2, 0}, 1), {{8, 4, 0}, {6, 5, 0}, {6, 3, 0}, {8, 4, 0}}};
  std::reverse(loops[1].begin(), loops[1].end());
  for (const Affine& placement : kPlacements) {
    Loops moved = loops;
    for (auto& loop : moved) {
      for (Vec3& point : loop) point = placement.mapPoint(point);
    }
    const Polyhedron sheet = cover(moved);
    EXPECT_EQ(sheet.faceCount(), 2U);
    EXPECT_NEAR(area(sheet), 64 - 9 + 1 - 2, 1e-7);
    const std::optional<Plane> plane = planeOfSheet(sheet);
    ASSERT_TRUE(plane);
    // The hole's 9 and the island's 1 share the middle (2.5, 2.5), hence the weight of 8; 54 is
    // the area that remains.
    const Vec3 centroid = (Vec3{4, 4, 0} * 64 - Vec3{2.5, 2.5, 0} * 8 - Vec3{20. / 3, 4, 0} * 2) / 54;
    EXPECT_LT(length(plane->root - placement.mapPoint(centroid)), 1e-8);
    // The outline alone runs clockwise, having been reversed above, and the normals of both faces
    // go with it.
    for (const Plane& each : sheet.planes) EXPECT_NEAR(dot(each.normal, placement.z), -1, 1e-9);
  }
  EXPECT_FALSE(planeOfSheet(block({}, {1, 1, 1})));

  // In order: no loops, an empty loop, corners in a line, a loop that crosses itself, a second
  // loop in another plane, and two that straddle the outline.
  for (const Loops& bad : std::vector<Loops>{{},
                                             {{}},
                                             {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
                                             {{{0, 0, 0}, {3, 3, 0}, {3, 0, 0}, {0, 2, 0}}},
                                             {square({}, 4), square({1, 1, 1}, 1)},
                                             {square({}, 4), square({3, 1, 0}, 2)},
                                             {square({}, 4), square({-1, 1, 0}, 2)}}) {
    EXPECT_THROW(cover(bad), Failure);
  }
}

TEST(Sweep, HasTheVolumeOfProfileTimesPath) {
  const Polyhedron tube = cover(Loops{square({-1, -1, 0}, 2), square({-0.5, -0.5, 0}, 1)});
  // Lies in the plane z = x, but still measures 2 by 2 when seen along z, so its volume is 4 * 10.
  const Polyhedron leaning = faceOf({{{-1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, -1}}});
  // The leaning path is 5 long, yet the profile lies flat in z = 0, so the height counts: 3 * 4 =
  // 12. An arc that ends where it starts is a full circle, which gives the ring 4 * 6 * pi.
  const struct {
    const char* name;
    Polyhedron profile;
    Path path;
    double volume;
    // Relative to the volume; arcs get more room because flat faces can only approximate them.
    double error = 1e-8;
  } cases[] = {
      {"straight, in two steps", bar(), through({{}, {0, 0, 1}, {0, 0, 1}, {0, 0, 5}}), 20},
      {"leaning path", reversed(tube), through({{}, {3, 0, 4}}), 12},
      {"leaning profile round a corner", leaning, through({{}, {0, 0, 5}, {0, 5, 5}}), 40},
      {"corners in space", tube, through({{}, {0, 0, 5}, {4, 0, 5}, {4, 3, 9}}), 3 * 14},
      {"closed", tube, through({{}, {0, 0, 4}, {3, 0, 4}, {9, 0, 4}, {9, 0, -4}, {0, 0, -4}, {}}), 3 * 34},
      {"closed at a corner", bar(), through({{}, {0, 0, 6}, {8, 0, 0}, {}}), 4 * 24},
      {"closed in space", bar(), through({{}, {0, 0, 12}, {12, 0, 12}, {12, 9, 0}, {}}), 4 * 54},
      {"elbow", tube, {through({{}, {0, 0, 1}})[0], arc({0, 0, 1}, {2, 0, 3}, {2, 0, 1})}, 3 * (1 + kPi), 0.002},
      {"elbow about the profile's edge", bar(), {arc({}, {1, 0, 1}, {1, 0, 0})}, 2 * kPi, 0.002},
      {"ring", bar(), {arc({}, {}, {3, 0, 0})}, 24 * kPi, 0.002},
      {"arc with sharp ends",
       bar(),
       {arc({}, {12, 0, 0}, {6, 0, 0}), through({{12, 0, 0}, {}})[0]},
       4 * (6 * kPi + 12),
       0.01},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    for (const Affine& placement : kPlacements) {
      const Polyhedron result = sweep(transformed(each.profile, placement), placed(each.path, placement));
      EXPECT_TRUE(result.isClean);
      EXPECT_NEAR(volume(result), each.volume, each.volume * each.error);
      EXPECT_THAT(findProblems(result, CheckDepth::kGeometry), testing::IsEmpty());
    }
  }
  // The area 3 times the depth 2; a sweep against the profile's normal must still give a positive
  // volume.
  EXPECT_NEAR(volume(sweep(tube, Vec3{1, 1, -2})), 6, 1e-12);
}

TEST(Sweep, DoesNotTwist) {
  const Polyhedron flat = faceOf({{{-1, -0.25, 0}, {1, -0.25, 0}, {1, 0.25, 0}, {-1, 0.25, 0}}});
  const Box box = boundingBox(sweep(flat, through({{}, {0, 0, 5}, {5, 0, 5}, {5, 5, 5}})));
  // The half width 1 starts along x and turns into z at the first bend, giving 5 + 1. The half
  // thickness 0.25 stays in y until the second bend turns it into x, giving 5 + 0.25. A twist
  // would mix the two.
  EXPECT_LT(length(box.upper - Vec3{5.25, 5, 6}), 1e-12);
}

TEST(Sweep, RefusesWhatIsNoSolid) {
  // Among these are paths that lie in the profile's plane, double back, run closer together than
  // the bar is wide, cross themselves at (0, 0, 4) or have a gap. The first arc's radius 0.5 is
  // less than the bar's half width 1, and squaring the last one's coordinates overflows.
  const Path paths[] = {
      {},
      through({{}, {}}),
      through({{}, {1, 0, 0}}),
      through({{}, {0, 0, NAN}}),
      through({{}, {0, 0, 5}, {0, 0, 2}}),
      through({{}, {0, 0, 5}, {1, 0, 5}, {1, 0, 0}}),
      through({{}, {0, 0, 9}, {5, 0, 9}, {5, 0, 4}, {-5, 0, 4}}),
      {through({{}, {0, 0, 1}})[0], through({{0, 0, 2}, {0, 0, 3}})[0]},
      {arc({}, {0.5, 0, 0.5}, {0.5, 0, 0})},
      {arc({}, {1e300, 0, 1e300}, {1e300, 0, 1e300 / 2})},
  };
  for (const Path& path : paths) EXPECT_THROW(sweep(bar(), path), Failure) << &path - paths;
  EXPECT_THROW(sweep(block({}, {1, 1, 1}), Vec3{0, 0, 1}), Failure);
}

TEST(Skin, HasTheVolumeOfTheRuledSolid) {
  const auto volumeTo = [](const Polyhedron& first, const Polyhedron& second) {
    return volume(skin(first, 0, second, 0));
  };
  const Polyhedron frustumTop = faceOf({square({-2, -2, 3}, 4)});
  // A frustum of height 3 has the volume 3 / 3 * (4 + 8 + 16), where 8 is the root of 4 * 16. The
  // next line expects the same with the ends exchanged and one of them reversed.
  EXPECT_NEAR(volumeTo(bar(), frustumTop), 4 + 8 + 16, 1e-12);
  EXPECT_NEAR(volumeTo(frustumTop, reversed(bar())), 28, 1e-12);
  EXPECT_EQ(skin(bar(), 0, frustumTop, 0).faceCount(), 6U);

  const double cosine = 0.8, sine = 0.6;
  const Polyhedron twisted = transformed(bar(), {{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}, {0, 0, 3}});
  // At the fraction t of the height the area is 4 * ((1 - t)^2 + t^2 + 2t(1 - t) * cosine), whose
  // mean is 4 * (2 + cosine) / 3; the height 3 cancels the divisor.
  EXPECT_NEAR(volumeTo(bar(), twisted), 4 * (2 + cosine), 1e-12);
  // The ends may differ in their number of corners, here four and three.
  EXPECT_TRUE(skin(bar(), 0, faceOf({{{-1, -1, 3}, {1, -1, 3}, {0, 1, 3}}}), 0).isClean);

  const Polyhedron frame = cover(Loops{square({-2, -2, 3}, 4), square({-1, -1, 3}, 2)});
  EXPECT_NEAR(volumeTo(frame, transformed(frame, {.origin = {0, 0, 2}})), 24, 1e-12);
  // The ends differ in their number of loops here, and on the next line they coincide, which
  // leaves no height.
  EXPECT_THROW(skin(bar(), 0, frame, 0), Failure);
  EXPECT_THROW(skin(bar(), 0, bar(), 0), Failure);
}

}  // namespace
}  // namespace solid
