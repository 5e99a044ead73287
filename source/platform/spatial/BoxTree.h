#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/spatial/Box.h"
#include "platform/spatial/Ray.h"

namespace spatial {

/// A fixed hierarchy over a list of boxes, which names them by their positions in that list.
///
/// A query calls its visitor for each match, in an order that depends on the boxes alone. The visitor returns nothing,
/// or a bool: false ends the query. A query returns false when it was ended that way. Queries allocate nothing.
class BoxTree {
public:
  BoxTree() = default;
  /// Copies the boxes, in O(n log n). Empty ones are left out, and so never found.
  explicit BoxTree(std::span<const Box> boxes);

  /// The box around everything in the tree.
  Box bounds() const { return nodes_.empty() ? Box{} : nodes_.front().box; }

  /// Calls `visit(index)` for each box that `accepts(box)`. What accepts a box must accept every box around it; it
  /// may grow stricter during the query, as in a search for the nearest item.
  template <class Accepts, class Visit>
  bool forEachAccepted(Accepts&& accepts, Visit&& visit) const {
    for (std::size_t at = 0; at < nodes_.size();) {
      const Node& node = nodes_[at];
      if (!accepts(node.box)) {
        at += node.size;
        continue;
      }
      for (const Item& item : itemsOf(node)) {
        if (accepts(item.box) && !goesOn(visit, item.index)) return false;
      }
      ++at;
    }
    return true;
  }

  /// Calls `visit(index)` for each box that overlaps or touches `box`.
  template <class Visit>
  bool forEachOverlap(const Box& box, Visit&& visit) const {
    return forEachAccepted([&box](const Box& other) { return box.overlaps(other); }, visit);
  }

  /// Whether any box overlaps or touches `box`.
  bool overlapsAny(const Box& box) const {
    return !forEachOverlap(box, [](std::uint32_t) { return false; });
  }

  /// Calls `visit(index)` for each box that holds a point `origin + t * direction` with 0 <= t <= reach; the nearest
  /// does not come first. A box that the ray only grazes may be missed by rounding, so store boxes grown a little.
  template <class Visit>
  bool forEachOnRay(const Vec3& origin, const Vec3& direction, double reach, Visit&& visit) const {
    const Ray ray(origin, direction);
    return forEachAccepted([&ray, reach](const Box& box) { return ray.meets(box, reach); }, visit);
  }

  /// Calls `visit(index here, index in other)` for each pair of boxes that overlap or touch.
  template <class Visit>
  bool forEachPair(const BoxTree& other, Visit&& visit) const {
    return nodes_.empty() || other.nodes_.empty() || visitPairs(nodes_.front(), other, other.nodes_.front(), visit);
  }

  /// Calls `visit(i, j)` once for each two boxes of this tree that overlap or touch; i may be above or below j.
  template <class Visit>
  bool forEachPair(Visit&& visit) const {
    for (const Node& node : nodes_) {
      if (!node.isLeaf() && !visitPairs(node.firstChild(), *this, node.secondChild(), visit)) return false;
      const std::span<const Item> items = itemsOf(node);
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!visitItems(items[i], items.subspan(i + 1), visit)) return false;
      }
    }
    return true;
  }

private:
  struct Item {
    Box box;
    std::uint32_t index = 0;
  };

  /// Nodes are stored depth first, so a subtree is a run of `size` nodes. Only leaves have items.
  struct Node {
    Box box;
    std::uint32_t size = 1;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;

    bool isLeaf() const { return size == 1; }
    const Node& firstChild() const { return this[1]; }
    const Node& secondChild() const { return this[1 + firstChild().size]; }
  };

  struct Centre;

  Box addSubtree(std::span<Centre> centres, std::span<const Box> boxes, int depth);

  std::span<const Item> itemsOf(const Node& node) const { return {items_.data() + node.firstItem, node.itemCount}; }

  template <class Visit, class... Indices>
  static bool goesOn(Visit& visit, Indices... indices) {
    if constexpr (std::is_void_v<decltype(visit(indices...))>) {
      visit(indices...);
      return true;
    } else {
      return visit(indices...);
    }
  }

  template <class Visit>
  static bool visitItems(const Item& item, std::span<const Item> others, Visit& visit) {
    for (const Item& other : others) {
      if (item.box.overlaps(other.box) && !goesOn(visit, item.index, other.index)) return false;
    }
    return true;
  }

  template <class Visit>
  bool visitPairs(const Node& mine, const BoxTree& other, const Node& theirs, Visit& visit) const {
    if (!mine.box.overlaps(theirs.box)) return true;
    if (mine.size > theirs.size) {
      return visitPairs(mine.firstChild(), other, theirs, visit) &&
             visitPairs(mine.secondChild(), other, theirs, visit);
    }
    if (!theirs.isLeaf()) {
      return visitPairs(mine, other, theirs.firstChild(), visit) &&
             visitPairs(mine, other, theirs.secondChild(), visit);
    }
    for (const Item& item : itemsOf(mine)) {
      if (item.box.overlaps(theirs.box) && !visitItems(item, other.itemsOf(theirs), visit)) return false;
    }
    return true;
  }

  std::vector<Node> nodes_;
  std::vector<Item> items_;
};

}  // namespace spatial
