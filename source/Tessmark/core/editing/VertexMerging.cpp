#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <Tolvar/Body.h>

#include "Tessmark/core/editing/FaceLoops.h"
#include "Tessmark/core/topology/PointOrder.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

constexpr double kMergeTol = 1e-5;

/// The vertices that stand for their places, hashed by the cells of a grid.
class Representatives {
public:
  explicit Representatives(std::size_t capacity) : buckets_(std::bit_ceil(2 * capacity + 1), kNone) {}

  /// The earliest vertex that coincides with this one, which is itself if there was none.
  Vertex& findOrAdd(Vertex& vertex) {
    const Point3d& point = vertex.point();
    if (!point.isValid()) return vertex;
    std::size_t earliest = kNone;
    for (const double x : cellsNear(point.x))
      for (const double y : cellsNear(point.y))
        for (const double z : cellsNear(point.z))
          for (std::size_t at = bucketOf(x, y, z); at != kNone; at = entries_[at].next)
            if (comparePointsWithTol(entries_[at].vertex->point(), point, kMergeTol) == 0)
              earliest = std::min(earliest, at);
    if (earliest != kNone) return *entries_[earliest].vertex;

    std::size_t& bucket = bucketOf(cellOf(point.x), cellOf(point.y), cellOf(point.z));
    entries_.push_back({&vertex, std::exchange(bucket, entries_.size())});
    return vertex;
  }

private:
  static constexpr std::size_t kNone = SIZE_MAX;
  // Cells are wide, and round coordinates lie in their middles, so that most searches look at one cell only.
  static constexpr double kCellsPerUnit = 4000;

  struct Entry {
    Vertex* vertex;
    std::size_t next;
  };
  /// One cell or two along an axis.
  struct Cells {
    double numbers[2];

    const double* begin() const { return numbers; }
    const double* end() const { return numbers + (numbers[0] == numbers[1] ? 1 : 2); }
  };

  static double cellOf(double coordinate) { return std::floor(coordinate * kCellsPerUnit + 0.5); }
  static Cells cellsNear(double coordinate) {
    return {{cellOf(coordinate - 2 * kMergeTol), cellOf(coordinate + 2 * kMergeTol)}};
  }

  std::size_t& bucketOf(double x, double y, double z) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    for (const double cell : {x, y, z}) {
      hash ^= std::bit_cast<std::uint64_t>(cell);
      hash = (hash ^ (hash >> 32)) * kGoldenRatio;
    }
    return buckets_[static_cast<std::size_t>(hash >> 32) & (buckets_.size() - 1)];
  }

  std::vector<std::size_t> buckets_;
  std::vector<Entry> entries_;
};

void takeOverSurfaceNormals(Vertex& representative, const Vertex& duplicate) {
  for (const VertexSurfaceNormal* record = duplicate.surfaceNormals(); record; record = record->next)
    if (!representative.hasSurfaceNormal(record->surface))
      representative.findOrAddSurfaceNormal(record->surface)->normal = record->normal;
}

/// Moves all edges to the first vertex at each place, and deletes the other vertices. Returns whether there were any.
bool replaceDuplicateVertices(BodyData& body) {
  Representatives representatives(static_cast<std::size_t>(countOf(vertices(body))));
  std::vector<Vertex*> duplicates;
  for (Vertex& vertex : vertices(body)) {
    Vertex& representative = representatives.findOrAdd(vertex);
    if (&representative == &vertex) continue;
    takeOverSurfaceNormals(representative, vertex);
    vertex.link.set(&representative);
    duplicates.push_back(&vertex);
  }
  if (duplicates.empty()) return false;

  for (Edge& edge : edges(body))
    if (Vertex* const representative = edge.vertex()->link.as<Vertex>()) edge.setVertex(representative);
  for (Vertex* duplicate : duplicates) {
    body.unlinkVertex(*duplicate);
    delete duplicate;
  }
  return true;
}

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

bool Body::mergeCoincidentVertices() {
  BodyData& data = BodyData::makeUnique(*this);
  if (!replaceDuplicateVertices(data) && !hasCollapsedEdge(data) && !deleteUnusedVertices(data)) return false;

  data.dropCaches();
  // New faces go in after the first, and so behind the walk.
  for (Face& face : faces(data)) rebuildFaceLoops(*this, face);
  return true;
}

}  // namespace Tolvar
