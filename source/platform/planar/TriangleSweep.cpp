#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/planar/Orientation.h"
#include "platform/planar/SweepLine.h"
#include "platform/planar/Tiling.h"

namespace planar {
namespace {

/// A sliver that rounding has turned over gives windings of -1 or 2. More than that is no polygon.
constexpr int kMostWindings = 2;

/// Sweeps from left to right. Each *gap* between two neighbouring edges on the sweep line has a *front*: the chain of
/// vertices, from its lower edge to its upper one, to the left of which all is triangles already. A vertex that joins
/// a front cuts off every triangle that it can see.
class TriangleSweep {
public:
  TriangleSweep(std::span<const Vec2> vertices, std::span<const Arrow> edges, Sides& sides)
      : vertices_(vertices),
        edges_(edges),
        sides_(sides),
        line_(edges.size()),
        events_(vertices.size()),
        states_(edges.size()) {
    links_.reserve(2 * edges.size());
    for (std::uint32_t edge = 0; edge < edges.size(); ++edge) {
      states_[edge].nextStarting = std::exchange(events_[leftEnd(edge)].firstStarting, edge);
      events_[rightEnd(edge)].someEnding = edge;
      ++events_[rightEnd(edge)].endingCount;
    }
  }

  Tidiness run() {
    for (vertex_ = 0; vertex_ < vertices_.size(); ++vertex_) {
      if (!passVertex()) return Tidiness::kTangled;
    }
    return tidiness_;
  }

private:
  struct Event {
    std::uint32_t firstStarting = kNoIndex;
    std::uint32_t someEnding = kNoIndex;
    std::uint32_t endingCount = 0;
  };

  struct FrontLink {
    std::uint32_t vertex;
    std::uint32_t down;
    std::uint32_t up;
  };

  /// Outside, where the winding is zero, there is no front.
  struct Gap {
    int winding = 0;
    std::uint32_t lowest = kNoIndex;
    std::uint32_t highest = kNoIndex;
    std::uint32_t newest = kNoIndex;  ///< the link furthest right, which every point of the gap can see
  };

  struct EdgeState {
    Gap gapAbove;
    std::uint32_t nextStarting = kNoIndex;
  };

  std::uint32_t leftEnd(std::uint32_t edge) const { return std::min(edges_[edge].from, edges_[edge].to); }
  std::uint32_t rightEnd(std::uint32_t edge) const { return std::max(edges_[edge].from, edges_[edge].to); }
  bool endsHere(std::uint32_t edge) const { return edge != kNoIndex && rightEnd(edge) == vertex_; }
  Gap& gapAbove(std::uint32_t edge) { return edge == kNoIndex ? bottom_ : states_[edge].gapAbove; }

  /// 1 if the current vertex is above the edge.
  int sideOf(std::uint32_t edge) const {
    return orientation(vertices_[leftEnd(edge)], vertices_[rightEnd(edge)], vertices_[vertex_]);
  }

  bool passVertex() {
    const Event& event = events_[vertex_];
    if (event.endingCount == 0 && event.firstStarting == kNoIndex) return true;
    const std::uint32_t floor = findFloor(event);
    Gap& lower = gapAbove(floor);
    Gap upper;
    if (event.endingCount == 0) {
      upper = split(lower);
    } else {
      joinFromAbove(lower);
      for (std::uint32_t i = 0; i < event.endingCount; ++i) {
        const std::uint32_t edge = line_.above(floor);
        if (!endsHere(edge)) return false;
        upper = gapAbove(edge);
        joinFromBelow(upper);
        line_.erase(edge);
      }
    }

    // A gap that is open at every vertex that touches it is open throughout, so this finds every crossing.
    const std::uint32_t ceiling = line_.above(floor);
    if ((floor != kNoIndex && sideOf(floor) <= 0) || (ceiling != kNoIndex && sideOf(ceiling) >= 0)) return false;
    if (event.firstStarting != kNoIndex) return startEdges(event, floor, upper);
    merge(lower, upper);
    return true;
  }

  /// The edge directly below the current vertex.
  std::uint32_t findFloor(const Event& event) const {
    if (event.endingCount == 0) return line_.findHighest([this](std::uint32_t edge) { return sideOf(edge) > 0; });
    std::uint32_t edge = event.someEnding;
    while (endsHere(edge)) edge = line_.below(edge);
    return edge;
  }

