/*
 * Checks the soundness checker, the face mesher, affine transforms, the point locator and the
 * hidden-line finder against small shapes whose right answers can be worked out by hand. The
 * shapes come from the helpers below and the shared fixtures, and many are also moved by
 * `kPlacements`, so that a result which depends on the axes or on small coordinates shows up. The
 * tests share no state that changes, and can run in any order.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "kernel/ShapeFixtures.h"
#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/HiddenLines.h"
#include "platform/kernel/solid/Mesh.h"
#include "platform/kernel/solid/PointLocator.h"
#include "platform/kernel/solid/Weld.h"

namespace solid {
namespace {

using namespace fixtures;

// Has eight points, numbered 0 to 7, six faces of area 4 and twelve edges of length 2; the totals
// expected below rest on these numbers.
Polyhedron cube() { return weld(block({}, {2, 2, 2})); }

// Takes the shape by value, so what `edit` does stays in the returned copy.
Polyhedron edited(Polyhedron polyhedron, const std::function<void(Polyhedron&)>& edit) {
  edit(polyhedron);
  return polyhedron;
}

/// Two holes, each bridged to the first corner; the second bridge runs through the first hole.
Polyhedron bridgedFace() {
  // The area is 81 - 4.5 - 0.5 = 76. Of the 14 sides, 4 belong to the outline, 3 to each hole and
  // 4 to the bridges, which are walked out and back. The second bridge follows y = x and lies in
  // the first hole from (2, 2) to (4, 4).
  return faceOf({{{0, 0, 0},
                  {9, 0, 0},
                  {9, 9, 0},
                  {0, 9, 0},  //
                  {0, 0, 0},
                  {2, 1, 0},
                  {2, 4, 0},
                  {5, 4, 0},
                  {2, 1, 0},  //
                  {0, 0, 0},
                  {7, 7, 0},
                  {7, 8, 0},
                  {8, 8, 0},
                  {7, 7, 0}}});
}

/// Its equator lies in the plane z = 2, inside the top of `cube`.
Polyhedron octahedron() {
  Polyhedron shape;
  shape.points = {{0.5, 1, 2}, {1, 0.5, 2}, {1.5, 1, 2}, {1, 1.5, 2}, {1, 1, 3}, {1, 1, 1}};
  // The upper triangle runs from i to i + 1 and the lower one from i + 1 to i, so both face
  // outwards and their shared side is run once each way. The remainder joins point 3 back to point
  // 0.
  for (Index i = 0; i < 4; ++i) {
    shape.addFace({i, (i + 1) % 4, 4});
    shape.addFace({(i + 1) % 4, i, 5});
  }
  return weld(shape);
}

TEST(Check, TellsSoundFromFlawedGeometryInAnyPlacement) {
  const std::vector<Vec3> outline = square({}, 4), hole = {{1, 1, 0}, {1, 2, 0}, {2, 1, 0}};
  // Sound shapes may touch, or stray by about a tolerance: a block sunk 1e-6 into the cube passes,
  // one sunk 1e-4 pierces it. A loop inside the outline must run against it, so the
  // counter-clockwise `square({1, 1, 0}, 1)` is a flaw. The octahedron is the hard case: its faces
  // meet the cube's top just along their own sides, and none of them crosses it alone.
  const struct {
    Polyhedron shape;
    const char* problem;
  } cases[] = {
      {{}, nullptr},
      {reversed(cube()), nullptr},
      {bridgedFace(), nullptr},
      {faceOf({outline, {{2, -1e-7, 0}, {1, 1, 0}, {3, 1, 0}}}), nullptr},
      {together(cube(), block({2, 1, 0}, {2, 2, 2})), nullptr},
      {together(cube(), block({2 - 1e-6, 1, 1}, {2, 2, 2})), nullptr},
      {together(cube(), weld(makeBlock({0.5, 1, 2}, {1, 0, 0}, {0, 1, 1}, {0, -1, 1}))), nullptr},
      {edited(cube(), [](Polyhedron& p) { p.points[0].z += 1e-3; }), "is warped"},
      {edited(cube(), [](Polyhedron& p) { p.planes[2] = p.planes[2].reversed(); }), "against its normal"},
      {faceOf({{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}}), "edges that cross"},
      {faceOf({{{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {3, -1, 0}, {1, 1, 0}, {0, 2, 0}}}), "loop that lies"},
      {faceOf({outline, {{3, 1, 0}, {3, 2, 0}, {5, 1, 0}}}), "edges that cross"},
      {faceOf({outline, square({1, 1, 0}, 1)}), "loop that lies"},
      {faceOf({square({5, 0, 0}, 4), hole}), "loop that lies"},
      {together(cube(), block({1, 1, 1}, {2, 2, 2})), "pierces"},
      {together(cube(), block({2 - 1e-4, 0.5, 0.5}, {1, 1, 1})), "pierces"},
      {together(cube(), octahedron()), "pierces"},
      {together(cube(), block({1, 0, 0}, {2, 2, 2})), "overlaps"},
      {together(cube(), cube()), "overlaps"},
  };
  for (const auto& each : cases) {
    for (const Affine& placement : kPlacements) {
      SCOPED_TRACE(&each - cases);
      const Polyhedron shape = transformed(each.shape, placement);
      // The links have to pass for the flawed shapes too, so the problem found next can only come
      // from the geometry.
      EXPECT_THAT(findProblems(shape, CheckDepth::kLinks), testing::IsEmpty());
      // With 1 as the last argument a single message is expected, even from two coinciding cubes,
      // where six pairs of faces overlap.
      const std::vector<std::string> problems = findProblems(shape, CheckDepth::kGeometry, 1);
      if (each.problem) {
        EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr(each.problem)));
      } else {
        EXPECT_THAT(problems, testing::IsEmpty());
      }
    }
  }
}

TEST(Check, TrustsFacesThatStayClearOfTheScrutinizedBoxes) {
  // The block's face x = 1 runs through the top of the cube.
  const Polyhedron pierced = together(cube(), block({1, 1, 1}, {2, 2, 2}));
  const auto scrutinyOf = [](const Box& box) {
    Scrutiny scrutiny;
    scrutiny.near = spatial::BoxTree(std::vector<Box>{box});
    return scrutiny;
  };
  // The box surrounds (1, 1.5, 2), where the block's face cuts the cube's top.
  EXPECT_THROW(requireSound(pierced, "it", scrutinyOf({{0.9, 1.4, 1.9}, {1.1, 1.6, 2.1}})), Failure);
  EXPECT_NO_THROW(requireSound(pierced, "it", scrutinyOf({{-5, -5, -5}, {-4, -4, -4}})));
  // The box touches the cube's faces x = 0, y = 0 and z = 0, which the block, starting at (1, 1,
  // 1), does not reach.
  EXPECT_NO_THROW(requireSound(pierced, "it", scrutinyOf({{-1, -1, -1}, {0, 0, 0}})));  // only the cube's corner
  EXPECT_THROW(requireSound(pierced, "it"), Failure);
}

TEST(Check, FindsBrokenLinks) {
  // The cube's points end at 7 and its corners at 23, so 8 and 99 refer to nothing. Other edits
  // keep the indices in range but break the agreement between neighbouring faces.
  const std::function<void(Polyhedron&)> damages[] = {
      [](Polyhedron& p) { p.points[3].y = NAN; },
      [](Polyhedron& p) { p.planes.pop_back(); },
      [](Polyhedron& p) { p.loopStarts[2] = 99; },
      [](Polyhedron& p) { p.corners[5].point = 8; },
      [](Polyhedron& p) { p.corners[5].next = 0; },
      [](Polyhedron& p) { p.corners[5].partner = 99; },
      [](Polyhedron& p) { p.corners[5].partner = kNone; },
      [](Polyhedron& p) { std::swap(p.corners[0].point, p.corners[1].point); },
      [](Polyhedron& p) {
        // Starts afresh from a block that has not been through `weld`. The swap turns a, b, c, d
        // into c, b, a, d, which is the same square run backwards.
        p = block({}, {1, 1, 1});
        std::swap(p.corners[0].point, p.corners[2].point);
      },
  };
  for (const auto& damage : damages) {
    EXPECT_FALSE(findProblems(edited(cube(), damage), CheckDepth::kGeometry).empty()) << &damage - damages;
  }
}

TEST(Mesh, TilesEachFaceOutwardsAndFlagsItsEdges) {
  // Faces 0 to 5 are the cube's; the bridged face, turned over, becomes face 6.
  const Polyhedron shape = transformed(together(cube(), reversed(bridgedFace())), kPlacements[1]);
  std::size_t flagged = 0;
  for (const Index face : shape.faces()) {
    double covered = 0;
    for (const auto& [corners, onBoundary] : meshFace(shape, face)) {
      const Vec3 &a = shape.start(corners[0]), &b = shape.start(corners[1]), &c = shape.start(corners[2]);
      // Without the clamp, a triangle turned against the normal could cancel a surplus elsewhere
      // and leave the sum looking right.
      covered += std::max(0.0, dot(cross(b - a, c - a), shape.planes[face].normal) / 2);
      for (std::size_t k = 0; k < 3; ++k) {
        flagged += onBoundary[k] && shape.end(corners[k]) == shape.start(corners[(k + 1) % 3]) ? 1 : 0;
      }
    }
    EXPECT_NEAR(covered, face < 6 ? 4 : 76, 1e-7);
  }
  // The cube gives 6 * 4 sides, the outline and the two holes 4 + 3 + 3. The four bridge sides
  // must stay unflagged.
  EXPECT_EQ(flagged, 24U + 10U);
}

/// The triangles' sides from point to point are those of the outline once each, and inner ones as often back as forth,
/// and none joins a point to itself, exactly when `keepsEveryCorner`; and then the sides flagged as the outline's are.
void expectTiledSideToSide(const Polyhedron& face, bool keepsEveryCorner) {
  using Place = std::array<double, 3>;
  // Exact coordinates serve as the key, so corners that repeat a point are one place, while points
  // 1e-6 apart in z stay two.
  const auto placeOf = [&](Index corner) {
    const Vec3& point = face.start(corner);
    return Place{point.x, point.y, point.z};
  };
  // Net runs from one place to another: an inner side, run once each way by its two triangles,
  // comes to 0, and an outline side to 1 forwards and -1 backwards.
  std::map<std::pair<Place, Place>, int> sides;
  int unmatched = 0;
  for (const auto& [corners, onBoundary] : meshFace(face, 0, keepsEveryCorner)) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Place from = placeOf(corners[k]), to = placeOf(corners[(k + 1) % 3]);
      EXPECT_TRUE(!keepsEveryCorner || !onBoundary[k] || placeOf(face.corners[corners[k]].next) == to);
      // A side from a place to itself adds and takes 1 under the same key and would leave no trace
      // in the map.
      unmatched += from == to ? 1 : 0;
      ++sides[{from, to}];
      --sides[{to, from}];
    }
  }
  for (const Index corner : indicesOf(face.corners)) {
    const Place from = placeOf(corner), to = placeOf(face.corners[corner].next);
    unmatched += sides[{from, to}] == 1 ? 0 : 1;
    // Clearing both directions leaves just the inner sides for the last loop, where a count other
    // than 0 means a missing counterpart.
    sides[{from, to}] = sides[{to, from}] = 0;
  }
  for (const auto& [side, count] : sides) unmatched += count == 0 ? 0 : 1;
  // Without the option a mismatch is required, which shows that the sample does provoke the
  // trouble.
  EXPECT_EQ(unmatched == 0, keepsEveryCorner);
}

TEST(Mesh, KeepsCornersThatAWarpStacksInTheProjectionWhenAsked) {
  // Warped by a tolerance, a loop may climb straight up: two corners are then one point in the plane z = 0. Where they
  // follow each other, the triangulation takes them for one; where a spike stands between them, its sides cancel; and
  // where the loop touches itself there, each part may take the other's corner.
  const Polyhedron blades = faceOf(
      {{{2, 2, 0}, {4, 2, 0}, {4, 3, 0}, {2, 2, 1e-6}, {1, 4, 0}, {0, 3, 0}, {2, 2, 2e-6}, {1, 0, 0}, {2, 0, 0}}});
  // The spike on the seam is the spike's loop started one corner later, so that the stacked pair
  // lies across the end of the list.
  const std::pair<const char*, Polyhedron> faces[] = {
      {"a step", faceOf({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 4, 0}, {2, 4, 1e-6}, {0, 4, 0}}})},
      {"a spike", faceOf({{{0, 0, 0}, {1, 1, 0}, {0, 0, 1e-6}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}})},
      {"a spike on the seam", faceOf({{{1, 1, 0}, {0, 0, 1e-6}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}}})},
      {"a step out from one point and back",
       faceOf({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}, {1, 2, 0}, {1, 2, 1e-6}, {0, 2, 0}}})},
      {"a spike from one point out and back, over a step",
       faceOf(
           {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}, {1, 2, 0}, {3, 2, 0}, {1, 2, 1e-6}, {0, 2, 0}}})},
      {"two squares that touch at a corner",
       faceOf({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}, {2, 2, 1e-6}, {0, 2, 0}}})},
      {"three blades that touch at their tips", blades},
  };
  for (const auto& [name, face] : faces) {
    for (const bool keepsEveryCorner : {false, true}) {
      SCOPED_TRACE(testing::Message() << name << (keepsEveryCorner ? ", every corner kept" : ""));
      expectTiledSideToSide(face, keepsEveryCorner);
    }
  }
}

TEST(Transform, KeepsNormalsOutwardsUnderShearAndMirror) {
  // The axes have the determinant -2: the image is mirrored, and its volume is 8 * 2 = 16. A
  // positive result needs loops that still run the right way round.
  const Polyhedron image = transformed(cube(), {{-2, 0, 0}, {1, 1, 0}, {0, 3, 1}, {5, 6, 7}});
  EXPECT_NEAR(volume(image), 16, 1e-12);
  EXPECT_FALSE(image.isClean);
  for (const Index face : image.faces()) {
    // Under shear a normal does not turn as an edge does, so the stored one is compared with one
    // fitted to the moved corners.
    EXPECT_NEAR(dot(image.planes[face].normal, fitPlane(image, face).normal), 1, 1e-12);
    EXPECT_TRUE(liesIn(image, face, image.planes[face], 1e-12));
  }
  EXPECT_TRUE(transformed(cube(), kPlacements[1]).isClean);
  // The first two axes are parallel and would flatten the solid.
  EXPECT_THROW(transformed(cube(), {{1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {}}), Failure);
}

TEST(PointLocator, NamesWhatThePointIsOn) {
  const Polyhedron shape = block({}, {2, 2, 2});
  const PointLocator locator(shape);
  // A point 5e-7 off still counts as on the corner; further down, 1.1e-6 from three faces is
  // already inside.
  const Location vertex = locator.locate({2, 2, 2 + 5e-7}), edge = locator.locate({1, 0, 2});
  ASSERT_EQ(vertex.place, Place::kAtVertex);
  EXPECT_EQ(shape.start(vertex.corner), (Vec3{2, 2, 2}));
  ASSERT_EQ(edge.place, Place::kOnEdge);
  EXPECT_EQ(shape.segment(edge.corner).middle(), (Vec3{1, 0, 2}));
  EXPECT_THAT(locator.locate({1, 1, 2 - 5e-7}), testing::FieldsAre(Place::kOnFace, 1, kNone));
  EXPECT_EQ(locator.locate({1.1e-6, 1.1e-6, 1.1e-6}).place, Place::kInside);
  EXPECT_EQ(locator.locate({1, 1, NAN}).place, Place::kOutside);
  EXPECT_EQ(locator.locateOnFace({1, 1, 2}, 0).place, Place::kOutside);

  const PointLocator complement(reversed(shape));
  EXPECT_EQ(complement.locate({1, 1, 1}).place, Place::kOutside);
  EXPECT_EQ(complement.locate({9, 1, 1}).place, Place::kInside);

  // Without face 0 the surface is open and encloses nothing, not even its middle.
  const Index allButBottom[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(PointLocator(extract(shape, allButBottom)).locate({1, 1, 1}).place, Place::kOutside);
  const PointLocator bridged(bridgedFace());
  // Both points lie on the line of the second bridge: (6, 6) beyond the first hole, where the
  // bridge must not be taken for an edge, and (3, 3) within that hole.
  EXPECT_EQ(bridged.locate({6, 6, 0}).place, Place::kOnFace);
  EXPECT_EQ(bridged.locate({3, 3, 0}).place, Place::kOutside);
}

TEST(PointLocator, AgreesWithTheLatticeOnSolidsThatPassTheCheck) {
  std::mt19937 random(1);
  for (int round = 0; round < 30; ++round) {
    const RandomBlocks blocks(random);
    const Affine& placement = kPlacements[round % 2];
    const Polyhedron shape = transformed(blocks.shape, placement);
    EXPECT_THAT(findProblems(shape, CheckDepth::kGeometry), testing::IsEmpty());
    const PointLocator locator(shape);
    for (int i = 0; i < 200; ++i) {
      // Coordinates run from 0 to 6.5 by halves: whole ones lie on lattice planes, where faces can
      // be, the others between them.
      const Vec3 point = Vec3{double(random() % 14), double(random() % 14), double(random() % 14)} / 2;
      int inside = 0;
      for (int k = 0; k < 8; ++k) {
        // The bits of k choose the signs, which puts one sample into each octant around the point
        // and none on a lattice plane, as `holds` requires. Eight inside mean the interior, none
        // the outside, and a mix the surface.
        inside += blocks.holds(point + Vec3{k & 1 ? 0.1 : -0.1, k & 2 ? 0.1 : -0.1, k & 4 ? 0.1 : -0.1}) ? 1 : 0;
      }
      const Place place = locator.locate(placement.mapPoint(point)).place;
      ASSERT_EQ(place == Place::kOutside, inside == 0);
      ASSERT_EQ(place == Place::kInside, inside == 8);
    }
  }
}

TEST(EdgeStretches, HaveTheLengthsWorkedOutByHand) {
  const Polyhedron plate = combine(block({}, {4, 4, 1}), block({1, 1, 0}, {2, 2, 1}), Operation::kSubtract);
  // `view` points towards the viewer, and edges along it add nothing: from above, the cube shows 8
  // and hides 8 of its 24. In the last case the triangle is seen edge-on; its slanted side of
  // length 5 is below the square for a quarter, 1.25, which leaves 16 + 3 + 3.75 visible.
  const struct {
    Polyhedron shape;
    Vec3 view;
    double visible;
    double hidden;
  } cases[] = {
      {cube(), {1, 1, 1}, 18, 6},
      {cube(), {0, 0, 1}, 8, 8},
      {cube(), {1, 1, 0}, 14, 10},
      {together(cube(), weld(block({1, 1, -5}, {2, 2, 2}))), {0, 0, 1}, 8 + 6, 8 + 10},
      {plate, {0, 0, -1}, 24, 24},
      {plate, {1, 0, 0}, 10, 10 + 12},
      {plate, {1, 1, 1}, 27 + 8 + 1 + 2, 9 + 3 + 6},
      {together(reversed(faceOf({square({}, 4)})), faceOf({{{1, 1, -1}, {1, 1, 3}, {1, 4, 3}}})),
       {0, 0, 1},
       22.75,
       1.25},
  };
  for (const auto& each : cases) {
    for (const Affine& placement : kPlacements) {
      double lengths[2] = {0, 0};
      // The view turns with the shape and the placements keep lengths, so the same sums hold in
      // both.
      for (const EdgeStretch& stretch :
           findEdgeStretches(transformed(each.shape, placement), placement.mapVector(each.view))) {
        lengths[stretch.isVisible ? 0 : 1] += length(stretch.end - stretch.start);
      }
      EXPECT_NEAR(lengths[0], each.visible, 1e-6) << &each - cases;
      EXPECT_NEAR(lengths[1], each.hidden, 1e-6) << &each - cases;
    }
  }
  EXPECT_THROW(findEdgeStretches(cube(), {}), Failure);
}

}  // namespace
}  // namespace solid
