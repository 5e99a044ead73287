/*
 * Builds the convex hull of a set of points as a body of triangles. Four points are the hull
 * already and only need their winding settled; more go to the hull builder, which returns index
 * triples. Both kinds of triple refer to the input order and are turned into facets by the same
 * loop.
 */
#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/construct/hull/HullBuilder.h"
#include "platform/spatial/Orientation.h"

namespace Tolvar {
namespace {

constexpr int kTetrahedronCorners = 4;

std::vector<HullTriangle> tetrahedronTriangles(std::span<const spatial::Vec3> points) {
  // Each edge occurs twice, once in each direction, so swapping two corners in all four triangles
  // turns the whole solid inside out consistently.
  std::vector<HullTriangle> triangles{{0, 2, 1}, {3, 2, 0}, {1, 3, 0}, {1, 2, 3}};
  if (spatial::orientation(points[0], points[1], points[2], points[3]) < 0) {
    for (HullTriangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
  }
  return triangles;
}

}  // namespace

Body Body::convexHull(const Point3d points[], int count) {
  require(points && count >= kTetrahedronCorners, eBadInput);
  const std::span<const Point3d> input(points, static_cast<std::size_t>(count));
  require(isInRange(input), eBadInput);
  const bool isTetrahedron = count == kTetrahedronCorners;
  // Four points in one plane enclose nothing and give no orientation to wind by.
  require(!isTetrahedron || !areCoplanar(input[0], input[1], input[2], input[3]), eBadInput);

  std::vector<spatial::Vec3> positions;
  positions.reserve(input.size());
  for (const Point3d& point : input) positions.push_back({point.x, point.y, point.z});

  Body body;
  std::vector<Vertex*> corners(input.size());
  const auto cornerAt = [&](int index) {
    // Triangles share one vertex per point, and a point that no triangle uses never gets one.
    if (!corners[index]) corners[index] = createVertex(&body, input[index]);
    return FacetCorner{corners[index]};
  };
  // A tetrahedron lists its vertices as they were given, any other hull as its triangles come to need them.
  for (int index = 0; isTetrahedron && index < count; ++index) cornerAt(index);
  for (const auto& [a, b, c] : isTetrahedron ? tetrahedronTriangles(positions) : convexHullBuild(positions)) {
    // The braces evaluate from left to right, so new vertices are created in the order a, b, c.
    addFacet(body, {cornerAt(a), cornerAt(b), cornerAt(c)});
  }
  return finish(body, BodyKind::kConvexHull);
}

}  // namespace Tolvar
