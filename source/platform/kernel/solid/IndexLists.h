#pragma once

#include <vector>

#include "platform/kernel/solid/Index.h"

namespace solid {

/// A short list of indices for each key, all in one pool. A list is read from its newest value to its oldest, and may
/// be read while values are added.
class IndexLists {
public:
  struct Iterator {
    const IndexLists* lists;
    Index node;

    Index operator*() const { return lists->nodes_[node].value; }
    void operator++() { node = lists->nodes_[node].next; }
    bool operator==(const Iterator& other) const { return node == other.node; }
  };

  struct List {
    Iterator first;

    Iterator begin() const { return first; }
    Iterator end() const { return {first.lists, kNone}; }
    bool empty() const { return first.node == kNone; }
    bool contains(Index wanted) const {
      for (const Index value : *this) {
        if (value == wanted) return true;
      }
      return false;
    }
  };

  /// The count is only a hint: any key may be used.
  explicit IndexLists(Index keyCount) : heads_(keyCount, kNone) { nodes_.reserve(kUsualValueCount); }

  List operator[](Index key) const { return {{this, key < heads_.size() ? heads_[key] : kNone}}; }

  void add(Index key, Index value) {
    if (key >= heads_.size()) heads_.resize(2 * std::size_t{key} + 1, kNone);
    nodes_.push_back({key, value, heads_[key]});
    heads_[key] = sizeOf(nodes_) - 1;
  }

  /// Empties all lists, in a time that does not depend on the number of keys.
  void clear() {
    for (const Node& node : nodes_) heads_[node.key] = kNone;
    nodes_.clear();
  }

private:
  static constexpr Index kUsualValueCount = 64;

  struct Node {
    Index key;
    Index value;
    Index next;
  };

  std::vector<Index> heads_;
  std::vector<Node> nodes_;
};

}  // namespace solid