  bool startEdges(const Event& event, std::uint32_t floor, const Gap& upper) {
    starting_.clear();
    for (std::uint32_t edge = event.firstStarting; edge != kNoIndex; edge = states_[edge].nextStarting) {
      starting_.push_back(edge);
    }
    // A heap sort stays within its range even if coordinates so small that the test underflows spoil the order.
    const auto isLower = [this](std::uint32_t a, std::uint32_t b) {
      const int side = orientation(vertices_[vertex_], vertices_[rightEnd(a)], vertices_[rightEnd(b)]);
      return side == 0 ? a < b : side > 0;
    };
    std::make_heap(starting_.begin(), starting_.end(), isLower);
    std::sort_heap(starting_.begin(), starting_.end(), isLower);

    for (const std::uint32_t edge : starting_) {
      const int winding = gapAbove(floor).winding + (edges_[edge].from == vertex_ ? 1 : -1);
      if (std::abs(winding) > kMostWindings) return false;
      if (winding < 0 || winding > 1) tidiness_ = Tidiness::kFlawed;
      gapAbove(edge) = edge == starting_.back() ? upper : open(winding);
      line_.insertAbove(std::exchange(floor, edge), edge);
    }
    return true;
  }

  std::uint32_t addLink(std::uint32_t vertex, std::uint32_t down, std::uint32_t up) {
    const auto link = static_cast<std::uint32_t>(links_.size());
    links_.push_back({vertex, down, up});
    if (down != kNoIndex) links_[down].up = link;
    if (up != kNoIndex) links_[up].down = link;
    return link;
  }

  Gap open(int winding) {
    if (winding == 0) return {};
    const std::uint32_t link = addLink(vertex_, kNoIndex, kNoIndex);
    return {winding, link, link, link};
  }

  /// Parts the front at its newest vertex. Leaves the lower part in `gap` and returns the upper.
  Gap split(Gap& gap) {
    if (gap.winding == 0) return {};
    const std::uint32_t copy = addLink(links_[gap.newest].vertex, kNoIndex, links_[gap.newest].up);
    Gap upper{gap.winding, copy, gap.highest == gap.newest ? copy : gap.highest, copy};
    gap.highest = gap.newest;
    joinFromAbove(gap);
    joinFromBelow(upper);
    return upper;
  }

  /// Both fronts end at the current vertex.
  void merge(Gap& lower, const Gap& upper) {
    if (lower.winding == 0) return;
    const std::uint32_t next = links_[upper.lowest].up;
    links_[lower.highest].up = next;
    links_[next].down = lower.highest;
    lower.highest = upper.highest;
  }

  void joinFromBelow(Gap& gap) {
    if (gap.winding == 0) return;
    std::uint32_t link = gap.lowest;
    while (cutsOff(link, links_[link].up, gap.winding)) link = links_[link].up;
    gap.lowest = gap.newest = addLink(vertex_, kNoIndex, link);
  }

  void joinFromAbove(Gap& gap) {
    if (gap.winding == 0) return;
    std::uint32_t link = gap.highest;
    while (cutsOff(links_[link].down, link, gap.winding)) link = links_[link].down;
    gap.highest = gap.newest = addLink(vertex_, link, kNoIndex);
  }

  /// Makes the triangle between the current vertex and two links of a front, if it sees them.
  bool cutsOff(std::uint32_t lowerLink, std::uint32_t upperLink, int winding) {
    if (lowerLink == kNoIndex || upperLink == kNoIndex) return false;
    std::uint32_t first = links_[lowerLink].vertex, last = links_[upperLink].vertex;
    if (orientation(vertices_[first], vertices_[vertex_], vertices_[last]) <= 0) return false;
    if (winding < 0) std::swap(first, last);
    for (int i = 0; i < std::abs(winding); ++i) addTriangle(sides_, first, vertex_, last);
    return true;
  }

  std::span<const Vec2> vertices_;
  std::span<const Arrow> edges_;
  Sides& sides_;
  SweepLine line_;
  std::vector<Event> events_;
  std::vector<EdgeState> states_;
  std::vector<FrontLink> links_;
  std::vector<std::uint32_t> starting_;
  Gap bottom_;
  std::uint32_t vertex_ = 0;
  Tidiness tidiness_ = Tidiness::kSound;
};

}  // namespace

Tidiness sweepTriangles(std::span<const Vec2> vertices, std::span<const Arrow> edges, Sides& sides) {
  const std::size_t before = sides.size();
  const Tidiness tidiness = TriangleSweep(vertices, edges, sides).run();
  if (tidiness == Tidiness::kTangled) sides.resize(before);
  return tidiness;
}

}  // namespace planar
