#include "platform/kernel/solid/Boolean.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "kernel/ShapeFixtures.h"
#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/Lumps.h"
#include "platform/kernel/solid/Mesh.h"
#include "platform/kernel/solid/Section.h"
#include "platform/kernel/solid/Sweep.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/kernel/solid/boolean/Candidates.h"
#include "platform/kernel/solid/boolean/Contacts.h"
#include "platform/kernel/solid/boolean/Flatten.h"
#include "platform/kernel/solid/boolean/Spans.h"

namespace solid {
namespace {

using namespace fixtures;
using enum Operation;
using testing::ElementsAre;
using testing::IsEmpty;

const Polyhedron kCube = block({0, 0, 0}, {2, 2, 2});

Polyhedron prism(const std::vector<Vec3>& base, const Vec3& vector) { return sweep(faceOf({base}), vector); }

/// A wedge along x, from 0 to 2, whose sharp edge passes through (y, z) = (1, 1).
Polyhedron wedge(Vec2 first, Vec2 second) {
  return prism({{0, 1, 1}, {0, first.x, first.y}, {0, second.x, second.y}}, {2, 0, 0});
}

/// Every face with points of its own.
Polyhedron unstitched(const Polyhedron& polyhedron) {
  Polyhedron loose;
  for (const Index face : polyhedron.faces()) append(loose, extract(polyhedron, {&face, 1}));
  return loose;
}

/// The cube, with its top made of the given faces.
Polyhedron cubeWithTop(const std::vector<std::vector<Vec3>>& faces) {
  Polyhedron cube = extract(kCube, std::vector<Index>{0, 2, 3, 4, 5});
  for (const std::vector<Vec3>& face : faces) append(cube, faceOf({face}));
  return cube;
}

void expectSound(const Polyhedron& solid) {
  EXPECT_TRUE(solid.isClean);
  EXPECT_THAT(findProblems(solid, CheckDepth::kGeometry), IsEmpty());
  for (const Corner& corner : solid.corners) {
    ASSERT_NE(corner.partner, kNone);
    ASSERT_NE(solid.corners[corner.partner].face, corner.face);
    ASSERT_EQ(solid.corners[corner.partner].attribute, corner.attribute);
  }
}

TEST(Combine, GivesTheExactSolidWithMaximalFacesInAnyPlacement) {
  const Polyhedron pinched = combine(kCube, prism({{0, 1, 2}, {0, 0.5, 1}, {0, 1.5, 1}}, {2, 0, 0}), kSubtract);
  const Polyhedron hollow = combine(block({-1, -1, -1}, {4, 4, 4}), kCube, kSubtract);
  const Polyhedron lower = block({0, 0, 0}, {2, 2, 1});
  const struct {
    const char* name;
    Polyhedron blank, tool;
    Operation operation;
    double volume;
    Index faces, points, lumps;
  } cases[] = {
      {"overlapping corners", kCube, block({1, 1, 1}, {2, 2, 2}), kUnite, 15, 12, 20, 1},
      {"flush window", kCube, block({0.5, 0, 0.5}, {1, 2, 1}), kSubtract, 6, 10, 16, 1},
      {"flush door", kCube, block({0.5, 0, 0}, {1, 2, 1}), kSubtract, 6, 10, 16, 1},
      {"face to face", kCube, block({2, 0, 0}, {1, 2, 2}), kUnite, 12, 6, 8, 1},
      {"face to face has nothing in common", kCube, block({2, 0, 0}, {1, 2, 2}), kIntersect, 0, 0, 0, 0},
      {"edge to edge", kCube, block({2, 2, 0}, {1, 1, 2}), kUnite, 10, 12, 14, 2},
      {"corner to corner", kCube, block({2, 2, 2}, {1, 1, 1}), kUnite, 9, 12, 15, 2},
      {"edge on a face", lower, wedge({1.5, 2}, {0.5, 2}), kUnite, 5, 11, 14, 2},
      {"a touch leaves no trace", lower, wedge({1.5, 2}, {0.5, 2}), kSubtract, 4, 6, 8, 1},
      {"itself", kCube, kCube, kUnite, 8, 6, 8, 1},
      {"less itself", kCube, kCube, kSubtract, 0, 0, 0, 0},
      {"less nothing", kCube, {}, kSubtract, 8, 6, 8, 1},
      {"with nothing", kCube, {}, kIntersect, 0, 0, 0, 0},
      {"sawn in two", kCube, block({0.5, -1, -1}, {1, 4, 4}), kSubtract, 4, 12, 16, 2},
      {"an island in a cavity", hollow, block({0.5, 0.5, 0.5}, {1, 1, 1}), kUnite, 57, 18, 24, 2},
      {"a cavity filled", hollow, kCube, kUnite, 64, 6, 8, 1},
      {"inside out is the complement", block({1, 1, 1}, {2, 2, 2}), reversed(kCube), kIntersect, 7, 9, 14, 1},
      {"the complement reaches far", block({5, 5, 5}, {1, 1, 1}), reversed(kCube), kIntersect, 1, 6, 8, 1},
      {"through a place where the blank touches itself", pinched, block({1, -1, -1}, {2, 4, 4}), kSubtract, 3.5, 10, 14,
       1},
      {"never stitched", unstitched(kCube), unstitched(block({1, 1, 1}, {2, 2, 2})), kIntersect, 1, 6, 8, 1},
      {"junctions, and faces to join far from the tool",
       cubeWithTop({square({0, 0, 2}, 1), square({1, 0, 2}, 1), {{0, 1, 2}, {2, 1, 2}, {2, 2, 2}, {0, 2, 2}}}),
       block({0, 0, 0}, {2, 2, 1}), kSubtract, 4, 6, 8, 1},
      {"a bridged hole",
       cubeWithTop(
           {{{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}, {0, 0, 2}, {1, 0.5, 2}, {1, 1, 2}, {1.5, 1, 2}, {1, 0.5, 2}},
            {{1, 0.5, 2}, {1.5, 1, 2}, {1, 1, 2}}}),
       block({0, 0, 0}, {2, 2, 1}), kSubtract, 4, 6, 8, 1},
  };
  for (const auto& example : cases) {
    for (const Affine& placement : kPlacements) {
      SCOPED_TRACE(example.name);
      const Polyhedron result =
          combine(transformed(example.blank, placement), transformed(example.tool, placement), example.operation);
      expectSound(result);
      EXPECT_NEAR(volume(result), example.volume, 1e-7);
      EXPECT_EQ(result.faceCount(), example.faces);
      EXPECT_EQ(result.pointCount(), example.points);
      EXPECT_EQ(findLumps(result).size(), example.lumps);
    }
  }
}

TEST(Combine, DoesNotJoinFacesThroughEachOther) {
  // Three wedges meet in one edge. Two pairs of their sides are coplanar, in planes that cross there.
  Polyhedron star = combine(wedge({2, 1}, {2, 2}), wedge({1, 2}, {0, 1}), kUnite);
  star = combine(star, wedge({0, 0}, {1.5, 0}), kUnite);
  expectSound(star);
  EXPECT_NEAR(volume(star), 3.5, 1e-12);
}

TEST(Combine, ClosesGapsWithinTheToleranceAndKeepsWiderOnes) {
  for (const double gap : {1e-9, 1e-7, 9e-7, 1e-6, 1e-5, 1e-3}) {
    for (const Affine& placement : kPlacements) {
      SCOPED_TRACE(gap);
      const Polyhedron window = block({0.5, gap, 0.5}, {1, 2 - 2 * gap, 1});
      const Polyhedron wall = combine(transformed(kCube, placement), transformed(window, placement), kSubtract);
      expectSound(wall);
      EXPECT_EQ(wall.faceCount(), gap <= kTolerance ? 10U : 12U);
      for (const Index face : wall.faces()) EXPECT_LT(warpOf(wall, face, wall.planes[face]), kNegligible * 2);
    }
  }
}

TEST(Combine, KeepsRoundNumbersAlongTheAxes) {
  const Polyhedron common = combine(block({0, 0, 0}, {0.7, 0.9, 1.1}), block({0.1, 0.3, -1}, {7, 7, 7}), kIntersect);
  for (const Vec3& point : common.points) {
    EXPECT_THAT(point.x, testing::AnyOf(0.1, 0.7));
    EXPECT_THAT(point.y, testing::AnyOf(0.3, 0.9));
  }
}

TEST(Combine, AttributesFollowTheirEdgesThroughSplitsAndMerges) {
  const auto marked = [](Polyhedron polyhedron, Attribute attribute) {
    for (Corner& corner : polyhedron.corners) corner.attribute = attribute;
    return polyhedron;
  };
  const auto lengthOf = [](const Polyhedron& polyhedron, Attribute attribute) {
    double sum = 0;
    for (const Index corner : indicesOf(polyhedron.corners)) {
      if (polyhedron.corners[corner].attribute == attribute) sum += length(polyhedron.segment(corner).direction()) / 2;
    }
    return sum;
  };
  const Polyhedron notched = combine(marked(kCube, 1), marked(block({1, 1, 1}, {2, 2, 2}), 2), kSubtract);
  EXPECT_DOUBLE_EQ(lengthOf(notched, 1), 21);
  EXPECT_DOUBLE_EQ(lengthOf(notched, 2), 3);
  EXPECT_DOUBLE_EQ(lengthOf(notched, 0), 6);

  const Polyhedron longer = combine(kCube, marked(block({2, 0, 0}, {1, 2, 2}), 2), kUnite);
  expectSound(longer);
  EXPECT_DOUBLE_EQ(lengthOf(longer, 2), 20);
}

/// Blocks and wedges on a small lattice, each moved and tilted by its own amount between 1e-9 and 1e-3.
class NearlyFlushSolids {
public:
  explicit NearlyFlushSolids(unsigned seed) : random_(seed) {}

