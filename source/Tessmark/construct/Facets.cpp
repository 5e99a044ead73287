/*
 * Supplies the steps from which factories assemble a body: create vertices, lay faces over them
 * corner by corner, and call `finish` after the last face, since it pairs the half-edges. Facets
 * meet by using the same vertex pointers, which is also how a collapsed side is recognised.
 */
#include "Tessmark/construct/Facets.h"

#include <algorithm>

namespace Tolvar {

std::vector<Vertex*> createVertices(Body& body, std::span<const KxGePoint3d> points) {
  std::vector<Vertex*> vertices;
  vertices.reserve(points.size());
  for (const KxGePoint3d& point : points) vertices.push_back(createVertex(&body, point));
  return vertices;
}

void fillLoop(FaceLoop& loop, std::span<Vertex* const> corners, Winding winding) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    createEdgeInLoop(loop, corners[winding == Winding::kAsListed ? i : corners.size() - 1 - i]);
  }
}

void fillLoopFromFirst(FaceLoop& loop, std::span<Vertex* const> corners, Winding winding) {
  // Corners 0, 1, 2, 3 reversed give 0, 3, 2, 1, where `fillLoop` gives 3, 2, 1, 0.
  for (Vertex* corner : corners) createEdgeInLoop(loop, corner, winding == Winding::kReversed);
}

Face* addPolygon(Body& body, std::span<Vertex* const> corners, Winding winding) {
  Face* const face = createFace(&body);
  fillLoop(face->data().outerLoop(), corners, winding);
  return face;
}

void addFacet(Body& body, std::initializer_list<FacetCorner> corners, Surface* surface) {
  const auto startsSide = [&corners](const FacetCorner& corner) {
    const FacetCorner* const next = &corner + 1 == corners.end() ? corners.begin() : &corner + 1;
    return corner.vertex != next->vertex;
  };
  // Counted before the face is created, so a collapsed facet leaves no empty face. Of two equal
  // neighbours the later one stays, with its flags.
  if (std::count_if(corners.begin(), corners.end(), startsSide) < 3) return;
  FaceLoop& loop = createFace(&body, surface)->data().outerLoop();
  for (const FacetCorner& corner : corners) {
    if (startsSide(corner)) createEdgeInLoop(loop, corner.vertex)->setFlags(corner.flags);
  }
}

VertexRing::VertexRing(Body& body, const KxGeCircArc3d& circle, int count) {
  if (isPoint(circle.radius())) {
    vertices_.push_back(createVertex(&body, circle.center()));
    return;
  }
  vertices_.reserve(count);
  // Stops one step short of the full turn: a count of 4 gives 0, 90, 180 and 270 degrees.
  for (int k = 0; k < count; ++k) vertices_.push_back(createVertex(&body, circle.evalPoint(kTwoPi * k / count)));
}

Body finish(const Body& body, BodyKind kind) {
  body.data().setPartnerEdges();
  body.data().kind = kind;
  return body;
}

}  // namespace Tolvar
