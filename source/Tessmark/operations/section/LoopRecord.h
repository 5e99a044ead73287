#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace Tolvar {

/// The edges of a loop in a `SegmentGraph3d`, in the order in which it runs through them.
class LoopRecord {
public:
  const std::vector<int>& edges() const { return edges_; }
  int size() const { return static_cast<int>(edges_.size()); }
  int front() const { return edges_.front(); }
  int back() const { return edges_.back(); }
  bool contains(int edge) const { return std::ranges::find(edges_, edge) != edges_.end(); }
  /// The sum of the edges' indices: a key that does not depend on where the loop starts.
  std::uint32_t sum() const { return sum_; }

  void append(int edge) {
    edges_.push_back(edge);
    sum_ += static_cast<std::uint32_t>(edge);
  }
  void popBack() {
    sum_ -= static_cast<std::uint32_t>(back());
    edges_.pop_back();
  }
  void clear() { *this = {}; }

  /// Whether both run through the same edges in the same direction, wherever they start.
  bool operator==(const LoopRecord& other) const {
    if (size() != other.size() || sum_ != other.sum_) return false;
    if (edges_.empty()) return true;
    const auto start = std::ranges::find(other.edges_, front());
    return std::equal(start, other.edges_.end(), edges_.begin()) &&
           std::equal(other.edges_.begin(), start, edges_.begin() + (other.edges_.end() - start));
  }

private:
  std::vector<int> edges_;
  std::uint32_t sum_ = 0;
};

/// Loops by their sums; those of one sum in the order in which they were found.
using LoopMap = std::multimap<std::uint32_t, LoopRecord>;

}  // namespace Tolvar