  unsigned pick(unsigned count) { return static_cast<unsigned>(random_() % count); }

  Polyhedron next() {
    const Vec3 corner = lattice(3), size = lattice(3) + Vec3{1, 1, 1};
    const Polyhedron shape = pick(3) != 0
                                 ? block(corner, size)
                                 : prism({corner, corner + Vec3{size.x, 0, 0}, corner + Vec3{0, size.y, 0}}, size);
    const double amount = std::ldexp(1 + pick(8) / 8.0, -10 - static_cast<int>(pick(21)));
    const Vec3 axis = (lattice(3) - Vec3{1, 1, 1}) * amount;
    const auto turned = [&axis](const Vec3& vector) { return vector + cross(axis, vector); };
    return transformed(shape, {turned({1, 0, 0}), turned({0, 1, 0}), turned({0, 0, 1}), lattice(2) * amount});
  }

private:
  Vec3 lattice(unsigned count) { return {double(pick(count)), double(pick(count)), double(pick(count))}; }

  std::mt19937 random_;
};

TEST(Combine, ChainsOfNearlyFlushSolidsStaySoundAndAddUp) {
  for (unsigned seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    NearlyFlushSolids solids(seed);
    const Affine& placement = kPlacements[seed % 2];
    Polyhedron blank = transformed(solids.next(), placement);
    for (int step = 0; step < 6; ++step) {
      const Polyhedron tool = transformed(solids.next(), placement);
      const Polyhedron united = combine(blank, tool, kUnite), left = combine(blank, tool, kSubtract);
      expectSound(united);
      expectSound(left);
      ASSERT_NEAR(volume(united), volume(left) + volume(tool), kTolerance * (area(blank) + area(tool)));
      blank = solids.pick(2) == 0 ? united : left;
      blank.isClean = step % 2 == 0;
    }
  }
}

TEST(Combine, ASliverWithoutVolumeIsNotTakenForTheComplement) {
  Polyhedron sliver = faceOf({square({5, 5, 5}, 1)});
  append(sliver, reversed(sliver));
  sliver.points[0].z -= 1e-9;
  EXPECT_NEAR(volume(combine(sliver, kCube, kUnite)), 8, 1e-6);
  // Turned inside out for the difference, the sliver is still no solid that holds all of space but itself.
  EXPECT_NEAR(volume(combine(kCube, sliver, kSubtract)), 8, 1e-6);
  EXPECT_NEAR(volume(combine(kCube, reversed(sliver), kSubtract)), 8, 1e-6);

  // Nor is a slab thinner than the tolerance, whose box holds a cube that it does not touch, so that a point of the
  // cube is located against it.
  const double c = std::sqrt(0.5);
  const Polyhedron slab = makeBlock({0, 0, 0}, {4, 0, 0}, {0, 4 * c, 4 * c}, {0, -3e-7 * c, 3e-7 * c});
  const Polyhedron cube = block({1, 2, 0.2}, {0.5, 0.5, 0.5});
  EXPECT_NEAR(volume(combine(cube, slab, kSubtract)), 0.125, 1e-12);
}

TEST(Combine, GivesLoopsTheSenseThatTheyHaveInSpace) {
  // The apex of an octahedron pokes 1.4e-6 out of a box's edge. The piece of a face beyond the box lies across the
  // face's plane, so the projection folds it flat, and it was taken for a hole.
  const Polyhedron octahedron =
      solidOf({{1, 1.0000009000002701, 3.0000013999997299},
               {-0.5, 1.00000000000027, 1.5000014},
               {1, -0.49999999999945977, 1.5000023},
               {1, 0.99999910000027004, 1.400000269993898e-06},
               {2.5, 1.0000000000002698, 1.5000014},
               {1, 2.5, 1.5000005}},
              {{0, 1, 2}, {2, 3, 4}, {0, 2, 4}, {1, 3, 2}, {0, 5, 1}, {0, 4, 5}, {5, 3, 1}, {4, 3, 5}});
  const Polyhedron united = combine(block({1, 1, 2}, {2.5, 1.5, 1}), octahedron, kUnite);
  expectSound(united);
  for (const Index face : united.faces()) {
    for (const Index loop : united.loopsOf(face)) {
      const double sense = dot(loopAreaVector(united, loop), united.planes[face].normal);
      EXPECT_TRUE(loop == united.faceStarts[face] ? sense >= 0 : sense < 0) << face;
    }
  }
}

TEST(Combine, DividesAFaceAlongACutThroughAPointJustOffItsPlane) {
  // A tetrahedron lies in a box that is moved by 1.7e-6 on each axis, but for two tips that poke out of it. Where the
  // box cuts off a tip, a contact on an edge of the tip lies within the tolerance of the slanting face, and dropped
  // along an axis it fell on a contact on that face's edge. The face was left whole, and a tip took all of it outside.
  constexpr double kShift = 1.7e-6;
  const Polyhedron tetrahedron =
      solidOf({{0, 1.5, 4}, {1, 1.5, 4}, {1, 1.5, 3}, {1, 0.5, 4}}, {{0, 1, 2}, {2, 1, 3}, {3, 1, 0}, {0, 2, 3}});
  const Polyhedron box = block(Vec3{0, 0.5, 1} + Vec3{kShift, kShift, kShift}, {1, 1, 3});
  for (const Affine& placement : kPlacements) {
    const Polyhedron blank = transformed(tetrahedron, placement), tool = transformed(box, placement);
    const Polyhedron united = combine(blank, tool, kUnite), common = combine(blank, tool, kIntersect);
    expectSound(united);
    expectSound(common);
    EXPECT_NEAR(volume(united), 3, 1e-9);
    EXPECT_NEAR(volume(common), 1. / 6, 1e-9);
    EXPECT_NEAR(volume(combine(blank, tool, kSubtract)), 0, 1e-9);
  }
}

TEST(Combine, DividesTheFacesOfThinSheetsThatPassThroughEachOther) {
  // Two sharp wedges cross like the halves of a halved joint: one stands on its edge, the other hangs from its edge,
  // and each edge runs through the other wedge where that is thinner than the tolerance. The line where they cross
  // divided none of the four faces, and joined away it left faces of the union running through each other.
  const double thickness = 1e-5, depth = 0.1;
  const Polyhedron standing = prism({{-1, 0, 0}, {-1, 0, 2}, {-1, thickness, 2}}, {2, 0, 0});
  const Polyhedron hanging = prism({{0, -1, depth}, {0, -1, depth - 2}, {thickness, -1, depth - 2}}, {0, 2, 0});
  for (const Affine& placement : kPlacements) {
    const Polyhedron blank = transformed(standing, placement), tool = transformed(hanging, placement);
    const double margin = kTolerance * (area(blank) + area(tool));
    const Polyhedron united = combine(blank, tool, kUnite), rest = combine(blank, tool, kSubtract);
    expectSound(united);
    expectSound(rest);
    EXPECT_NEAR(volume(united), volume(blank) + volume(tool), margin);
    EXPECT_NEAR(volume(rest), volume(blank), margin);
    EXPECT_NEAR(volume(combine(blank, tool, kIntersect)), 0, margin);
  }
}

TEST(Contacts, KeepAVertexOfTheToolAtTheVertexOfTheBlankThatItMeets) {
  // A small block of the blank stands just above the top front edge of a larger one, less than the tolerance away, and
  // a corner of the tool meets a corner of the small block. The larger block's top came last, and the tool's corner
  // went down onto its edge, away from the corner that stands for it, so that the tool's edges were measured from
  // another place than the one that they pass.
  constexpr double kGap = 0.6 * kTolerance;
  const Vec3 meeting{1, 0, 1 + kGap};
  Polyhedron blank = weld(block(meeting - Vec3{0, 0.5, 0}, {0.5, 0.5, 0.5}));
  append(blank, weld(block({0, 0, 0}, {2, 2, 1})));
  const Polyhedron tool = weld(block(meeting, {0.8, 0.3, 1}));
  const OperandShape toolShape(tool, false);
  Workpiece work(blank, toolShape, kTolerance);
  findContacts(work, Candidates(work));
  const std::vector<Vec3> toolPoints(work.points.begin() + work.firstToolPoint, work.points.end());
  EXPECT_THAT(toolPoints, testing::Contains(meeting));
  EXPECT_THAT(toolPoints, testing::Not(testing::Contains(Vec3{1, 0, 1})));
}

TEST(Contacts, LieNearEveryEdgeThatTheyAreOn) {
  // An edge of the tool runs on from one of the blank, beyond a gap of a few tolerances and all but parallel to it, in
  // a tilted placement far from the origin. Rounding decides where such edges cross, and the step that takes out the
  // rounding of the first guess took the point along the blank's edge, past its end, where it was put on that edge
  // all the same. A contact that is used again may lie up to twice the tolerance from an edge; none may lie farther.
  std::mt19937 random(1);
  const auto pick = [&](double from, double to) { return from + (to - from) * double(random() % 1024) / 1024; };
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const double edge = pick(3, 30) * kTolerance, gap = pick(1.2, 3.5) * kTolerance;
    const double tilt = pick(1e-12, 1e-10), crossing = pick(-0.5, 1.5) * edge;
    const Polyhedron blank = weld(transformed(block({0, 0, 0}, {edge, 1, 1}), kPlacements[1]));
    const Polyhedron tool = weld(transformed(
        makeBlock({edge + gap, tilt * (gap + crossing), 0}, {1, tilt, 0}, {0, 0, -1}, {0, 1, 0}), kPlacements[1]));
    const OperandShape toolShape(tool, false);
    Workpiece work(blank, toolShape, kTolerance);
    const Contacts contacts = findContacts(work, Candidates(work));
    for (const Index point : contacts.points) {
      for (const Index corner : contacts.cornersAt[point]) {
        EXPECT_TRUE(work.segment(corner).isWithin(2 * kTolerance, work.points[point])) << "point " << point;
      }
    }
  }
}

TEST(Spans, TakeFacesThatLieOnEachOtherWhereTheyMeetAsCoplanar) {
  // The bottom of the tool is tilted about a line across the top of the blank, so that the two faces lie within the
  // tolerance of each other where they overlap, but not out to their far ends. The points that they share were sorted
  // along the line where their planes meet, and a piece from a corner of the overlap to the far side of it was laid
  // across both faces, where neither has an edge. The overlap is about 2.4 wide across that line, and as long along
  // it as the blocks are deep: shorter, or longer, which faces that cross at a clear angle could not share either.
  constexpr double kTilt = 0.7 * kTolerance;
  for (const double depth : {0.5, 5.0}) {
    SCOPED_TRACE(depth);
    const Polyhedron blank = weld(block({0, 0, 0}, {3, depth, 2}));
    Polyhedron tool = block({-1, 0, 2}, {3, depth, 1});
    for (Vec3& point : tool.points) {
      if (point.z == 2) point.z += kTilt * (point.x - 1);
    }
    tool = weld(tool);
    const OperandShape toolShape(tool, false);
    Workpiece work(blank, toolShape, kTolerance);
    const Candidates candidates(work);
    const Contacts contacts = findContacts(work, candidates);
    // Every edge of the blocks runs along an axis.
    for (const Span& span : findSpans(work, candidates, contacts)) {
      const Vec3 piece = work.points[span.to] - work.points[span.from];
      EXPECT_TRUE(piece.x == 0 || piece.y == 0) << "from point " << span.from << " to " << span.to;
    }
  }
}

TEST(Combine, TakesWarpedFacesAndThinFramesFarFromTheOrigin) {
  Polyhedron warped = kCube;
  warped.points[6].z += 1e-4;
  const Polyhedron bored = combine(warped, block({0.5, 0.5, -1}, {1, 1, 4}), kSubtract);
  expectSound(bored);
  EXPECT_NEAR(volume(bored), 6, 1e-3);

  // The area vector of the frame's faces is far too noisy to give their planes.
  Polyhedron frame = combine(block({0, 0, 0}, {1000, 1000, 10}), block({1e-5, 1e-5, 0}, {1000, 1000, 10}), kSubtract);
  frame = transformed(frame, kPlacements[1]);
  for (const Index face : frame.faces()) EXPECT_LT(warpOf(frame, face, fitPlane(frame, face)), kNegligible);
}

TEST(Combine, GarbageFailsOrGivesAClosedSurface) {
  Polyhedron notFinite = kCube;
  notFinite.points[3].y = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(combine(notFinite, kCube, kUnite), Failure);
  EXPECT_THROW(combine(kCube, cubeWithTop({}), kUnite), Failure);

  NearlyFlushSolids solids(1);
  for (int round = 0; round < 40; ++round) {
    Polyhedron garbage = together(solids.next(), solids.next());
    garbage.points[solids.pick(6)] = garbage.points[solids.pick(12)] + Vec3{0, 0, double(solids.pick(2))};
    try {
      const Polyhedron result = combine(garbage, solids.next(), round % 2 == 0 ? kUnite : kSubtract);
      EXPECT_TRUE(result.isClean);
      EXPECT_THAT(findProblems(result, CheckDepth::kLinks), IsEmpty());
    } catch (const Failure& failure) {
      EXPECT_STRNE(failure.what(), "");
    }
  }
}

TEST(Weld, DropsNeedlesAndLeavesTheRimOfASheetOpen) {
  const Vec3 a{0, 0, 2}, b{2, 0, 2}, c{2, 2, 2}, d{0, 2, 2}, middle{1, 1, 2};
  const Polyhedron cube = weld(cubeWithTop({{a, b, c}, {a, c, middle}, {a, middle, d}, {middle, c, d}}));
  expectSound(cube);
  EXPECT_EQ(cube.faceCount(), 8U);

  const Polyhedron open = weld(unstitched(cubeWithTop({})));
  EXPECT_FALSE(open.isClean);
  EXPECT_EQ(open.pointCount(), 8U);
  EXPECT_THAT(open.corners, testing::Contains(testing::Field(&Corner::partner, kNone)).Times(4));
}

TEST(Flatten, KeepsTheCornersThatAWarpStacksInThePlane) {
  // A cube whose top corner (2, 0, 2) has a twin just above it: seen along z, the two are one point. Cut into
  // triangles, the top must still meet the front and the right side at both.
  constexpr double kRise = 3 * kTolerance;
  const Polyhedron cube = solidOf(
      {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 2 + kRise}, {2, 2, 2}, {0, 2, 2}},
      {{0, 3, 2, 1}, {0, 1, 6, 5, 4}, {1, 2, 7, 6}, {4, 5, 6, 7, 8}, {2, 3, 8, 7}, {0, 4, 8, 3}});
  ASSERT_TRUE(weld(cube).isClean);
  const Polyhedron flat = weld(flattened(cube, boundingBox(cube), kTolerance / 4));
  EXPECT_TRUE(flat.isClean);
  EXPECT_EQ(flat.pointCount(), 9U);
  EXPECT_NEAR(volume(flat), 8, 1e-5);
}

