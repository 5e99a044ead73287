#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "support/Polygons.h"

namespace support {

/// A random set of unit cubes. It has cavities, tunnels, and lumps and holes that touch along edges and at corners.
struct Voxels {
  int volume = 0;
  std::vector<Corners> sides;  ///< the unit squares of its boundary, in random order

  Voxels(std::mt19937& random, int size) {
    const auto percent = 30 + random() % 60;
    std::map<std::array<int, 3>, bool> isFull;
    std::vector<std::array<int, 3>> cells;
    for (int i = 0; i < size * size * size; ++i) {
      if (i > 0 && random() % 100 >= percent) continue;
      cells.push_back({i % size, i / size % size, i / size / size});
      isFull[cells.back()] = true;
    }
    volume = static_cast<int>(cells.size());
    for (const std::array<int, 3>& cell : cells) {
      for (int side = 0; side < 6; ++side) {
        std::array<int, 3> neighbour = cell;
        neighbour[static_cast<std::size_t>(side / 2)] += side % 2 ? 1 : -1;
        if (isFull[neighbour]) continue;
        sides.push_back(cubeSide(Tolvar::Point3d(cell[0], cell[1], cell[2]), side / 2, side % 2));
        std::swap(sides.back(), sides[random() % sides.size()]);
      }
    }
  }
};

}  // namespace support
