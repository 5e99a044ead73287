#include <algorithm>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/construct/Polygons.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "platform/kxbase/KxGeClipUtils.h"

namespace Tolvar {
namespace {

bool crossesItself(std::span<const KxGePoint3d> points, const KxGeVector3d& normal) {
  if (normal.isZeroLength(kKxExact)) return true;
  const KxGePlane plane(points.front(), normal);
  std::vector<KxGePoint2d> flat;
  flat.reserve(points.size());
  for (const KxGePoint3d& point : points) flat.push_back(plane.paramOf(point));
  return KxGeClipUtils::isPolygonSelfItersections(flat, KxGeTol(kxReach(points.front(), KxGeContext::gTol)));
}

/// Carries the base of an extrusion to its top.
struct Lift {
  KxGeVector3d offset;
  KxGePoint3d fixedPoint;
  double scale;
  double twist;

  bool isTwisted() const { return !isZeroWithTol(twist, gEpsNor); }

  /// The twist is left out, as it moves no point along the offset.
  KxGeVector3d riseAt(const KxGePoint3d& point) const { return offset + (point - fixedPoint) * (scale - 1); }

  KxGePoint3d operator()(const KxGePoint3d& point) const {
    if (!isTwisted()) return point + riseAt(point);
    return fixedPoint + ((point - fixedPoint) * scale).rotateBy(twist, offset) + offset;
  }
};

/// Whether every corner rises to the same side of the base's plane, as a solid needs: a twist about a leaning axis may
/// carry part of the top through the base.
bool risesClear(std::span<const KxGePoint3d> base, const Lift& lift, const KxGeVector3d& normal) {
  const double first = lift.riseAt(base.front()).dotProduct(normal);
  return std::all_of(base.begin(), base.end(),
                     [&](const KxGePoint3d& corner) { return (lift(corner) - corner).dotProduct(normal) * first > 0; });
}

/// The base runs counter-clockwise seen from the top.
Body buildPrism(std::span<const KxGePoint3d> base, const Lift& lift) {
  Body body;
  const std::size_t count = base.size();
  std::vector<Vertex*> lower(count), upper(count);
  for (std::size_t j = 0; j < count; ++j) {
    lower[j] = createVertex(&body, base[j]);
    upper[j] = createVertex(&body, lift(base[j]));
  }
  constexpr std::uint32_t kApprox = EdgeFlag::kApprox;
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t k = j + 1 == count ? 0 : j + 1;
    if (lift.isTwisted()) {
      addFacet(body, {{lower[j], kApprox}, {upper[k]}, {upper[j], kApprox}});
      addFacet(body, {{upper[k], kApprox}, {lower[j]}, {lower[k], kApprox}});
    } else {
      addFacet(body, {{lower[j]}, {lower[k], kApprox}, {upper[k]}, {upper[j], kApprox}});
    }
  }
  addPolygon(body, upper, Winding::kAsListed);
  addPolygon(body, lower, Winding::kReversed);
  return finish(body, BodyKind::kGeneral);
}

}  // namespace

Body Body::extrusion(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                     const Vector3d& planeNormal, const Vector3d& direction, const Point3d& fixedPoint, double scale,
                     double twist) {
  require(!direction.isNull(), eNullVector);
  require(count > 1, ePolygonIsSelfIntersectingOrTouching);
  require(points != nullptr, ePolygonPointerIsNull);
  const ClientPolygon polygon(points, vertexData, count);
  require(areInRange(polygon, planeNormal, direction, fixedPoint, scale, twist), eBadInput);

  std::vector<KxGePoint3d> base = collectPolygonPoints(polygon, planeNormal);
  const KxGeVector3d normal = polygonNormal(base).normal(kKxExact);
  require(!crossesItself(base, normal), ePolygonIsSelfIntersectingOrTouching);
  if (isZeroWithTol(scale, gEpsNor)) return gEmptyBody;
  require(scale > 0, eScaleFactorMustBePositive);

  const Lift lift{direction, fixedPoint, scale, twist};
  const KxGeVector3d rise = lift.riseAt(base.front());
  require(!rise.isZeroLength() && !rise.isPerpendicularTo(normal) && risesClear(base, lift, normal),
          eExtrusionVectorMustNotBeParallelToPolygon);
  if (rise.dotProduct(normal) < 0) std::reverse(base.begin(), base.end());
  const Body body = buildPrism(base, lift);
  // A twist winds the sides, and between the spikes of a star it can fold them through each other. No cheaper test
  // than the full check tells that, and a twist is rare enough to afford it.
  require(!lift.isTwisted() || body.isValid(2), eExtrusionBodyLooksSelfIntersecting);
  return body;
}

Body Body::extrusion(const Point3d points[], PolygonVertexData* const vertexData[], int count,
                     const Vector3d& planeNormal, const Vector3d& direction) {
  return extrusion(points, vertexData, count, planeNormal, direction, Point3d::kNull, 1, 0);
}

Body Body::extrusion(const Point3d[], PolygonVertexData* const[], int, const Vector3d&, const Vector3d&,
                     std::vector<void*>*) {
  return gEmptyBody;
}

}  // namespace Tolvar
