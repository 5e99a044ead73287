#include "platform/planar/Nesting.h"

#include <algorithm>
#include <numeric>

#include "platform/planar/Boundary.h"
#include "platform/planar/Orientation.h"
#include "platform/planar/SweepLine.h"

namespace planar {
namespace {

struct LoopEdge {
  Vec2 left;
  Vec2 right;
  std::uint32_t loop = 0;
  double areaAbove = 0;  ///< the loop's area: positive if its inside lies above the edge, negative if below
};

std::vector<LoopEdge> collectEdges(const Polygon& polygon) {
  std::vector<LoopEdge> edges;
  edges.reserve(polygon.points.size());
  for (std::uint32_t loop = 0; loop < polygon.loopCount(); ++loop) {
    const std::span<const Vec2> points = polygon.loop(loop);
    const double area = signedArea(points);
    if (area == 0) continue;
    Vec2 from = points.back();
    for (const Vec2 to : points) {
      if (precedesInSweep(from, to)) edges.push_back({from, to, loop, area});
      if (precedesInSweep(to, from)) edges.push_back({to, from, loop, -area});
      from = to;
    }
  }
  return edges;
}

/// Whether `a` lies below `b`, which starts no further left. Edges that overlap are stacked as if each loop had shrunk
/// a little, and a small loop more than a large one.
bool liesBelow(const LoopEdge& a, const LoopEdge& b) {
  if (const int side = orientation(a.left, a.right, b.left); side != 0) return side > 0;
  if (const int side = orientation(a.left, a.right, b.right); side != 0) return side > 0;
  if ((a.areaAbove > 0) != (b.areaAbove > 0)) return b.areaAbove > 0;
  if (a.areaAbove != b.areaAbove) return a.areaAbove > b.areaAbove;
  return a.areaAbove > 0 ? a.loop < b.loop : a.loop > b.loop;
}

std::vector<std::uint32_t> sortedBy(const std::vector<LoopEdge>& edges, Vec2 LoopEdge::*end) {
  std::vector<std::uint32_t> order(edges.size());
  std::iota(order.begin(), order.end(), 0U);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (edges[a].*end != edges[b].*end) return precedesInSweep(edges[a].*end, edges[b].*end);
    return end == &LoopEdge::left && liesBelow(edges[a], edges[b]);
  });
  return order;
}

struct Ancestry {
  bool isKnown = false;
  bool isHole = false;
  std::uint32_t parent = kNoIndex;  ///< the smallest loop around it
};

/// A sweep meets each loop at its lowest first edge. The edge below that belongs to its parent or to a sibling.
std::vector<Ancestry> findParents(const Polygon& polygon) {
  const std::vector<LoopEdge> edges = collectEdges(polygon);
  const std::vector<std::uint32_t> byEnd = sortedBy(edges, &LoopEdge::right);
  std::vector<Ancestry> loops(polygon.loopCount());
  SweepLine line(edges.size());
  auto ending = byEnd.begin();
  for (const std::uint32_t starting : sortedBy(edges, &LoopEdge::left)) {
    const LoopEdge& edge = edges[starting];
    while (!precedesInSweep(edge.left, edges[*ending].right)) line.erase(*ending++);
    const std::uint32_t floor = line.findHighest([&](std::uint32_t other) { return liesBelow(edges[other], edge); });
    line.insertAbove(floor, starting);

    if (loops[edge.loop].isKnown) continue;
    std::uint32_t parent = kNoIndex;
    if (floor != kNoIndex) parent = edges[floor].areaAbove > 0 ? edges[floor].loop : loops[edges[floor].loop].parent;
    loops[edge.loop] = {true, parent != kNoIndex && !loops[parent].isHole, parent};
  }
  return loops;
}

}  // namespace

std::vector<Region> nestLoops(const Polygon& polygon) {
  if (!isInRange(polygon)) return {};
  const std::vector<Ancestry> loops = findParents(polygon);
  std::vector<Region> regions;
  std::vector<std::size_t> regionOf(loops.size());
  for (std::uint32_t loop = 0; loop < loops.size(); ++loop) {
    regionOf[loop] = regions.size();
    if (loops[loop].isKnown && !loops[loop].isHole) regions.push_back({loop, {}});
  }
  for (std::uint32_t loop = 0; loop < loops.size(); ++loop) {
    if (loops[loop].isHole) regions[regionOf[loops[loop].parent]].holes.push_back(loop);
  }
  return regions;
}

}  // namespace planar