/// The same arrays, whatever the marks.
void expectSameArrays(const Polyhedron& found, const Polyhedron& expected) {
  EXPECT_EQ(found.points, expected.points);
  EXPECT_EQ(found.loopStarts, expected.loopStarts);
  EXPECT_EQ(found.faceStarts, expected.faceStarts);
  ASSERT_EQ(found.corners.size(), expected.corners.size());
  for (const Index corner : indicesOf(found.corners)) {
    const Corner &a = found.corners[corner], &b = expected.corners[corner];
    EXPECT_EQ(std::tie(a.point, a.next, a.partner, a.face, a.attribute),
              std::tie(b.point, b.next, b.partner, b.face, b.attribute));
  }
  ASSERT_EQ(found.planes.size(), expected.planes.size());
  for (const Index face : indicesOf(found.planes)) {
    EXPECT_EQ(found.planes[face].root, expected.planes[face].root);
    EXPECT_EQ(found.planes[face].normal, expected.planes[face].normal);
  }
}

TEST(Weld, IsSparedOnlyWhereItWouldGiveThePolyhedronBackAsItIs) {
  const auto unmarked = [](Polyhedron polyhedron) {
    polyhedron.isClean = false;
    return polyhedron;
  };
  const Polyhedron cube = unmarked(weld(kCube));
  const auto edited = [&](const std::function<void(Polyhedron&)>& edit) {
    Polyhedron polyhedron = cube;
    edit(polyhedron);
    return polyhedron;
  };
  const struct {
    Polyhedron shape;
    bool isSpared;
  } cases[] = {
      {cube, true},
      {unmarked(weld(transformed(kCube, kPlacements[1]))), true},
      {unmarked(together(cube, weld(block({3, 0, 0}, {1, 1, 1})))), true},
      // Two points at one place, in solids that touch there.
      {together(cube, weld(block({2 + 1e-7, 2, 2}, {1, 1, 1}))), false},
      // Four half-edges along one edge.
      {unmarked(weld(together(cube, block({2, 2, 0}, {1, 1, 2})))), false},
      {edited([](Polyhedron& p) {
         p.addPoint({5, 5, 5});
       }),
       false},
      {edited([](Polyhedron& p) { p.corners[p.corners[0].partner].partner = kNone; }), false},
      {edited([](Polyhedron& p) { p.corners[0].partner = kNone; }), false},
      {edited([](Polyhedron& p) { p.corners[0].attribute = 7; }), false},
      // Farther from its plane than welding lets pass, but well within the tolerance.
      {edited([](Polyhedron& p) { p.points[0].z -= 1e-7; }), false},
      {edited([](Polyhedron& p) { p.planes[0] = p.planes[0].reversed(); }), false},
  };
  for (const auto& each : cases) {
    const std::optional<Polyhedron> welded = weldUnlessWelded(each.shape);
    EXPECT_EQ(!welded, each.isSpared);
    const Polyhedron expected = weld(each.shape);
    expectSameArrays(welded ? *welded : each.shape, expected);
    // What is spared is clean.
    EXPECT_EQ(welded ? welded->isClean : true, expected.isClean);
  }
}

