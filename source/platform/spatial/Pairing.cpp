/*
 * Matches opposite arrows by linked lists of indices instead of sorting or hashing. A first pass
 * files each arrow under its lower vertex; a second walks those lists and lets arrows wait at
 * their higher vertex until an opposite one arrives.
 */
#include "platform/spatial/Pairing.h"

#include <algorithm>
#include <utility>

namespace spatial {

// Vertex numbers must be below `vertexCount`, as they index the lists unchecked.
std::vector<std::uint32_t> pairOpposites(std::span<const Arrow> arrows, std::size_t vertexCount) {
  std::vector<std::uint32_t> twins(arrows.size(), kNoIndex);
  std::vector<std::uint32_t> links(2 * vertexCount + arrows.size(), kNoIndex);
  const std::span firstAtLower = std::span(links).first(vertexCount);
  const std::span waitingAtHigher = std::span(links).subspan(vertexCount, vertexCount);
  const std::span next = std::span(links).last(arrows.size());

  const auto lowerEnd = [arrows](std::uint32_t arrow) { return std::min(arrows[arrow].from, arrows[arrow].to); };
  // Running backwards while pushing to the front leaves each list in ascending order.
  for (auto arrow = static_cast<std::uint32_t>(arrows.size()); arrow-- > 0;) {
    if (arrows[arrow].from == arrows[arrow].to) {
      twins[arrow] = arrow;
    } else {
      next[arrow] = std::exchange(firstAtLower[lowerEnd(arrow)], arrow);
    }
  }

  // The arrows of one lower end wait on a stack at their higher end. Those on one stack all run the same way.
  for (std::uint32_t lower = 0; lower < vertexCount; ++lower) {
    for (std::uint32_t arrow = firstAtLower[lower]; arrow != kNoIndex;) {
      // Read now, because `next[arrow]` becomes the stack link if the arrow has to wait.
      const std::uint32_t following = next[arrow];
      std::uint32_t& waiting = waitingAtHigher[std::max(arrows[arrow].from, arrows[arrow].to)];
      // A stack left over from an earlier lower end is dropped here, which saves clearing the
      // heads for each vertex.
      if (waiting != kNoIndex && lowerEnd(waiting) != lower) waiting = kNoIndex;
      if (waiting != kNoIndex && arrows[waiting].from == arrows[arrow].to) {
        twins[arrow] = waiting;
        twins[waiting] = arrow;
        // The latest waiting arrow goes first: with 1-2, 1-2, 2-1 as arrows 0, 1, 2, arrow 2 pairs
        // with 1 and 0 keeps `kNoIndex`.
        waiting = next[waiting];
      } else {
        next[arrow] = std::exchange(waiting, arrow);
      }
      arrow = following;
    }
  }
  return twins;
}

}  // namespace spatial
