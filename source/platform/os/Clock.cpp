/*
 * Supplies a millisecond count from the system, or from a replacement function while one is set.
 */
#include "platform/os/Clock.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#endif

namespace os {
namespace {

constinit Clock gReplacement = nullptr;

std::uint32_t systemTickCount() {
#ifdef _WIN32
  return GetTickCount();
#else
  // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
#endif
}

}  // namespace

std::uint32_t tickCount() { return gReplacement ? gReplacement() : systemTickCount(); }

Clock replaceClock(Clock replacement) { return std::exchange(gReplacement, replacement); }

}  // namespace os
