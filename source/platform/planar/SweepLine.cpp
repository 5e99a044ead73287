/*
 * Keeps the edges in a treap whose nodes also form a doubly linked list. The list answers `above`
 * and `below` without a search, and the tree serves `findHighest`. Inserting and erasing first
 * mend the list, then the tree, where `rotateUp` changes the shape but not the order.
 */
#include "platform/planar/SweepLine.h"

namespace planar {
namespace {

// Each step can be undone modulo 2^32, so different edges never share a priority.
std::uint32_t priorityOf(std::uint32_t edge) {
  constexpr std::uint32_t kOddMultiplier = 0x9E3779B1U;
  edge *= kOddMultiplier;
  edge ^= edge >> 15;
  return edge * kOddMultiplier;
}

}  // namespace

void SweepLine::insertAbove(std::uint32_t lower, std::uint32_t edge) {
  // Read first, because `makeNeighbours` overwrites this link.
  const std::uint32_t upper = above(lower);
  Node& node = nodes_[edge] = {};
  makeNeighbours(lower, edge);
  makeNeighbours(edge, upper);

  // Of two neighbours, one has no child on the side towards the other.
  if (lower != kNoEdge && nodes_[lower].children[kUp] == kNoEdge) {
    node.parent = lower;
    nodes_[lower].children[kUp] = edge;
  } else if (upper != kNoEdge) {
    node.parent = upper;
    nodes_[upper].children[kDown] = edge;
  } else {
    root_ = edge;
  }
  while (node.parent != kNoEdge && priorityOf(edge) > priorityOf(node.parent)) rotateUp(edge);
}

void SweepLine::erase(std::uint32_t edge) {
  const Node& node = nodes_[edge];
  makeNeighbours(node.neighbours[kDown], node.neighbours[kUp]);
  while (node.children[kDown] != kNoEdge && node.children[kUp] != kNoEdge) {
    // Raising the child of higher priority keeps the heap order among the nodes that stay. The
    // loop ends when at most one child is left to take the edge's place.
    rotateUp(node.children[priorityOf(node.children[kUp]) > priorityOf(node.children[kDown]) ? kUp : kDown]);
  }
  const std::uint32_t child = node.children[node.children[kUp] != kNoEdge ? kUp : kDown];
  linkTo(edge) = child;
  if (child != kNoEdge) nodes_[child].parent = node.parent;
}

void SweepLine::makeNeighbours(std::uint32_t lower, std::uint32_t upper) {
  (lower == kNoEdge ? lowest_ : nodes_[lower].neighbours[kUp]) = upper;
  if (upper != kNoEdge) nodes_[upper].neighbours[kDown] = lower;
}

std::uint32_t& SweepLine::linkTo(std::uint32_t edge) {
  if (nodes_[edge].parent == kNoEdge) return root_;
  Node& parent = nodes_[nodes_[edge].parent];
  return parent.children[parent.children[kUp] == edge ? kUp : kDown];
}

void SweepLine::rotateUp(std::uint32_t edge) {
  const std::uint32_t parent = nodes_[edge].parent;
  const int side = nodes_[parent].children[kUp] == edge ? kUp : kDown;
  // The inner subtree lies between the edge and its parent in the order, so it can change hands
  // without disturbing it.
  const std::uint32_t inner = nodes_[edge].children[1 - side];
  // Must come before the parent's own link changes, since `linkTo` follows it.
  linkTo(parent) = edge;
  nodes_[edge].parent = nodes_[parent].parent;
  nodes_[edge].children[1 - side] = parent;
  nodes_[parent].parent = edge;
  nodes_[parent].children[side] = inner;
  if (inner != kNoEdge) nodes_[inner].parent = parent;
}

}  // namespace planar
