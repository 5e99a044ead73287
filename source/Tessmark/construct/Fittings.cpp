/*
 * Builds two closed fittings, a bent pipe and a transition from a rectangle to a circle. Both
 * check their arguments before creating a body, place the cross-sections as shared vertices, lay
 * caps and side facets on them, and end in `finish`. Neighbouring facets run along their common
 * side in opposite directions, so the corner order of one cannot change without the others.
 */
#include <array>
#include <limits>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

constexpr std::uint32_t kApprox = EdgeFlag::kApprox;
constexpr int kMostElbowFacetsPerTurn = 128;
constexpr int kRectangleSides = 4;

/// The bend's share of the pieces of a full turn. Rounding in the angle must not add a piece.
int elbowPieceCount(double angle, int countAlong) {
  if (countAlong == 0) return 2;
  const double share = angle / kTwoPi * std::min(countAlong, kMostElbowFacetsPerTurn);
  // A quarter bend with `countAlong` 10 has a share of 2.5 and gets 3 pieces. At least one is
  // needed, as the rings divide by this number.
  return std::max(1, static_cast<int>(std::ceil(share - gEpsAbs)));
}

std::vector<VertexRing> createElbowRings(Body& body, const KxGeCircArc3d& bend, double startRadius, double endRadius,
                                         int pieces, int countAround) {
  std::vector<VertexRing> rings;
  for (int j = 0; j <= pieces; ++j) {
    const double fraction = static_cast<double>(j) / pieces;
    const KxGeVector3d outward = KxGeVector3d(bend.refVec()).rotateBy(bend.endAng() * fraction, bend.normal());
    // The section's normal points against the direction of travel, so a ring as listed faces out
    // of the elbow's start. Radii change evenly: 2 to 1 in two pieces gives 2, 1.5 and 1.
    const KxGeCircArc3d section(bend.center() + outward * bend.radius(), outward.crossProduct(bend.normal()), outward,
                                startRadius + (endRadius - startRadius) * fraction);
    rings.emplace_back(body, section, countAround);
  }
  return rings;
}

/// A quadrilateral between rings of different radii is not flat, so it takes two triangles.
void addElbowPiece(Body& body, const VertexRing& from, const VertexRing& to, int count, bool tapers) {
  for (int i = 0, j = 1; i < count; i = j++) {
    const FacetCorner a{from[j], kApprox}, b{from[i], kApprox}, c{to[i], kApprox}, d{to[j], kApprox};
    if (tapers) {
      // Where one ring is a point, two corners coincide and `addFacet` drops one of these
      // triangles, leaving a single one at the apex.
      addFacet(body, {a, b, c});
      addFacet(body, {c, d, a});
    } else {
      addFacet(body, {a, b, c, d});
    }
  }
}

/// Counter-clockwise about the normal, such that the first side faces the start of a circle about that normal.
std::array<KxGePoint3d, kRectangleSides> rectangleCorners(const Point3d& corner, const Vector2d& size,
                                                          const KxGeVector3d& normal) {
  const KxGeMatrix3d toWorld = KxGeMatrix3d::planeToWorld(normal);
  const auto at = [&](double x, double y) { return toWorld * KxGePoint3d(corner.x + x, corner.y + y, corner.z); };
  // Sizes may be negative: -3 by 2 spans x from -3 to 0 and y from 0 to 2, which keeps the winding
  // independent of the signs.
  const double left = std::min(size.x, 0.0), right = std::max(size.x, 0.0);
  const double front = std::min(size.y, 0.0), back = std::max(size.y, 0.0);
  return {at(right, front), at(right, back), at(left, back), at(left, front)};
}

}  // namespace

