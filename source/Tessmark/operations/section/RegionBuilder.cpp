// From the edges of a graph to loops, and from those to contours.

#include "Tessmark/operations/section/RegionBuilder.h"

#include <algorithm>

#include <Tolvar/Edge.h>

namespace Tolvar {

Status2D RegionBuilder::buildRegions(const KxGeSurface& surface, Profile2D& out) {
  Profile2D contours;
  loopsToContours(surface, findLoops(surface.normal()), contours);
  return nestContours(contours, out);
}

LoopMap RegionBuilder::findLoops(const KxGeVector3d& normal) {
  LoopMap loops;
  for (int first = 0; first < graph_.edgeCount(); ++first) {
    if (graph_.isUsed(first) || isEdgeUsed(first)) continue;
    // Sharing comes last: a hole that touches its outline must not take the outline along and so pass for material.
    for (const bool mayShareEdges : {false, true}) {
      LoopRecord loop;
      loop.append(first);
      if (!extendLoop(loop, normal, mayShareEdges)) continue;
      insertUniqueLoop(loops, loop);
      for (const int edge : loop.edges()) markEdgeUsed(edge);
      break;
    }
  }
  return loops;
}

/// A depth-first search for the first way to close a loop of one edge. An edge that has led nowhere once would do so
/// again, so each is tried once.
bool RegionBuilder::extendLoop(LoopRecord& loop, const KxGeVector3d& normal, bool mayShareEdges) const {
  std::vector<bool> tried = mayShareEdges ? std::vector<bool>(usedEdges_.size()) : usedEdges_;
  while (loop.size() > 0) {
    const std::optional<int> next = chooseNextEdge(loop, normal, tried);
    if (!next) {
      loop.popBack();
    } else if (*next == loop.front()) {
      return true;
    } else {
      tried[*next] = true;
      loop.append(*next);
    }
  }
  return false;
}

/// The loop's own first edge, which closes it, or else the first that is left. But where three ways lead on, loops that
/// chose freely could cross each other: there the sharpest turn to the left is taken.
std::optional<int> RegionBuilder::chooseNextEdge(const LoopRecord& loop, const KxGeVector3d& normal,
                                                 const std::vector<bool>& tried) const {
  const SegmentGraph3d::GraphVertex& corner = graph_.endVertex(loop.back());
  const auto cost = [&](int edge) -> double {
    if (corner.outEdges.size() < 3) return edge == loop.front() ? 0 : 1;
    const KxGeVector3d back = graph_.startVertex(loop.back()).point - corner.point;
    return (graph_.endVertex(edge).point - corner.point).angleTo(back, normal);
  };
  std::optional<int> best;
  for (const int edge : corner.outEdges) {
    if (!tried[edge] && !graph_.isUsed(edge) && (!best || cost(edge) < cost(*best))) best = edge;
  }
  return best;
}

bool RegionBuilder::insertUniqueLoop(LoopMap& loops, const LoopRecord& loop) {
  const auto [first, last] = loops.equal_range(loop.sum());
  const bool isNew = std::none_of(first, last, [&](const auto& entry) { return entry.second == loop; });
  if (isNew) loops.emplace(loop.sum(), loop);
  return isNew;
}

void RegionBuilder::loopsToContours(const KxGeSurface& surface, const LoopMap& loops, Profile2D& out) {
  for (const auto& [sum, loop] : loops) {
    if (loop.size() > 2) fillContour(surface, loop, *out.appendEmpty());
  }
}

void RegionBuilder::fillContour(const KxGeSurface& surface, const LoopRecord& loop, Contour2D& contour) {
  for (const int edge : loop.edges()) {
    Edge* owner = graph_.edgeAt(edge).owner;
    const bool isRecorded = owners_ != nullptr && owner != nullptr && owner->link.isSet();
    if (isRecorded) owners_->push_back(owner);
    contour.appendVertex(surface.paramOf(graph_.startVertex(edge).point), 0, isRecorded ? std::ssize(*owners_) : 0);
  }
  contour.setClosed(true);
}

bool RegionBuilder::traceNextLoop(std::vector<int>& vertices) {
  vertices.clear();
  int first = 0;
  while (first < graph_.edgeCount() && graph_.isUsed(first)) ++first;
  if (first == graph_.edgeCount()) return false;

  // At a fork all branches join the path, and the walk goes on along the last of them.
  std::vector<int> path{first};
  for (;;) {
    const std::size_t before = path.size();
    for (const int edge : graph_.endVertex(path.back()).outEdges) {
      if (!graph_.isUsed(edge)) path.push_back(edge);
    }
    if (path.size() == before) break;
    const auto cycle = std::ranges::find_if(path, [&](int edge) { return graph_.follows(path.back(), edge); });
    if (cycle == path.end()) continue;
    path.erase(path.begin(), cycle);
    for (const int edge : path) {
      if (vertices.empty() || vertices.back() != graph_.edgeStart(edge)) vertices.push_back(graph_.edgeStart(edge));
    }
    break;
  }
  for (const int edge : path) graph_.setUsed(edge);
  return true;
}

void RegionBuilder::markDuplicateEdges() {
  graph_.clearUsedFlags();
  for (int later = 1; later < graph_.edgeCount(); ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      if (graph_.edgeAt(later).isSame(graph_.edgeAt(earlier))) graph_.setUsed(later);
    }
  }
}

bool RegionBuilder::canBypass(const LoopRecord& loop, int position) const {
  const int size = loop.size();
  return graph_.follows(loop.edges()[(position + size - 1) % size], loop.edges()[(position + 1) % size]);
}

void RegionBuilder::closeByStartPoint(Contour2D& contour) {
  if (KxGePoint2d start; !isFailure(contour.startPoint(start))) contour.appendVertex(start);
  contour.setClosed(true);
}

}  // namespace Tolvar
