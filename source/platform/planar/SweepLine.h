#pragma once

#include <cstdint>
#include <vector>

#include "platform/spatial/Pairing.h"

namespace planar {

/// The order, from bottom to top, of the edges that a sweep line crosses. The caller numbers the edges and does all the
/// comparing, so edges that cross can spoil the order but never the structure. Searching, inserting and erasing take
/// O(log n): it is a treap whose priorities are scrambled edge numbers.
class SweepLine {
public:
  static constexpr std::uint32_t kNoEdge = spatial::kNoIndex;

  explicit SweepLine(std::size_t edgeCount) : nodes_(edgeCount) {}

  std::uint32_t below(std::uint32_t edge) const { return nodes_[edge].neighbours[kDown]; }
  /// The edge above `kNoEdge` is the lowest.
  std::uint32_t above(std::uint32_t edge) const { return edge == kNoEdge ? lowest_ : nodes_[edge].neighbours[kUp]; }

  /// The highest edge for which `isBelow(edge)` holds, given that it holds for all below that one.
  template <class IsBelow>
  std::uint32_t findHighest(IsBelow&& isBelow) const {
    std::uint32_t found = kNoEdge;
    for (std::uint32_t edge = root_; edge != kNoEdge;) {
      const bool goesUp = isBelow(edge);
      if (goesUp) found = edge;
      edge = nodes_[edge].children[goesUp ? kUp : kDown];
    }
    return found;
  }

  /// Puts `edge` directly above `lower`, or at the bottom if that is `kNoEdge`.
  void insertAbove(std::uint32_t lower, std::uint32_t edge);
  void erase(std::uint32_t edge);

private:
  static constexpr int kDown = 0;
  static constexpr int kUp = 1;

  struct Node {
    std::uint32_t parent = kNoEdge;
    std::uint32_t children[2] = {kNoEdge, kNoEdge};
    std::uint32_t neighbours[2] = {kNoEdge, kNoEdge};
  };

  void makeNeighbours(std::uint32_t lower, std::uint32_t upper);
  std::uint32_t& linkTo(std::uint32_t edge);
  void rotateUp(std::uint32_t edge);

  std::vector<Node> nodes_;
  std::uint32_t root_ = kNoEdge;
  std::uint32_t lowest_ = kNoEdge;
};

}  // namespace planar
