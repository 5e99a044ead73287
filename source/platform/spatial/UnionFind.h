#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace spatial {

/// Disjoint sets of the numbers below a count. A set is named by its lowest member, so no name depends on the order
/// in which sets were joined.
class UnionFind {
public:
  explicit UnionFind(std::size_t count = 0) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0U); }

  std::size_t size() const { return parents_.size(); }

  /// Adds the next number, in a set of its own, and returns it.
  std::uint32_t add() { return parents_.emplace_back(static_cast<std::uint32_t>(parents_.size())); }

  /// The lowest member of the set that holds `member`.
  std::uint32_t find(std::uint32_t member) {
    while (parents_[member] != member) {
      parents_[member] = parents_[parents_[member]];
      member = parents_[member];
    }
    return member;
  }

  /// Joins the sets of two members. Returns false if they were in one set already.
  bool unite(std::uint32_t a, std::uint32_t b) {
    a = find(a);
    b = find(b);
    parents_[std::max(a, b)] = std::min(a, b);
    return a != b;
  }

private:
  std::vector<std::uint32_t> parents_;
};

}  // namespace spatial
