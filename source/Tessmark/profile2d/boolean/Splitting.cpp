/*
 * Cuts the engine's contours into edges at the places where they come near each other. Each place
 * becomes a node, each pass of a contour through it becomes a split that pairs a parameter with
 * that node, and `splitRecord` turns the sorted splits of one contour into edges between
 * neighbours. Contour ids in the search are indices into `records_`, which is how a pass finds its
 * way back to its record.
 */
#include <algorithm>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"

namespace Tolvar::TessmarkProfile2DBool {

std::vector<NearIntersection2D> BooleanEngine::findNearIntersections(bool withinGroups) const {
  Contour2DIntersector intersector{KxGeTol(tolerance_)};
  for (const Group& group : groups_) intersector.addGroup(withinGroups, group.count);
  int id = 0;
  // Groups were added in the order of `groups_`, so `record.group` is valid as the intersector's
  // group index too.
  for (const ContourRecord& record : records_) intersector.addContour(*record.working, id++, record.group);
  std::vector<NearIntersection2D> places;
  intersector.collectNearIntersections(places, nearDistance());
  return places;
}

/// Returns the splits of each record.
std::vector<std::vector<BooleanEngine::Split>> BooleanEngine::buildVertexNodes(
    std::span<const NearIntersection2D> places) {
  std::vector<std::vector<Split>> splits(records_.size());
  nodes_.reserve(places.size() + records_.size());
  for (const NearIntersection2D& place : places) {
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({place.point});
    for (const ContourPass& pass : place.passes) splits[pass.contourId].push_back({pass.param, node});
  }
  return splits;
}

Status2D BooleanEngine::splitContours(bool withinGroups) {
  std::vector<std::vector<Split>> splits = buildVertexNodes(findNearIntersections(withinGroups));
  // Has to be tested before `splitRecord` runs, which adds a node to a closed contour that meets
  // nothing.
  if (!nodes_.empty()) flags_ |= RunFlag::kContoursMeet;
  std::size_t mostEdges = 0;
  // An upper limit: an open contour with two inner splits gives three edges, a closed one gives
  // two.
  for (const std::vector<Split>& ofRecord : splits) mostEdges += ofRecord.size() + 1;
  edges_.reserve(mostEdges);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (const Status2D status = splitRecord(records_[i], splits[i]); isFailure(status)) return status;
  }
  return Status2D::kOk;
}

Status2D BooleanEngine::splitRecord(const ContourRecord& record, std::vector<Split>& splits) {
  const IContour2D& contour = *record.working;
  const double length = contour.length(), end = contour.endParam();
  for (Split& split : splits) contour.normalizeParam(split.param);
  std::stable_sort(splits.begin(), splits.end(), [](const Split& a, const Split& b) { return a.param < b.param; });

  // Complete the list, so that each two neighbours in it bound an edge.
  if (contour.isClosed()) {
    if (splits.empty()) {
      // A closed contour that meets nothing gets a node at its first vertex, and so becomes one
      // edge from that node back to itself.
      splits.push_back({0, static_cast<int>(nodes_.size())});
      nodes_.push_back({contour.vertices().front().point});
    }
    // Repeats the first split one turn later. With an end parameter of 4 and splits at 1.5 and 3,
    // the list becomes 1.5, 3, 5.5, and the last edge runs on through the contour's start. Edge
    // parameters can therefore exceed `endParam`.
    splits.push_back({splits.front().param + end, splits.front().node});
  } else {
    // A split within tolerance of an end stands for that end, since a further one would bound an
    // edge too short to keep. An end that meets nothing has `kNoNode`.
    if (splits.empty() || contour.paramLengthDelta(0, splits.front().param) > tolerance_) {
      splits.insert(splits.begin(), {0, kNoNode});
    }
    if (contour.paramLengthDelta(splits.back().param, end) > tolerance_) splits.push_back({end, kNoNode});
  }

  for (std::size_t i = 1; i < splits.size(); ++i) {
    const Split &from = splits[i - 1], &to = splits[i];
    // Scales the parameter step by the length of the whole contour: with a length of 100, a step
    // of 0.01 counts as 1. Two splits at the same parameter end here.
    if ((to.param - from.param) * length <= tolerance_) return Status2D::kAmbiguous;
    // The edge points at its record, so `records_` must not be reallocated while edges exist.
    edges_.push_back({&record, {from.node, to.node}, {from.param, to.param}});
  }
  return Status2D::kOk;
}

}  // namespace Tolvar::TessmarkProfile2DBool
