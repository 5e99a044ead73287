#include "Tessmark/ACIS/TMAcisFromFacets.h"

#include <algorithm>
#include <vector>

#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/editing/Validity.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

using solid::Index;

/// Whether the corners of the faces get the partners of their edges.
enum class Pairing { kNone, kPartners };

/// Flattens faces into a kernel shape. While it lives, the scratch word of each vertex and edge that it has met holds
/// the number of its point or corner, plus one.
class Flattener {
public:
  Flattener(int vertexCount, int edgeCount, int faceCount, Pairing pairing) : pairing_(pairing) {
    edges_.reserve(sizeFrom(edgeCount));
    vertices_.reserve(sizeFrom(vertexCount));
    shape_.points.reserve(sizeFrom(vertexCount));
    shape_.corners.reserve(sizeFrom(edgeCount));
    shape_.planes.reserve(sizeFrom(faceCount));
    shape_.faceStarts.reserve(sizeFrom(faceCount) + 1);
    shape_.loopStarts.reserve(sizeFrom(faceCount) + 1);
  }
  Flattener(const Flattener&) = delete;
  Flattener& operator=(const Flattener&) = delete;

  ~Flattener() {
    for (const Edge* edge : edges_) edge->scratch.clear();
    for (const Vertex* vertex : vertices_) vertex->scratch.clear();
  }

  void add(const Face& face) {
    if (!face.data().outerLoop().firstEdge) return;
    for (const FaceLoop& loop : loops(face)) {
      const Index first = shape_.cornerCount();
      for (const Edge& edge : edges(loop)) addCorner(edge);
      shape_.closeLoop();
      if (pairing_ == Pairing::kPartners) pairCorners({first, shape_.cornerCount()});
    }
    const KxGePlane& plane = planeOf(face);
    shape_.closeFace({toSpa(plane.pointOnPlane()), toSpa(plane.normal())});
  }

  std::unique_ptr<BODY> finish() { return std::make_unique<BODY>(std::move(shape_)); }

private:
  /// A client that sets the lists by hand may leave any number in the counts.
  static std::size_t sizeFrom(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }
  static Index numberOf(const EntityImpl& entity) { return static_cast<Index>(entity.scratch.number() - 1); }

  /// Pairs the corners of a loop just closed with those of their edges' partners that are already there, each of which
  /// runs back along its corner. The later of two partners takes the attribute of the earlier. So each pair is made
  /// when its second corner comes, while the first is still likely to be in the cache: a body lies in memory much as
  /// its faces are listed, and neighbouring faces come near each other.
  void pairCorners(solid::IndexRange corners) {
    for (const Index corner : corners) {
      if (shape_.corners[corner].partner != solid::kNone) continue;
      const Edge& edge = *edges_[corner];
      if (!edge.isManifold() || !edge.partner()->scratch.isSet()) continue;
      const Index partner = numberOf(*edge.partner());
      if (shape_.from(partner) != shape_.to(corner) || shape_.to(partner) != shape_.from(corner)) continue;
      shape_.corners[corner].partner = partner;
      shape_.corners[partner].partner = corner;
      shape_.corners[std::max(corner, partner)].attribute = shape_.corners[std::min(corner, partner)].attribute;
    }
  }

  void addCorner(const Edge& edge) {
    const Vertex* const vertex = edge.vertex();
    if (!vertex) return;
    edges_.push_back(&edge);
    if (!vertex->scratch.isSet()) {
      vertices_.push_back(vertex);
      vertex->scratch.setNumber(shape_.addPoint(toSpa(vertex->point())) + 1);
    }
    edge.scratch.setNumber(shape_.addCorner(numberOf(*vertex), edge.flags()) + 1);
  }

  const Pairing pairing_;
  solid::Polyhedron shape_;
  std::vector<const Edge*> edges_;       // one for each corner
  std::vector<const Vertex*> vertices_;  // one for each point
};

}  // namespace

std::unique_ptr<BODY> bodyToAcis(const Body& body) {
  Flattener flattener(body.vertexCount(), body.data().edgeCount, body.faceCount(), Pairing::kPartners);
  for (const Face& face : faces(body)) flattener.add(face);
  return flattener.finish();
}

std::unique_ptr<BODY> consistentBodyToAcis(const Body& body) {
  Flattener flattener(body.vertexCount(), body.data().edgeCount, body.faceCount(), Pairing::kPartners);
  for (const Face& face : faces(body)) {
    if (findInconsistency(face)) return nullptr;
    flattener.add(face);
  }
  return flattener.finish();
}

std::unique_ptr<BODY> faceToAcis(const Face& face) {
  const int edgeCount = face.edgeCount();
  Flattener flattener(edgeCount, edgeCount, 1, Pairing::kNone);
  flattener.add(face);
  return flattener.finish();
}

}  // namespace Tolvar
