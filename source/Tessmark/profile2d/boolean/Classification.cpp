#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/boolean/EdgeCheckers.h"

namespace Tolvar::TessmarkProfile2DBool {

PointClass BooleanEngine::defaultClassOf(const Group& group) const {
  if (group.count == 0 || (group.kind != GroupKind::kByWinding && group.kind != GroupKind::kByLastContour)) {
    return PointClass::kOutside;
  }
  const auto members = std::span(records_).subspan(group.first, group.kind == GroupKind::kByWinding ? group.count : 1);
  const auto decisive = std::max_element(members.begin(), members.end(), [](const auto& a, const auto& b) {
    return a.working->absArea() < b.working->absArea();
  });
  return decisive->working->isCounterClockwise() ? PointClass::kOutside : PointClass::kInside;
}

PointClass BooleanEngine::classifyPoint(std::uint32_t groupIndex, const KxGePoint2d& point, const KxGeTol& tol) {
  Group& group = groups_[groupIndex];
  if (!group.isRegional()) return PointClass::kUndecided;
  const auto members = std::span(records_).subspan(group.first, group.count);
  if (!group.locator) {
    std::vector<const IContour2D*> contours;
    for (const ContourRecord& record : members) contours.push_back(&*record.working);
    group.locator.emplace(contours);
  }

  std::span<const ContourLocator::Hit> hits = group.locator->locate(point, tol);
  if (hits.empty()) return group.kind == GroupKind::kByWinding ? group.defaultClass : PointClass::kOutside;
  if (group.kind == GroupKind::kByAnyContour) {
    return hits.front().onBoundary ? PointClass::kOnBoundary : PointClass::kInside;
  }
  if (group.kind == GroupKind::kByLastContour) hits = hits.last(1);
  int winding = 0;
  for (const ContourLocator::Hit& hit : hits) {
    if (hit.onBoundary) return PointClass::kOnBoundary;
    winding += members[hit.contour].working->isCounterClockwise() ? 1 : -1;
  }
  return winding > 0 ? PointClass::kInside : winding < 0 ? PointClass::kOutside : group.defaultClass;
}

PointClass BooleanEngine::classifyEdge(std::uint32_t group, const Edge& edge) {
  // An edge that parts from a boundary at a flat angle may still be within the tolerance of it half way.
  const double length = edge.length();
  for (const double fraction : {0.5, 0.25, 0.75, 0.0625, 0.9375}) {
    const PointClass found = classifyPoint(group, edge.pointFrom(kStart, fraction * length), KxGeTol(tolerance_));
    if (found != PointClass::kOnBoundary) return found;
  }
  return PointClass::kOnBoundary;
}

Status2D BooleanEngine::classifyEdges(IEdgeChecker& checker) {
  for (Edge& edge : edges_) {
    if (edge.classified) continue;
    const Status2D status =
        edge.coincidence ? checker.checkCoincidentEdges(*edge.coincidence) : checker.checkSingleEdge(edge);
    if (isFailure(status)) return status;
  }

  for (Edge& edge : edges_) {
    if (!edge.selected) continue;
    if (std::exchange(edge.toReverse, false)) {
      std::swap(edge.node[kStart], edge.node[kEnd]);
      std::swap(edge.param[kStart], edge.param[kEnd]);
    }
    for (const int end : {kStart, kEnd}) {
      if (edge.node[end] != kNoNode) nodes_[edge.node[end]].entries.push_back({&edge, end});
    }
  }
  for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) sortNodeEdges(node);
  return Status2D::kOk;
}

void BooleanEngine::sortNodeEdges(int node) {
  std::vector<VertexNode::Entry>& entries = nodes_[node].entries;
  if (entries.size() > 2) {
    // Edges that leave along one tangent part only by their curvature, so look as far as none of them turns a corner.
    double reach = std::numeric_limits<double>::max();
    for (const auto& [edge, end, angle] : entries) {
      const bool isLowEnd = edge->param[end] < edge->param[1 - end];
      reach = std::min(reach, edge->piece(isLowEnd ? 0 : edge->pieceCount() - 1).length() / 2);
    }
    reach = std::max(reach, probeDistance());
    for (VertexNode::Entry& entry : entries) entry.angle = edgeAngle(node, *entry.edge, entry.end, reach);

    // Of edges that cover each other the later one lies on the left, as seen from both of their ends.
    const auto key = [this](const VertexNode::Entry& entry) {
      const std::ptrdiff_t index = entry.edge - edges_.data();
      return std::tuple(entry.angle, entry.end, entry.end == kStart ? index : -index);
    };
    std::sort(entries.begin(), entries.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
  }
  int slot = 0;
  for (const VertexNode::Entry& entry : entries) entry.edge->slot[entry.end] = slot++;
}

/// The direction in which the node sees the point that lies `reach` along the edge.
double BooleanEngine::edgeAngle(int node, const Edge& edge, int end, double reach) const {
  // One edge stands for all that cover it, so that their angles are exactly equal.
  const Edge& probed = edge.coincidence ? *edge.coincidence->front() : edge;
  if (edge.coincidence) end = probed.node[kStart] == node ? kStart : kEnd;
  const KxGeVector2d direction = probed.pointFrom(end, std::min(reach, probed.length() / 2)) - nodes_[node].point;
  return std::atan2(direction.y, direction.x);
}

}  // namespace Tolvar::TessmarkProfile2DBool
