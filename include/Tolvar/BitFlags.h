#pragma once

#include <cstdint>

namespace Tolvar {

/// The word that has only bit `n` modulo 32 set.
constexpr std::uint32_t bitFlag(unsigned n) { return std::uint32_t{1} << (n % 32); }

/// Side codes come in the opposite pairs 1 and 2, 4 and 8, 16 and 32. Any other value is its own opposite.
constexpr std::uint32_t oppositeSideCode(std::uint32_t code) {
  if (code == 1 || code == 4 || code == 16) return code << 1;
  if (code == 2 || code == 8 || code == 32) return code >> 1;
  return code;
}

}  // namespace Tolvar
