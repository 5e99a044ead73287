#pragma once

#include <cstdint>

namespace os {

/// A sequence of 15-bit random numbers that is the same on every system. An algorithm whose result must not depend on
/// what ran before it keeps one of its own.
class Random {
public:
  static constexpr int kMax = 32767;

  /// The next number, from 0 to `kMax`.
  constexpr int next() {
    state_ = state_ * 1664525U + 1013904223U;
    return static_cast<int>(state_ >> 17);  // the low bits of such a generator have short periods
  }

  /// The next number, from 0 to 1.
  constexpr double nextFraction() { return static_cast<double>(next()) / kMax; }

private:
  std::uint32_t state_ = 1;
};

/// The calling thread's own sequence.
Random& threadRandom();

}  // namespace os