TEST(Clash, TellsApartFromTouchingFromSharingVolume) {
  const Polyhedron hollow = combine(block({-1, -1, -1}, {4, 4, 4}), kCube, kSubtract);
  const Polyhedron small = block({0.5, 0.5, 0.5}, {1, 1, 1});
  const struct {
    Polyhedron first, second;
    Clash expected;
  } cases[] = {{kCube, block({2.00001, 0, 0}, {1, 1, 1}), Clash::kApart},
               {hollow, small, Clash::kApart},
               {kCube, {}, Clash::kApart},
               {kCube, block({2, 2, 2}, {1, 1, 1}), Clash::kTouching},
               {hollow, kCube, Clash::kTouching},
               {kCube, kCube, Clash::kSharingVolume},
               {kCube, small, Clash::kSharingVolume},
               {kCube, block({1.99999, 0, 0}, {1, 2, 2}), Clash::kSharingVolume}};
  for (const auto& example : cases) {
    for (const Affine& placement : kPlacements) {
      SCOPED_TRACE(&example - cases);
      const Polyhedron first = transformed(example.first, placement), second = transformed(example.second, placement);
      EXPECT_EQ(clash(first, second), example.expected);
      EXPECT_EQ(clash(second, first), example.expected);
    }
  }
}

TEST(Section, CutsAndSlicesThroughFacesEdgesAndVertices) {
  const Polyhedron tube = combine(kCube, block({0.5, 0.5, 0}, {1, 1, 2}), kSubtract);
  const Polyhedron step = combine(kCube, block({1, 0, 1}, {1, 2, 1}), kSubtract);
  const Polyhedron stairs = combine(kCube, block({2, 0, 2}, {1, 2, 1}), kUnite);
  const Polyhedron ridges = combine(wedge({0, 0}, {2, 0}), wedge({2, 2}, {0, 2}), kUnite);
  const Vec3 up{0, 0, 1};
  const struct {
    const char* name;
    Polyhedron body;
    Plane plane;
    bool cutsThrough;
    double volumeBehind, sliceArea;
    Index faces, loops;
  } cases[] = {
      {"round a hole", tube, {{0, 0, 0.5}, up}, true, 1.5, 3, 1, 2},
      {"along a hole", tube, {{1, 0, 0}, {1, 0, 0}}, true, 3, 2, 2, 2},
      {"along a tread", step, {{0, 0, 1}, up}, true, 4, 4, 1, 1},
      {"through two edges", kCube, {{0, 0, 0}, normalized(Vec3{1, -1, 0})}, true, 4, 4 * std::sqrt(2.0), 1, 1},
      {"along the top", kCube, {{0, 0, 2}, up}, false, 8, 4, 1, 1},
      {"along the bottom", kCube, {{0, 0, 0}, up}, false, 0, 4, 1, 1},
      {"at a corner", kCube, {{2, 2, 2}, normalized(Vec3{1, 1, 1})}, false, 8, 0, 0, 0},
      {"far off", kCube, {{0, 0, -1e9}, up}, false, 0, 0, 0, 0},
      {"between lumps with faces in it", stairs, {{0, 0, 2}, up}, true, 8, 6, 1, 1},
      {"between lumps with edges in it", ridges, {{0, 0, 1}, up}, true, 2, 0, 0, 0},
  };
  for (const auto& example : cases) {
    for (const Affine& placement : kPlacements) {
      SCOPED_TRACE(example.name);
      const Polyhedron body = transformed(example.body, placement);
      const Plane plane{placement.mapPoint(example.plane.root), placement.mapVector(example.plane.normal)};
      EXPECT_EQ(cutsThrough(body, plane), example.cutsThrough);
      expectSound(cut(body, plane));
      EXPECT_NEAR(volume(cut(body, plane)), example.volumeBehind, 1e-7);

      const Polyhedron sheet = slice(body, plane);
      EXPECT_NEAR(area(sheet), example.sliceArea, 1e-7);
      EXPECT_EQ(sheet.faceCount(), example.faces);
      EXPECT_EQ(sheet.loopCount(), example.loops);
      EXPECT_EQ(sheet.cornerCount(), 4 * example.loops);
      for (const Index face : sheet.faces())
        EXPECT_GT(dot(loopAreaVector(sheet, sheet.faceStarts[face]), plane.normal), 0);
    }
  }
}

