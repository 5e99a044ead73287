/*
 * Reroutes edges through vertices that lie on them or next to a crossing, so that the sweep can be
 * tried again. `DetourFinder` tests pairs of edges with overlapping boxes and collects the detours
 * in order along each edge. `untangle` then cuts off one triangle per detour, drops pieces that
 * cancel and replaces the caller's edges by the rest.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/planar/Orientation.h"
#include "platform/planar/Tiling.h"
#include "platform/spatial/BoxTree.h"

namespace planar {
namespace {

/// Garbage can have a quadratic number of edges near each other; no more than these pairs are looked at.
constexpr std::size_t kPairsInAnyCase = 4'000'000;
constexpr std::size_t kPairsPerEdge = 64;

/// An edge is to pass through a vertex.
struct Detour {
  std::uint32_t edge = 0;
  // The dot product with the whole edge, not a length, so it ranks detours of one edge only. On an
  // edge from (0, 0) to (4, 0), the vertex (3, 0) has 12.
  double along = 0;
  std::uint32_t vertex = 0;

  // Holds references, so it must not outlive the detour.
  auto key() const { return std::tie(edge, along, vertex); }
};

class DetourFinder {
public:
  DetourFinder(std::span<const Vec2> vertices, std::span<const Arrow> edges) : vertices_(vertices), edges_(edges) {}

  /// By edge, and along each edge.
  std::vector<Detour> find() {
    std::vector<spatial::Box> boxes;
    for (const auto& [from, to] : edges_) boxes.push_back(boxAround(vertices_[from], vertices_[to]));
    std::size_t pairsLeft = kPairsInAnyCase + kPairsPerEdge * edges_.size();
    spatial::BoxTree(boxes).forEachPair([&](std::uint32_t a, std::uint32_t b) {
      compare(a, b);
      return --pairsLeft > 0 && detours_.size() < kPairsPerEdge * edges_.size();
    });
    std::sort(detours_.begin(), detours_.end(), [](const Detour& a, const Detour& b) { return a.key() < b.key(); });
    const auto isSame = [](const Detour& a, const Detour& b) { return a.key() == b.key(); };
    // Edges that share a vertex can each report it for the same edge. A second cut there would
    // make a triangle with that vertex twice.
    detours_.erase(std::unique(detours_.begin(), detours_.end(), isSame), detours_.end());
    return detours_;
  }

  bool foundCrossing() const { return foundCrossing_; }

private:
  void compare(std::uint32_t a, std::uint32_t b) {
    // All four calls must run, as `meet` also notes touching vertices. A touch makes the product 0
    // and so is no crossing.
    const bool bStraddles = meet(a, edges_[b].from) * meet(a, edges_[b].to) < 0;
    const bool aStraddles = meet(b, edges_[a].from) * meet(b, edges_[a].to) < 0;
    if (!aStraddles || !bStraddles) return;
    foundCrossing_ = true;
    const std::pair<std::uint32_t, std::uint32_t> choices[] = {
        {a, edges_[b].from}, {a, edges_[b].to}, {b, edges_[a].from}, {b, edges_[a].to}};
    // The end nearest to the other edge is chosen, which moves the boundary least.
    const auto [edge, vertex] = *std::min_element(std::begin(choices), std::end(choices), [this](auto x, auto y) {
      return distance(x.first, x.second) < distance(y.first, y.second);
    });
    addDetour(edge, vertex);
  }

  /// The side of the edge on which the vertex lies. Notes a vertex in the middle of the edge.
  int meet(std::uint32_t edge, std::uint32_t vertex) {
    const auto [from, to] = edges_[edge];
    if (vertex == from || vertex == to) return 0;
    const int side = orientation(vertices_[from], vertices_[to], vertices_[vertex]);
    // Vertices are numbered in sweep order, so for collinear ones the numbers tell what lies
    // between. On an edge from 7 to 2, vertex 5 passes and 9 does not.
    if (side == 0 && (from < vertex) == (vertex < to)) addDetour(edge, vertex);
    return side;
  }

  double distance(std::uint32_t edge, std::uint32_t vertex) const {
    return distanceToSegment(vertices_[vertex], vertices_[edges_[edge].from], vertices_[edges_[edge].to]);
  }

  void addDetour(std::uint32_t edge, std::uint32_t vertex) {
    const Vec2 start = vertices_[edges_[edge].from];
    detours_.push_back({edge, dot(vertices_[vertex] - start, vertices_[edges_[edge].to] - start), vertex});
  }

  std::span<const Vec2> vertices_;
  std::span<const Arrow> edges_;
  std::vector<Detour> detours_;
  bool foundCrossing_ = false;
};

}  // namespace

Tidiness untangle(std::span<const Vec2> vertices, std::vector<Arrow>& edges, Sides& sides) {
  DetourFinder finder(vertices, edges);
  const std::vector<Detour> detours = finder.find();
  // Both cases return before `edges` or `sides` is touched.
  if (detours.empty() || (finder.foundCrossing() && detours.size() > edges.size())) return Tidiness::kTangled;

  std::vector<Arrow> pieces = edges;
  for (const Detour& detour : detours) {
    const Arrow rest = pieces[detour.edge];
    addTriangle(sides, rest.from, rest.to, detour.vertex);
    // The edge's own slot keeps the part still to be cut, which is why detours must be sorted. An
    // edge from A to B with detours P and Q yields the triangles A, B, P and P, B, Q and the
    // pieces AP, PQ and QB.
    pieces[detour.edge].from = detour.vertex;
    pieces.push_back({rest.from, detour.vertex});
  }
  const std::vector<std::uint32_t> twins = spatial::pairOpposites(pieces, vertices.size());
  edges.clear();
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    // A piece with a twin runs both ways and bounds nothing, so both are left out.
    if (twins[piece] == kNoIndex) edges.push_back(pieces[piece]);
  }
  return finder.foundCrossing() ? Tidiness::kFlawed : Tidiness::kSound;
}

}  // namespace planar
