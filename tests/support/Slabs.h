/*
 * Builds prisms of unit height as indexed face loops, each a corner count followed by point
 * indices. One pass over the boundaries emits the side quads at once and gathers the two caps
 * separately, so that each cap's outer loop and its holes stay contiguous.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Tessmark/construct/IndexedFaces.h"

namespace support {

using Outline = std::vector<Tolvar::Point2d>;

/// The solid from z = 0 to 1 over a counter-clockwise outline and its clockwise holes, made without any Boolean.
inline Tolvar::Body slab(const std::vector<Outline>& boundaries) {
  Tolvar::IndexedFaces lists;
  std::vector<std::int32_t> top, bottom;
  for (const Outline& boundary : boundaries) {
    const auto first = static_cast<std::int32_t>(lists.points.size()),
               count = static_cast<std::int32_t>(boundary.size());
    // Only the first boundary starts at point 0, so it must be the outer one; later counts are
    // negated to mark holes.
    top.push_back(first == 0 ? count : -count);
    bottom.push_back(top.back());
    for (std::int32_t i = 0; i < count; ++i) {
      lists.points.insert(lists.points.end(), {{boundary[i].x, boundary[i].y, 0}, {boundary[i].x, boundary[i].y, 1}});
      // Even indices lie at z = 0, odd ones above them; with first = 8 and count = 4, the last
      // side joins 14 back to 8.
      const std::int32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
      lists.loops.insert(lists.loops.end(), {4, here, next, next + 1, here + 1});
      top.push_back(here + 1);
      // Reversed order makes the bottom face down.
      bottom.push_back(first + 2 * (count - 1 - i));
    }
  }
  lists.loops.insert(lists.loops.end(), top.begin(), top.end());
  lists.loops.insert(lists.loops.end(), bottom.begin(), bottom.end());
  return buildBodyFromIndexedFaces(std::move(lists));
}

/// A slab with a grid of unit square holes, one unit apart.
inline Tolvar::Body perforatedSlab(int columns, int rows) {
  // Three columns give width 7, with holes starting at x = 1, 3 and 5.
  const double width = 2 * columns + 1, height = 2 * rows + 1;
  std::vector<Outline> boundaries{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double x = 2 * column + 1, y = 2 * row + 1;
      boundaries.push_back({{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}});
    }
  }
  return slab(boundaries);
}

}  // namespace support
