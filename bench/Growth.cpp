#include "Growth.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {
namespace {

std::map<std::string, Growth>& promises() {
  static std::map<std::string, Growth> byName;
  return byName;
}

/// Prints the usual table and remembers each benchmark's best time.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
  GrowthReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = times_.try_emplace(run.benchmark_name(), time).first->second;
      best = std::min(best, time);
    }
  }

  /// Prints a line for each promise that was measured; false if one is broken.
  bool reportGrowth() const {
    bool kept = true;
    for (const auto& [name, growth] : promises()) {
      const auto small = times_.find(name + '/' + std::to_string(growth.small));
      const auto large = times_.find(name + '/' + std::to_string(growth.large));
      if (small == times_.end() || large == times_.end()) continue;
      const double ratio = large->second / small->second;
      const bool within = ratio <= growth.limit;
      std::printf("%-40s %6.1f times as long (limit %g)%s\n", name.c_str(), ratio, growth.limit, within ? "" : " OVER");
      kept = kept && within;
    }
    return kept;
  }

private:
  std::map<std::string, double> times_;
};

}  // namespace

bool measureGrowth(const char* name, void (*workload)(benchmark::State&), Growth growth) {
  benchmark::RegisterBenchmark(name, workload)->Arg(growth.small)->Arg(growth.large)->Unit(benchmark::kMicrosecond);
  promises().emplace(name, growth);
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // The heap keeps what a small workload frees, but would hand a large one's memory back to the system and fetch it
  // anew in each iteration. A ratio would then measure page faults.
  mallopt(M_TRIM_THRESHOLD, -1);
  mallopt(M_MMAP_MAX, 0);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.reportGrowth() ? 0 : 1;
}