TEST(Section, KeepsAFaceApartThatWouldPassOnePlaceTwiceIfJoined) {
  // A thin tetrahedron stands on the top of the cube, over a hole in it. Its tip lies 1.2e-6 over the corner of the
  // hole, and both lie within the tolerance of the top's plane, as does the tetrahedron's own top. Joined with the
  // cube's top across the rim, that face would pass the tip and the corner at one place of its plane, so that no
  // outline of it could be drawn, and its triangles left a gap.
  constexpr double kHalfStep = 6e-7;
  Polyhedron bumped = extract(kCube, std::vector<Index>{0, 2, 3, 4, 5});
  const Vec3 foot{0.5, 0.5, 2 - kHalfStep}, tip{0.5, 0.5, 2 + kHalfStep}, back{0.5, 1, 2}, side{1, 0.5, 2};
  append(bumped, faceOf({square({0, 0, 2}, 2), {foot, back, side}}));
  for (const std::vector<Vec3>& face :
       {std::vector<Vec3>{tip, side, back}, std::vector<Vec3>{foot, tip, back}, std::vector<Vec3>{side, tip, foot}}) {
    append(bumped, faceOf({face}));
  }
  // Each triangle's sides, as pairs of points: on a closed surface every one is run once each way.
  const auto meshCloses = [](const Polyhedron& solid) {
    std::map<std::pair<Index, Index>, int> runs;
    for (const Index face : solid.faces()) {
      for (const planar::Triangle& triangle : meshFace(solid, face, true)) {
        for (std::size_t k = 0; k < 3; ++k) {
          const Index from = solid.from(triangle.corners[k]), to = solid.from(triangle.corners[(k + 1) % 3]);
          runs[{std::min(from, to), std::max(from, to)}] += from < to ? 1 : -1;
        }
      }
    }
    return std::all_of(runs.begin(), runs.end(), [](const auto& run) { return run.second == 0; });
  };
  // Above it all, across the middle from either side.
  const Plane planes[] = {{{0, 0, 3}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, -1}}};
  for (const Affine& placement : kPlacements) {
    for (const Plane& plane : planes) {
      SCOPED_TRACE(plane.root.z * plane.normal.z);
      const Polyhedron part =
          cut(transformed(bumped, placement), {placement.mapPoint(plane.root), placement.mapVector(plane.normal)});
      expectSound(part);
      EXPECT_TRUE(meshCloses(part));
    }
  }
}

