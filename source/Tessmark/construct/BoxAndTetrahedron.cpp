/*
 * Builds boxes and tetrahedra from fixed tables of corner indices. Each factory turns away
 * degenerate input with an empty body, lays out its points in the order that its table expects,
 * and leaves it to one shared template to make the vertices, then the faces, then the edge
 * partners.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <Tolvar/Body.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/topology/Creation.h"

namespace Tolvar {
namespace {

template <std::size_t kSides>
struct FacePattern {
  // Indices into the point array, counter-clockwise seen from outside. Neighbouring faces run
  // through their common edge in opposite directions: the front of the box goes from 0 to 1, the
  // bottom from 1 back to 0.
  std::array<std::size_t, kSides> corners;
  int tagCode;
};

// The Boolean fast path relies on the order of a box's vertices, faces and edges.
constexpr std::array<FacePattern<4>, 6> kBoxFaces{{
    {{0, 1, 5, 3}, TagCode::kFront},
    {{2, 6, 7, 4}, TagCode::kBack},
    {{0, 3, 6, 2}, TagCode::kLeft},
    {{1, 4, 7, 5}, TagCode::kRight},
    {{0, 2, 4, 1}, TagCode::kBottom},
    {{3, 5, 7, 6}, TagCode::kTop},
}};

// The faces look outwards when p3 lies on the side from which p0, p1, p2 run counter-clockwise.
constexpr std::array<FacePattern<3>, 4> kTetrahedronFaces{{
    {{0, 2, 1}, TagCode::kNone},
    {{0, 1, 3}, TagCode::kNone},
    {{1, 2, 3}, TagCode::kNone},
    {{2, 0, 3}, TagCode::kNone},
}};

template <std::size_t kPoints, class Patterns>
Body bodyFromPatterns(const std::array<Point3d, kPoints>& points, const Patterns& patterns, BodyKind kind) {
  Body body;
  std::array<Vertex*, kPoints> corners{};
  for (std::size_t i = 0; i < kPoints; ++i) corners[i] = createVertex(&body, points[i]);
  for (const auto& pattern : patterns) {
    Face* const face = createFace(&body);
    for (const std::size_t corner : pattern.corners) createEdgeInLoop(face->data().outerLoop(), corners[corner]);
    face->setTagCode(pattern.tagCode);
  }
  // Needs all the faces, since the partner of an edge belongs to another face.
  body.data().setPartnerEdges();
  body.data().kind = kind;
  return body;
}

}  // namespace

Body Body::box(const Point3d& corner, const Vector3d& size) {
  const auto hasExtent = [](double side) { return std::abs(side) > gModuleTol.equalPoint(); };
  if (!hasExtent(size.x) || !hasExtent(size.y) || !hasExtent(size.z)) return gEmptyBody;

  const Point3d opposite = corner + size;
  // A side may be negative: corner 5 with size -2 gives left 3 and right 5. Unsorted, it would
  // mirror the box and turn its faces inside out.
  const auto [left, right] = std::minmax(corner.x, opposite.x);
  const auto [front, back] = std::minmax(corner.y, opposite.y);
  const auto [bottom, top] = std::minmax(corner.z, opposite.z);
  // kBoxFaces refers to these by position, so the two must change together.
  const std::array<Point3d, 8> points{{
      {left, front, bottom},
      {right, front, bottom},
      {left, back, bottom},
      {left, front, top},
      {right, back, bottom},
      {right, front, top},
      {left, back, top},
      {right, back, top},
  }};
  return bodyFromPatterns(points, kBoxFaces, BodyKind::kBox);
}

Body Body::tetrahedron(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3) {
  const std::array<Point3d, 4> points{p0, p1, p2, p3};
  // Compares each of the six pairs once; two points that coincide give an empty body.
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (points[i].isEqual(points[j], gEpsAbsSqrd)) return gEmptyBody;
  return bodyFromPatterns(points, kTetrahedronFaces, BodyKind::kTetrahedron);
}

}  // namespace Tolvar
