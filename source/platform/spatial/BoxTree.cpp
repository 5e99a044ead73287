#include "platform/spatial/BoxTree.h"

#include <utility>

namespace spatial {
namespace {

constexpr std::size_t kLeafSize = 4;

/// Below this depth a node is halved by count, which bounds the depth however the boxes cluster.
constexpr int kDeepestSpatialSplit = 48;

}  // namespace

struct BoxTree::Centre {
  double coordinates[3];
  std::uint32_t index;

  /// Moves to the front the centres in the lower half of their longest extent, and returns how many those are.
  static std::size_t partition(std::span<Centre> centres) {
    Box extent;
    for (const Centre& centre : centres) {
      extent.add(Vec3{centre.coordinates[0], centre.coordinates[1], centre.coordinates[2]});
    }
    const int axis = dominantAxis(extent.size());
    const double middle = extent.centre()[axis];
    std::size_t lowerCount = 0;
    for (Centre& centre : centres) {  // swapping every time is quicker than a branch that cannot be predicted
      const bool isLower = centre.coordinates[axis] < middle;
      std::swap(centre, centres[lowerCount]);
      lowerCount += isLower ? 1 : 0;
    }
    return lowerCount;
  }
};

BoxTree::BoxTree(std::span<const Box> boxes) {
  std::vector<Centre> centres;
  centres.reserve(boxes.size());
  for (std::uint32_t index = 0; index < boxes.size(); ++index) {
    const Vec3 centre = boxes[index].centre();
    if (!boxes[index].isEmpty()) centres.push_back({{centre.x, centre.y, centre.z}, index});
  }
  if (centres.empty()) return;
  items_.reserve(centres.size());
  nodes_.reserve(centres.size());
  addSubtree(centres, boxes, 0);
}

Box BoxTree::addSubtree(std::span<Centre> centres, std::span<const Box> boxes, int depth) {
  const std::size_t at = nodes_.size();
  nodes_.emplace_back();
  Node node;
  if (centres.size() <= kLeafSize) {
    node.firstItem = static_cast<std::uint32_t>(items_.size());
    node.itemCount = static_cast<std::uint32_t>(centres.size());
    for (const Centre& centre : centres) {
      items_.push_back({boxes[centre.index], centre.index});
      node.box.add(boxes[centre.index]);
    }
  } else {
    std::size_t split = depth < kDeepestSpatialSplit ? Centre::partition(centres) : 0;
    if (split == 0 || split == centres.size()) split = centres.size() / 2;
    node.box = addSubtree(centres.first(split), boxes, depth + 1);
    node.box.add(addSubtree(centres.subspan(split), boxes, depth + 1));
    node.size = static_cast<std::uint32_t>(nodes_.size() - at);
  }
  nodes_[at] = node;
  return node.box;
}

}  // namespace spatial
