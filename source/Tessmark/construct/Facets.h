/// What the factories that lay down their facets one by one have in common.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "Tessmark/core/topology/Creation.h"
#include "platform/kxbase/KxGeCircArc3d.h"

namespace Tolvar {

/// A corner of a facet, with the flags of the half-edge that leaves it.
struct FacetCorner {
  Vertex* vertex;
  std::uint32_t flags = 0;
};

enum class Winding { kAsListed, kReversed };

constexpr Winding opposite(Winding winding) {
  return winding == Winding::kAsListed ? Winding::kReversed : Winding::kAsListed;
}

std::vector<Vertex*> createVertices(Body& body, std::span<const KxGePoint3d> points);

/// Fills an empty loop with the corners, first to last or last to first.
void fillLoop(FaceLoop& loop, std::span<Vertex* const> corners, Winding winding);
/// The same, but in either winding the loop starts at the first corner.
void fillLoopFromFirst(FaceLoop& loop, std::span<Vertex* const> corners, Winding winding);

/// A flat face of one loop.
Face* addPolygon(Body& body, std::span<Vertex* const> corners, Winding winding);

/// A face of the sides that join two different vertices, so that a quadrilateral at an apex becomes a triangle. No face
/// is made of fewer than three.
void addFacet(Body& body, std::initializer_list<FacetCorner> corners, Surface* surface = nullptr);

/// The vertices at equal steps round a full circle. A circle without radius has just one, which stands for them all.
class VertexRing {
public:
  VertexRing(Body& body, const KxGeCircArc3d& circle, int count);

  static bool isPoint(double radius) { return isZeroWithTol(radius, gEpsAbs); }
  bool isPoint() const { return vertices_.size() == 1; }
  std::span<Vertex* const> vertices() const { return vertices_; }
  /// The index wraps round.
  Vertex* operator[](int index) const { return vertices_[static_cast<std::size_t>(index) % vertices_.size()]; }

private:
  std::vector<Vertex*> vertices_;
};

/// Pairs the edges and records the kind.
Body finish(const Body& body, BodyKind kind);

}  // namespace Tolvar
