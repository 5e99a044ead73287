#pragma once

#include <cstdint>

namespace Tolvar {

/// The colour index of a face or an edge.
using Color = std::int32_t;

inline constexpr Color gDefaultColor = 1;

constexpr Color defaultColor() { return gDefaultColor; }

}  // namespace Tolvar
