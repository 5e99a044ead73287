/*
 * Builds cones and pipes, straight or conic, from rings of vertices joined by four-cornered
 * facets. The public functions sort their radii into an outer and an inner pair; pipes also have
 * to prove that the inner pair is the smaller. One shared builder then makes the wall, the bore if
 * there is one, and the two caps, all on the same vertices.
 */
#include <optional>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/core/geometry/HostViews.h"

namespace Tolvar {
namespace {

struct EndRadii {
  double base = 0;
  double top = 0;
};

/// The two rings of an outer wall or of a bore. All rings run counter-clockwise seen from below the base.
struct Wall {
  VertexRing base;
  VertexRing top;
};

// The axis direction is also the height, so its length matters. Every circle starts on the same
// perpendicular, which puts corner i of base, top and bore in line.
Wall createWall(Body& body, const Line3d& axis, EndRadii radii, int count) {
  const KxGeVector3d& height = axis.direction;
  const auto circle = [&](const KxGePoint3d& centre, double radius) {
    return KxGeCircArc3d(centre, -height, -height.perpVector(), radius);
  };
  return {{body, circle(axis.point, radii.base), count}, {body, circle(axis.point + axis.direction, radii.top), count}};
}

void addCap(Body& body, const VertexRing& rim, const VertexRing* bore, Winding winding) {
  // An end that has shrunk to a point, such as the tip of a cone, has no area to close.
  if (rim.isPoint()) return;
  FaceData& cap = addPolygon(body, rim.vertices(), winding)->data();
  // The hole runs against the rim. A bore that narrows to a point at this end leaves the cap
  // whole.
  if (bore && !bore->isPoint()) fillLoop(cap.insertLoop(nullptr), bore->vertices(), opposite(winding));
}

Body buildRingSolid(const Line3d& axis, EndRadii outer, EndRadii inner, int count, BodyKind kind) {
  require(axis.isValid(), eNullVector);
  checkRingCount(count);
  checkEndRadii(outer.base, outer.top);
  require(std::min(inner.base, inner.top) >= -gEpsAbs, eRadiusMustBeNonNegative);

  Body body;
  const Wall wall = createWall(body, axis, outer, count);
  std::optional<Wall> bore;
  // The larger radius decides: inner radii of 0 and 5 still make a bore, pointed at one end, while
  // 0 and 0 make none.
  if (!VertexRing::isPoint(std::max(inner.base, inner.top))) bore = createWall(body, axis, inner, count);

  constexpr std::uint32_t kApprox = EdgeFlag::kApprox;
  addCap(body, wall.base, bore ? &bore->base : nullptr, Winding::kAsListed);
  // Here j is always i + 1, so in the last pass it equals count, and the wall closes only if a
  // ring takes that index as its first corner.
  for (int i = 0, j = 1; i < count; i = j++) {
    addFacet(body, {{wall.base[i], kApprox}, {wall.top[i]}, {wall.top[j], kApprox}, {wall.base[j]}});
    // Listed the other way round than the wall, so that it faces the axis. In both facets the
    // flagged corners are those from which the listing goes on along the height, not along a ring.
    if (bore) addFacet(body, {{bore->base[i]}, {bore->base[j], kApprox}, {bore->top[j]}, {bore->top[i], kApprox}});
  }
  addCap(body, wall.top, bore ? &bore->top : nullptr, Winding::kReversed);
  return finish(body, kind);
}

Body buildPipe(const Line3d& axis, const Vector3d& baseNormal, EndRadii outer, EndRadii inner, int count,
               BodyKind kind) {
  require(areInRange(axis, outer.base, outer.top, inner.base, inner.top), eBadInput);
  checkBaseNormal(axis, baseNormal);
  // Tested at both ends, because the shared builder does not compare the two pairs with each
  // other.
  require(isLessWithTol(inner.base, outer.base, gEpsNor) && isLessWithTol(inner.top, outer.top, gEpsNor),
          eInnerRadiusMustBeSmallerThanOuterRadius);
  return buildRingSolid(axis, outer, inner, count, kind);
}

}  // namespace

Body Body::cone(const Line3d& axis, const Vector3d& baseNormal, double baseRadius, double topRadius, int count) {
  require(areInRange(axis, baseRadius, topRadius), eBadInput);
  checkBaseNormal(axis, baseNormal);
  // The empty inner pair stands for two zero radii, hence no bore.
  return buildRingSolid(axis, {baseRadius, topRadius}, {}, count, BodyKind::kCone);
}

Body Body::cone(const Line3d& axis, double baseRadius, double topRadius, int count) {
  return cone(axis, Vector3d::kNull, baseRadius, topRadius, count);
}

Body Body::pipe(const Line3d& axis, const Vector3d& baseNormal, double outerRadius, double innerRadius, int count) {
  return buildPipe(axis, baseNormal, {outerRadius, outerRadius}, {innerRadius, innerRadius}, count, BodyKind::kPipe);
}

Body Body::pipeConic(const Line3d& axis, const Vector3d& baseNormal, double baseOuterRadius, double baseInnerRadius,
                     double topOuterRadius, double topInnerRadius, int count) {
  return buildPipe(axis, baseNormal, {baseOuterRadius, topOuterRadius}, {baseInnerRadius, topInnerRadius}, count,
                   BodyKind::kPipeConic);
}

Body Body::pipeConic(const Line3d& axis, double baseOuterRadius, double baseInnerRadius, double topOuterRadius,
                     double topInnerRadius, int count) {
  return pipeConic(axis, Vector3d::kNull, baseOuterRadius, baseInnerRadius, topOuterRadius, topInnerRadius, count);
}

}  // namespace Tolvar
