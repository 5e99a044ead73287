/*
 * Unites vertices that lie within a tolerance of each other and then repairs the faces. Edges
 * first move to the vertex that is kept, which can leave some without length, and rebuilding the
 * loops of each face removes those. A body with nothing to merge or tidy keeps its caches and
 * loops.
 */
#include "Tessmark/core/editing/VertexMerging.h"

#include "Tessmark/core/editing/FaceLoops.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/core/topology/VertexGrid.h"

namespace Tolvar {
namespace {

// Normals that the representative already has take precedence; only those for further surfaces are
// copied.
void takeOverSurfaceNormals(Vertex& representative, const Vertex& duplicate) {
  for (const VertexSurfaceNormal* record = duplicate.surfaceNormals(); record; record = record->next)
    if (!representative.hasSurfaceNormal(record->surface))
      representative.findOrAddSurfaceNormal(record->surface)->normal = record->normal;
}

/// Moves all edges to the first vertex at each place, and deletes the other vertices. Returns whether there were any.
bool replaceDuplicateVertices(BodyData& body, double tolerance) {
  VertexGrid representatives(tolerance, static_cast<std::size_t>(countOf(vertices(body))));
  std::vector<Vertex*> duplicates;
  for (Vertex& vertex : vertices(body)) {
    // The search covers kept vertices only, so merging does not chain. With tolerance 1e-5 and
    // vertices at 0, 0.8e-5 and 1.6e-5 along x, the second joins the first, but the third is too
    // far from it and is kept.
    Vertex* const representative = representatives.find(vertex.point());
    if (!representative) {
      representatives.add(vertex);
      continue;
    }
    takeOverSurfaceNormals(*representative, vertex);
    vertex.link.set(representative);
    duplicates.push_back(&vertex);
  }
  if (duplicates.empty()) return false;

  // A set link marks a duplicate, so kept vertices must come in with theirs clear. All edges have
  // to move before the deletion below, or some would point to freed vertices.
  for (Edge& edge : edges(body))
    if (Vertex* const representative = edge.vertex()->link.as<Vertex>()) edge.setVertex(representative);
  for (Vertex* duplicate : duplicates) {
    body.unlinkVertex(*duplicate);
    delete duplicate;
  }
  return true;
}

// An edge that starts and ends at one vertex calls for new loops even where no duplicates were
// found.
bool hasCollapsedEdge(const BodyData& body) {
  for (const Edge& edge : edges(body))
    if (edge.vertex() == edge.endVertex()) return true;
  return false;
}

bool deleteUnusedVertices(BodyData& body) {
  const int countBefore = body.vertexCount;
  body.deleteUnusedVertices();
  return body.vertexCount != countBefore;
}

}  // namespace

bool mergeCoincidentVertices(Body& body, double tolerance) {
  BodyData& data = BodyData::makeUnique(body);
  if (!replaceDuplicateVertices(data, tolerance) && !hasCollapsedEdge(data) && !deleteUnusedVertices(data))
    return false;

  data.dropCaches();
  // New faces go in after the first, and so behind the walk.
  for (Face& face : faces(data)) rebuildFaceLoops(body, face);
  return true;
}

bool Body::mergeCoincidentVertices() { return Tolvar::mergeCoincidentVertices(*this, kCoincidentVertexTolerance); }

}  // namespace Tolvar
