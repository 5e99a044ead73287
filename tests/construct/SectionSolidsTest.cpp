/*
 * Checks the bodies made by sweeping a profile along a path and by skinning a row of sections. The
 * helpers build flat sections, the factory under test joins them, and the result is compared with
 * a volume worked out by hand. That comparison is relative and signed, so a body whose faces point
 * inwards has a negative volume and fails. Sweeps are expected to be closed, while skins may have
 * unpaired edges. Input that cannot be built must give an empty body or a given error code.
 */
#include "construct/Solids.h"
#include "support/Placements.h"
#include "support/Polygons.h"

namespace Tolvar {
namespace {

using namespace support;

Corners moved(const Corners& corners, const Vector3d& offset) { return placed(Transf3d::translation(offset), corners); }

/// The other way round, from the same first corner.
Corners turnedOver(Corners corners) {
  // The first corner stays in place, so corners[0] is the same point in both orders. The straight
  // sweep relies on this when it looks for a vertex at corners[0] + offset.
  std::reverse(corners.begin() + 1, corners.end());
  return corners;
}

/// A square of side 4 with a hole of side 2.
Body frameSection(double z) {
  // The hole is wound against the outline, which makes the area 16 - 4 = 12. That is the factor 12
  // in the volumes expected of swept tubes.
  PolygonBody builder;
  builder.add({centredSquare(4, z), turnedOver(centredSquare(2, z))});
  return builder.finish();
}

// The pairing is relaxed for skins, but the volume, the loops and the edge lengths are still
// checked in full.
testing::AssertionResult isSkinOf(const Body& body, double volume) {
  return isSolid(body, volume, Boundary::kMayBeOpen);
}

double areaOf(const Body& body) {
  double area = 0;
  for (const Face& face : faces(body)) area += face.area();
  return area;
}

TEST(StraightSweep, FacesOutwardsWhicheverWayTheProfileAndThePathRun) {
  for (const Corners& corners : {lShape(), turnedOver(lShape())}) {
    // Each offset has length 5, the same as the path. The volume depends on the height alone: (3,
    // 0, 4) gives a leaning prism of 5 * 4 = 20, and a negative z must not turn the body inside
    // out.
    for (const Vector3d& offset : {Vector3d(0, 0, 5), Vector3d(0, 0, -5), Vector3d(3, 0, 4), Vector3d(0, 4, -3)}) {
      // Only the length of the path counts.
      const Body body = sweep(section(corners), section(moved(corners, offset)), {{9, 9, 9}, {9, 9, 14}});
      EXPECT_TRUE(isSolid(body, 5 * std::abs(offset.z)));
      EXPECT_TRUE(hasVertexAt(body, corners[0] + offset));
      // Half-edges are counted, so 24 matches two rims of six edges with two half-edges each.
      EXPECT_EQ(countFlagged(body, EdgeFlag::kApprox), 24);
    }
  }
}

TEST(StraightSweep, BetweenRegularPolygonsIsACylinder) {
  const Body body = sweep(section(centredSquare(2)), section(centredSquare(2, 3)), {{0, 0, 0}, {0, 0, 3}});
  EXPECT_EQ(body.data().kind, BodyKind::kCylinder);
  // Seen from above these corners run clockwise, so the first face is the bottom cap and looks
  // down, out of the body. The comparison starts at the loop's first edge, so the starting corner
  // counts too.
  EXPECT_TRUE(runsThrough(body.faceList()->loopFirstEdge(0), {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}));
}

// Every variant must come out as the plain prism of 4 * 3 = 12. The first has the fitting end
// profile of the cylinder test, yet the scale of 2 is enough to make the result a general body.
TEST(PathSweep, IgnoresScaleAndAnEndProfileThatDoesNotFit) {
  const Body square = section(centredSquare(2));
  const Corners path{{0, 0, 0}, {0, 0, 3}};
  for (const Body& body :
       {sweep(square, section(centredSquare(2, 3)), path, false, nullptr, 2),
        sweep(square, section(centredSquare(4, 3)), path), sweep(square, section(lShape(3)), path)}) {
    EXPECT_TRUE(isSolid(body, 12));
    EXPECT_EQ(body.data().kind, BodyKind::kGeneral);
  }
}

TEST(PathSweep, HasTheVolumeOfItsProfileTimesItsLength) {
  for (const Placement& placement : placements()) {
    SCOPED_TRACE(placement.name);
    const Transf3d& frame = placement.transform;
    const Body tube = frameSection(0).transform(frame);
    // The repeated point adds no length. The legs measure 10, 0, 10 and 10, and because the tube
    // is centred on the path, the mitred joints keep the volume at area times length.
    const Corners zigzag = placed(frame, {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {6, 0, 18}, {6, 10, 18}});
    EXPECT_TRUE(isSolid(sweep(tube, Body(), zigzag), 12 * 30));

    // The closing leg back to the start counts as well: 10 + 20 + 20 + 20 + 10 = 80. The path
    // starts halfway along a side, so the two ends meet on a straight stretch.
    const Corners ring = placed(frame, {{0, 0, 0}, {0, 0, 10}, {20, 0, 10}, {20, 0, -10}, {0, 0, -10}});
    EXPECT_TRUE(isSolid(sweep(tube, Body(), ring, true), 12 * 80));

    // The circle about (10, 0, 5) leaves (0, 0, 5) in the direction of the first leg and reaches
    // (10, 0, 15) after a quarter turn, which is 5 * kPi long. The volume is that of an exact arc,
    // hence the tolerance of one percent.
    const Circle3d circle(frame * Line3d(Point3d(10, 0, 5), Vector3d(0, 1, 0)), 10);
    PolygonVertexData bend(PolygonVertexData::kArcOnCircle, circle, 0);
    PolygonVertexData* const arcs[] = {nullptr, &bend, nullptr};
    const Body bent = sweep(tube, Body(), placed(frame, {{0, 0, 0}, {0, 0, 5}, {10, 0, 15}}), false, arcs);
    EXPECT_TRUE(isSolid(bent, 12 * (5 + 5 * kPi), Boundary::kClosed, 0.01));
  }
}

// Comparing with the shared empty body is stricter than isNull(), because the result must use the
// very same data object.
TEST(PathSweep, GivesTheSharedEmptyBodyWhenItFails) {
  const Body square = section(centredSquare(2));
  EXPECT_TRUE(isSharedEmptyBody(sweep(square, square, {})));
  EXPECT_TRUE(isSharedEmptyBody(sweep(square, square, {{0, 0, 0}, {0, 0, 0}})));
  EXPECT_TRUE(isSharedEmptyBody(sweep(Body(), square, {{0, 0, 0}, {0, 0, 1}})));
  // The path lies in the plane of the profile, so nothing would be enclosed.
  EXPECT_TRUE(isSharedEmptyBody(sweep(square, section(moved(centredSquare(2), {5, 0, 0})), {{0, 0, 0}, {5, 0, 0}})));
  // The last leg crosses the first one at (0, 0, 10).
  const Corners throughItself{{0, 0, 0}, {0, 0, 20}, {10, 0, 20}, {10, 0, 10}, {-10, 0, 10}};
  EXPECT_TRUE(isSharedEmptyBody(sweep(square, Body(), throughItself)));
}

TEST(Skin, FacesOutwardsAndTilesConcaveCapsWhicheverWayItsSectionsFace) {
  for (const Placement& placement : placements()) {
    // Bit i of the counter turns section i over, so the eight values cover every mix of
    // directions. For example, 5 turns sections 0 and 2.
    for (int turned = 0; turned < 8; ++turned) {
      SCOPED_TRACE(testing::Message() << placement.name << ", turned " << turned);
      std::vector<Body> sections;
      for (int i = 0; i < 3; ++i) {
        Corners corners = placed(placement.transform, lShape(i));
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());  // to a corner that cannot see all others
        sections.push_back(section((turned >> i) & 1 ? turnedOver(corners) : corners));
      }
      const Body body = skin(sections);
      EXPECT_TRUE(isSkinOf(body, 10));
      EXPECT_NEAR(areaOf(body), 2 * 5 + 2 * 12, 1e-7);
      // Two layers with 12 corners each and two caps with 6 each make 36, the count when neither
      // layers nor caps share vertices.
      EXPECT_EQ(body.vertexCount(), 2 * 12 + 2 * 6);
    }
  }
}

TEST(Skin, JoinsSectionsOfDifferentCornerCounts) {
  const Corners triangle{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
  // The same triangle, with spare corners where the fans of the two orders lie.
  const Corners subdivided{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 2, 0}, {0, 1, 0}};
  for (const Body& body : {skin({section(triangle), section(moved(subdivided, {0, 0, 2}))}),
                           skin({section(subdivided), section(moved(triangle, {0, 0, 2}))})}) {
    EXPECT_TRUE(isSkinOf(body, 9));
    // The sides take one triangle per corner of either section, 3 + 5 = 8. The triangle is capped
    // by one face and the five-cornered outline by a fan of 5 - 2 = 3.
    EXPECT_EQ(body.faceCount(), 8 + 1 + 3);
  }
  // A section with one corner is an apex. The pyramid over the square has the volume 4 * 3 / 3 =
  // 4, whichever end the tip is at.
  const Body tip = section({{0, 0, 3}});
  EXPECT_TRUE(isSkinOf(skin({section(centredSquare(2)), tip}, false, false), 4));
  EXPECT_TRUE(isSkinOf(skin({tip, section(centredSquare(2))}, false, false), 4));
}

TEST(Skin, JoinsHolesToHoles) {
  EXPECT_TRUE(isSkinOf(skin({frameSection(0), frameSection(3)}), 36));
  // A section with a hole cannot be joined to one without, and that gives an empty body.
  EXPECT_TRUE(skin({frameSection(0), section(centredSquare(4, 3))}).isNull());
}

TEST(Skin, ClosesIfTheLastSectionFacesThePlaneOfTheFirst) {
  std::vector<Body> sections;
  for (int i = 0; i < 6; ++i) sections.push_back(section(rectangle(4, 0, 6, 1)).rotate(Line3d::kYAxis, -kPi * i / 3));
  // The solid is the ring between hexagons of radius 4 and 6 with height 1, so its volume is 3 *
  // sin(60°) * (36 - 16), about 51.96, and not that of a round ring.
  EXPECT_TRUE(isSkinOf(skin(sections, true), facetedAngle(kTwoPi, 6) * 5 * 2));
  // Turning only the last section over is enough to prevent closing, although its corners stay
  // where they are.
  sections.back().negate();
  EXPECT_REFUSED(skin(sections, true), eBodyCannotBeClosed);
  EXPECT_REFUSED(skin({section(lShape()), section(lShape(1)), section(lShape(2))}, true), eBodyCannotBeClosed);
}

TEST(Skin, IsABooleanOperand) {
  for (const Placement& placement : placements()) {
    SCOPED_TRACE(placement.name);
    const Transf3d& frame = placement.transform;
    const Body column = skin({section(placed(frame, lShape())), section(placed(frame, lShape(4)))});
    const Body slab = Body::box({-1, -1, 1}, {5, 5, 3}).transform(frame);
    // The second argument of the box is its size, so the slab spans z from 1 to 4 and shares 5 * 3
    // = 15 with the column. Their tops are coplanar. What is left of the column must even be fully
    // paired.
    EXPECT_NEAR((Body(slab) - column).volume(), 75 - 15, 1e-6);
    EXPECT_TRUE(isSolid(Body(column) - slab, 5));
  }
}

TEST(Skin, RefusesMissingSectionsOrLeavesTheBodyEmpty) {
  Body square = section(centredSquare(2)), empty, twoFaces = section(centredSquare(2, 3));
  // The additional face makes this section ambiguous. The checked call refuses it, while the
  // unchecked one still yields the prism between the squares, 4 * 3 = 12.
  new Face(lShape(9).data(), 6, Face::kAsGiven, false, &twoFaces, nullptr);
  for (Body* second : {static_cast<Body*>(nullptr), &empty, &twoFaces}) {
    Body* const sections[] = {&square, second};
    EXPECT_REFUSED(Body::skin(sections, 2, false, false, nullptr, false, true), eBadInput);
    const Body unchecked = Body::skin(sections, 2, false, false, nullptr, false, false);
    EXPECT_NEAR(unchecked.volume(), second == &twoFaces ? 12 : 0, 1e-9);
    EXPECT_EQ(unchecked.isNull(), second != &twoFaces);
  }
  // Too few sections, or no array at all, give an empty body without an error, even when checking
  // is on.
  for (const bool closed : {false, true}) {
    EXPECT_TRUE(Body::skin(nullptr, 2, closed, false, nullptr, false, true).isNull());
    EXPECT_TRUE(skin({}, closed).isNull());
    EXPECT_TRUE(skin({square}, closed).isNull());
  }
}

}  // namespace
}  // namespace Tolvar
