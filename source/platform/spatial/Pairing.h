#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace spatial {

/// Stands for an index where there is none.
inline constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};

/// A directed edge between two numbered vertices.
struct Arrow {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

/// Gives each arrow a twin that runs the other way between the same vertices, or `kNoIndex` when none is left, in
/// linear time. An arrow from a vertex to itself is its own twin.
std::vector<std::uint32_t> pairOpposites(std::span<const Arrow> arrows, std::size_t vertexCount);

}  // namespace spatial