TEST(Section, LaysTheSliceInThePlane) {
  // The bottom lies within the working tolerance of the plane, but further than the tolerance from it: the slice is
  // the bottom, moved into the plane, and not a sheet that a later step finds askew.
  for (const Affine& placement : kPlacements) {
    const Plane plane{placement.mapPoint({0, 0, 1.03e-6}), placement.mapVector({0, 0, 1})};
    const Polyhedron sheet = slice(transformed(kCube, placement), plane);
    EXPECT_NEAR(area(sheet), 4, 1e-7);
    for (const Vec3& point : sheet.points) EXPECT_LT(std::abs(plane.distanceTo(point)), 1e-9);
  }
}

TEST(Lumps, ACavityBelongsToTheSmallestShellAroundIt) {
  Polyhedron nest;
  for (const double inset : {3, 0, 1, 2}) {
    const Polyhedron shell = block(Vec3{1, 1, 1} * inset, Vec3{1, 1, 1} * (8 - 2 * inset));
    append(nest, inset == 1 || inset == 3 ? reversed(shell) : shell);
  }
  std::vector<std::vector<Index>> firstFaces;
  for (const Lump& lump : findLumps(weld(nest))) {
    firstFaces.emplace_back();
    for (const Shell& shell : lump) firstFaces.back().push_back(shell.front());
  }
  EXPECT_THAT(firstFaces, ElementsAre(ElementsAre(6, 12), ElementsAre(18, 0)));
}

}  // namespace
}  // namespace solid
