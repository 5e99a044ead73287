#pragma once

#include <cstdint>

namespace os {

using Clock = std::uint32_t (*)();

/// Milliseconds since some moment. The count wraps, so only the unsigned difference of two counts has a meaning.
std::uint32_t tickCount();

/// Lets a test supply the ticks, or the system again for null. Returns the previous replacement.
Clock replaceClock(Clock replacement);

}  // namespace os
