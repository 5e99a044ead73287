#pragma once

#include <cstdint>
#include <vector>

#include "platform/planar/Polygon.h"

namespace planar {

/// One connected piece of a polygon, as loop numbers.
struct Region {
  std::uint32_t outline = 0;
  std::vector<std::uint32_t> holes;  ///< ascending
};

/// Groups loops into regions, ordered by outline, in O(n log n). A loop inside an even number of others is an outline,
/// and the loops directly inside it are its holes: the direction of a loop does not matter. Loops may touch but not
/// cross; if they do cross, the grouping is arbitrary. Loops without area are left out.
std::vector<Region> nestLoops(const Polygon& polygon);

}  // namespace planar
