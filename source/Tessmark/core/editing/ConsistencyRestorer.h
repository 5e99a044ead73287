#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Tolvar/Body.h>

#include "Tessmark/core/editing/EdgeIndex.h"
#include "platform/kxbase/KxError.h"
#include "platform/kxbase/KxGeTol.h"

namespace Tolvar {

/// A face has an empty or a broken loop.
class MurException : public KxError {
public:
  MurException() : KxError("MUR Error") {}
};

/// Stitches the faces of a body together, one at a time. It pairs the edges that have no partner, splits them where one
/// runs along several others, and joins the faces that it thereby finds to lie in one plane and on one surface.
///
/// The faces must share their vertices, which `findOrAddVertex` provides for. The body must not be shared, and nothing
/// else may delete its edges or vertices while the restorer has it.
class BodyInternalConsistencyRestorer {
public:
  /// Forgets the vertices and edges of any other body.
  void setBody(Body* body, const KxGeTol& tol);

  /// The vertex that an earlier call made within the tolerance of the point, or else a new one. Null without a body.
  Vertex* findOrAddVertex(const Point3d& point);

  /// Matches the face against those processed before. Some of them may be deleted, as parts of this one. Throws
  /// `MurException` for a face with an empty or a broken loop.
  void processFace(Face& face);

private:
  /// An edge that runs against another along its line, with its ends measured along that one.
  struct Overlap {
    Edge* edge;
    double end, start;
  };

  using VertexPair = std::pair<const Vertex*, const Vertex*>;
  struct VertexPairHash {
    std::size_t operator()(const VertexPair& pair) const noexcept;
  };
  static VertexPair endsOf(const Edge& edge);

  /// Joins the ring of the edge to the ring of the other half-edges between its two vertices.
  void takeIntoRing(Edge& edge);
  /// Keeps the ring of these two, which are about to be deleted, reachable through one of its other members.
  void forgetPair(const Edge& edge, const Edge& twin);
  void match(Edge& edge);
  std::vector<Overlap> overlapsOf(const Edge& edge, const std::vector<Edge*>& candidates) const;
  void resolveOverlaps(Edge& edge, const std::vector<Overlap>& overlaps);
  /// Returns the second half.
  Edge& split(Edge& edge, Vertex* vertex);
  void pair(Edge& edge, Edge& twin);
  void joinQueuedFaces(Face& face);

  Body* body_ = nullptr;
  KxGeTol tol_;
  std::vector<Vertex*> vertices_;  // sorted by `pointLessWithTol`
  EdgeIndex unpaired_;
  // The edges across which the present face is to be joined, each with the face on its other side.
  std::unordered_map<const Edge*, const Face*> mergeQueue_;
  // One member of the ring of each pair of vertices that the processed faces have an edge between. The ring holds all
  // of those edges.
  std::unordered_map<VertexPair, Edge*, VertexPairHash> rings_;
};

/// Makes every loop record of the face name it, and every edge its record and the face. Throws `MurException`.
void relinkFaceLoops(Face& face);

}  // namespace Tolvar
