#pragma once

#include <vector>

#include "platform/kxbase/KxGeLine3d.h"
#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {

class Edge;

/// Straight segments in one plane, with their ends merged into vertices and their directions set so that the regions
/// they bound lie on their left.
///
/// Add the segments, remove the opposite and the duplicate edges, then call `buildIncidence` once. Edges and vertices
/// are named by their positions, so removing an edge renumbers the later ones.
class SegmentGraph3d {
public:
  struct GraphEdge {
    int start = 0;
    int end = 0;
    bool used = false;        ///< Hides the edge from the search for loops.
    Edge* owner = nullptr;    ///< The edge of a face that the segment came from, if any.
    bool inputOrder = false;  ///< Whether it runs the way its ends were given.

    bool isSame(const GraphEdge& other) const { return start == other.start && end == other.end; }
    bool isOpposite(const GraphEdge& other) const { return start == other.end && end == other.start; }
  };

  struct GraphVertex {
    KxGePoint3d point;
    std::vector<int> outEdges;  ///< Empty until `buildIncidence`.
  };

  /// Whether the way from `from` to `to` runs along `cutNormal` x `faceNormal`, and so has the solid behind the face
  /// on its left. For parallel normals: whether they agree.
  static bool keepsInputOrder(const KxGePoint3d& from, const KxGePoint3d& to, const KxGeVector3d& faceNormal,
                              const KxGeVector3d& cutNormal);

  /// Adds the edge between two points, directed by `keepsInputOrder`. Ends that merge leave a vertex and no edge.
  void addSegment(const KxGePoint3d& from, const KxGePoint3d& to, const KxGePlanarEnt& face, const KxGePlanarEnt& cut,
                  Edge* owner, const KxGeTol& tol);
  /// The same without an owner, under the module's tolerance.
  void addLineSeg(const KxGeLineSeg3d& line, const KxGePlanarEnt& face, const KxGePlanarEnt& cut);
  /// The same, but the ends are exchanged when those of the guide would be. The edge never counts as in input order.
  void addSegmentOrientedBy(const KxGePoint3d& from, const KxGePoint3d& to, const KxGePoint3d& guideFrom,
                            const KxGePoint3d& guideTo, const KxGePlanarEnt& face, const KxGePlanarEnt& cut);
  /// The first vertex within three times the tolerance of the point, or else a new one.
  int findOrAddVertex(const KxGePoint3d& point, const KxGeTol& tol);

  /// Replaces each edge that passes through vertices by its pieces between them.
  void splitEdgesAtVertices(const KxGeTol& tol);
  /// Appends a copy of each edge that has no owner.
  void repeatUnownedEdges();
  /// Removes each edge together with the first later one that runs the other way.
  void removeOppositeEdgePairs();
  /// Of equal edges one stays: the first whose `inputOrder` differs from `dropped`, or else the first.
  void removeDuplicateEdges(bool dropped);
  /// Appends each edge to the `outEdges` of its start.
  void buildIncidence();
  /// Takes each two edges that run to and fro out of the `outEdges`. The edges themselves stay.
  void dropReturnIncidences();
  void clear();
  void reserve(std::size_t count);

  int edgeCount() const { return static_cast<int>(edges_.size()); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const GraphEdge& edgeAt(int edge) const { return edges_[edge]; }
  const GraphVertex& vertexAt(int vertex) const { return vertices_[vertex]; }
  int edgeStart(int edge) const { return edges_[edge].start; }
  int edgeEnd(int edge) const { return edges_[edge].end; }
  const GraphVertex& startVertex(int edge) const { return vertexAt(edgeStart(edge)); }
  const GraphVertex& endVertex(int edge) const { return vertexAt(edgeEnd(edge)); }
  /// Whether `second` starts where `first` ends.
  bool follows(int first, int second) const { return edgeEnd(first) == edgeStart(second); }

  bool isUsed(int edge) const { return edges_[edge].used; }
  void setUsed(int edge) { edges_[edge].used = true; }
  void clearUsed(int edge) { edges_[edge].used = false; }
  void clearUsedFlags();

private:
  void addEdge(const KxGePoint3d& start, const KxGePoint3d& end, Edge* owner, bool inputOrder, const KxGeTol& tol);

  std::vector<GraphEdge> edges_;
  std::vector<GraphVertex> vertices_;
};

}  // namespace Tolvar
