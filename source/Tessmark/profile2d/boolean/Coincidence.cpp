#include <algorithm>
#include <utility>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "platform/spatial/UnionFind.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

using Edge = BooleanEngine::Edge;

std::pair<int, int> nodesOf(const Edge& edge) { return std::minmax(edge.node[0], edge.node[1]); }

/// The pieces of an edge, in order from its lower node on.
class Course {
public:
  explicit Course(const Edge& edge)
      : edge_(edge), isBackwards_(edge.node[BooleanEngine::kStart] > edge.node[BooleanEngine::kEnd]) {}

  /// Whether the middle of each piece, and each vertex between two, lies within `distance` of the other course. The
  /// middle of the whole edge alone would not do: two outlines may come close there and nowhere else.
  bool follows(const Course& other, double distance) const {
    int passed = 0;
    const auto isNear = [&](const KxGePoint2d& point) {
      for (; passed < other.size(); ++passed) {
        KxGePoint2d closest;
        other[passed].closestParam(point, &closest);
        if (point.distanceTo(closest) <= distance) return true;
      }
      return false;
    };
    for (int i = 0; i < size(); ++i) {
      const CachedSeg2D piece = (*this)[i];
      if (i > 0 && !isNear(isBackwards_ ? piece.endPt() : piece.startPt())) return false;
      if (!isNear(piece.pointAt(0.5))) return false;
    }
    return true;
  }

private:
  int size() const { return edge_.pieceCount(); }
  CachedSeg2D operator[](int index) const { return edge_.piece(isBackwards_ ? size() - 1 - index : index); }

  const Edge& edge_;
  bool isBackwards_;
};

bool coincide(const Edge& a, const Edge& b, double distance) {
  return Course(a).follows(Course(b), distance) && Course(b).follows(Course(a), distance);
}

}  // namespace

void BooleanEngine::findCoincidentEdges() {
  // Only edges between the same two nodes can cover each other.
  std::vector<std::uint32_t> order;
  for (std::uint32_t i = 0; i < edges_.size(); ++i) {
    const auto [low, high] = nodesOf(edges_[i]);
    if (low != kNoNode && low != high) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return nodesOf(edges_[a]) < nodesOf(edges_[b]); });

  spatial::UnionFind sets(edges_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Edge& edge = edges_[order[i]];
    for (std::size_t j = i + 1; j < order.size() && nodesOf(edges_[order[j]]) == nodesOf(edge); ++j) {
      const Edge& other = edges_[order[j]];
      if (!coincide(edge, other, coincidenceDistance())) continue;
      sets.unite(order[i], order[j]);
      flags_ |= edge.node == other.node ? RunFlag::kOverlap : RunFlag::kOppositeOverlap;
    }
  }

  // A group is kept at the index of its first edge.
  coincidences_.resize(edges_.size());
  for (std::uint32_t i = 0; i < edges_.size(); ++i) {
    const std::uint32_t first = sets.find(i);
    if (first == i) continue;
    CoincidenceGroup& group = coincidences_[first];
    if (group.empty()) group.push_back(&edges_[first]);
    group.push_back(&edges_[i]);
    edges_[first].coincidence = edges_[i].coincidence = &group;
  }
}

}  // namespace Tolvar::TessmarkProfile2DBool