Body Body::reducingElbow(const Point3d& center, const Point3d& start, const Point3d& end, double startRadius,
                         double endRadius, int countAlong, int countAround) {
  require(areInRange(center, start, end, startRadius, endRadius), eBadInput);
  const KxGeVector3d toStart = start - center, toEnd = end - center;
  const double bendRadius = toStart.length();
  const double reach = kxReach(center, KxGeContext::gTol);
  require(!toStart.isZeroLength(), eRadiusMustNotBeZero);
  require(isEqualWithTol(bendRadius, toEnd.length(), gEpsNor) || isZeroWithTol(bendRadius - toEnd.length(), reach),
          eBadInput);
  require(isLessWithTol(std::max(startRadius, endRadius), bendRadius, gEpsNor),
          eMajorRadiusMustBeGreaterThanMinorRadius);
  checkEndRadii(startRadius, endRadius);
  const KxGeVector3d normal = toStart.crossProduct(toEnd);
  // Divided by the bend radius, this length is the distance of the end from the line through
  // centre and start. Near zero, as in a half turn, the points fix no plane to bend in.
  require(normal.length() > gEpsAbs * bendRadius, ePointsAreColinearOrCoincident);
  require(countAlong >= 0, eApproximationMustBeAtLeastFour);
  checkRingCount(countAround);

  Body body;
  const KxGeCircArc3d bend(center, normal, toStart, bendRadius, 0, toStart.angleTo(toEnd));
  const int count = std::min(countAround, kMostElbowFacetsPerTurn);
  const std::vector<VertexRing> rings =
      createElbowRings(body, bend, startRadius, endRadius, elbowPieceCount(bend.endAng(), countAlong), count);
  const bool tapers = !isEqualWithTol(startRadius, endRadius, gEpsNor);

  if (!rings.front().isPoint()) addPolygon(body, rings.front().vertices(), Winding::kAsListed);
  for (std::size_t j = 1; j < rings.size(); ++j) addElbowPiece(body, rings[j - 1], rings[j], count, tapers);
  if (!rings.back().isPoint()) {
    fillLoopFromFirst(createFace(&body)->data().outerLoop(), rings.back().vertices(), Winding::kReversed);
  }
  return finish(body, BodyKind::kReducingElbow);
}

Body Body::rectangleToCircleReducer(const Point3d& corner, const Vector2d& size, const Circle3d& circle, int approx) {
  // The upper limit keeps the rounding up to a multiple of four from overflowing.
  require(areInRange(corner, size, circle) && approx <= std::numeric_limits<int>::max() - kRectangleSides, eBadInput);
  require(approx > 0, eApproximationMustBeAtLeastFour);
  require(circle.isValid() && !VertexRing::isPoint(circle.radius), eCircleIsNotValid);
  require(std::min(std::abs(size.x), std::abs(size.y)) > gEpsAbs, eBoxSizesMustNotBeZero);
  const KxGeCircArc3d rim(circle.centre, circle.normal, std::abs(circle.radius));
  const auto cornerPoints = rectangleCorners(corner, size, rim.normal());
  const double height = (rim.center() - cornerPoints.front()).dotProduct(rim.normal());
  require(std::abs(height) > gEpsAbs, eHeightTooSmall);

  Body body;
  // Each side of the rectangle gets equally many ring steps: an `approx` of 10 gives 3 per side
  // and a ring of 12.
  const int quarter = (approx + kRectangleSides - 1) / kRectangleSides;
  const std::vector<Vertex*> rectangle = createVertices(body, cornerPoints);
  const VertexRing ring(body, rim, kRectangleSides * quarter);
  fillLoopFromFirst(createFace(&body)->data().outerLoop(), rectangle, Winding::kReversed);
  addPolygon(body, ring.vertices(), Winding::kAsListed);
  for (int side = 0; side < kRectangleSides; ++side) {
    Vertex* const hub = rectangle[(side + 1) % kRectangleSides];
    const int first = quarter * side;
    // With 3 steps per side, side 0 takes corners 0 and 1 with ring point 0, then a fan from
    // corner 1 over ring points 3 down to 0. Side 1 starts at ring point 3, so no gap remains.
    addFacet(body, {{rectangle[side]}, {hub}, {ring[first]}});
    for (int i = quarter; i > 0; --i) {
      // Only the spokes inside the fan are approximate; its two outer ones border flat triangles.
      addFacet(body, {{hub, i < quarter ? kApprox : 0}, {ring[first + i]}, {ring[first + i - 1], i > 1 ? kApprox : 0}});
    }
  }
  // The facets are laid for a circle on the positive side of the rectangle, so for one on the
  // other side they all have to be turned.
  if (height < 0) {
    for (Face& face : faces(body)) face.negate();
  }
  return finish(body, BodyKind::kRectangleToCircleReducer);
}

}  // namespace Tolvar
