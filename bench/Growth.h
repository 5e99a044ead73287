#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// A promise about how the cost of a workload grows with its size.
struct Growth {
  std::int64_t small;
  std::int64_t large;
  double limit;  ///< the large size may take at most this many times as long as the small one
};

/// Registers the workload at both sizes, which it reads from `state.range(0)`. After the run the program prints the
/// ratio of the two times, and fails if that is over the limit. Returns true, to initialise a constant with.
bool measureGrowth(const char* name, void (*workload)(benchmark::State&), Growth growth);

}  // namespace bench

#define BENCHMARK_GROWTH(workload, ...) \
  [[maybe_unused]] static const bool workload##Registered = bench::measureGrowth(#workload, workload, {__VA_ARGS__})
