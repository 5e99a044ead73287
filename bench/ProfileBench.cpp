#include "Growth.h"
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"
#include "support/Profiles.h"

namespace {

using namespace support::profiles;

int segmentsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

/// Teeth of the given length, one unit wide and one apart, which stand on a bar along the x axis.
Profile2D comb(int segments, double toothLength) {
  const int teeth = segments / 4;
  std::vector<KxGePoint2d> corners{{0, -1}, {2.0 * teeth, -1}};
  for (int tooth = teeth; tooth > 0; --tooth) {
    const double right = 2.0 * tooth, left = right - 1;
    corners.insert(corners.end(), {{right, toothLength}, {left, toothLength}, {left, 0}, {left - 1, 0}});
  }
  return Profile2D(polygon(corners));
}

void unite(benchmark::State& state, const Profile2D& a, const Profile2D& b) {
  for (auto _ : state) {
    Profile2D result;
    if (!Tolvar::booleanProfiles(0, a, b, result)) state.SkipWithError("the union failed");
  }
}

void uniteContoursThatCrossTwice(benchmark::State& state) {
  unite(state, Profile2D(regularPolygon({0, 0}, 100, segmentsOf(state))),
        Profile2D(regularPolygon({70, 10}, 100, segmentsOf(state))));
}
BENCHMARK_GROWTH(uniteContoursThatCrossTwice, 1'000, 10'000, 20);

void uniteContoursThatCrossEverywhere(benchmark::State& state) {
  const int sides = segmentsOf(state);
  unite(state, Profile2D(regularPolygon({0, 0}, 1000, sides)),
        Profile2D(regularPolygon({0, 0}, 1000, sides, Tolvar::kPi / sides)));
}
BENCHMARK_GROWTH(uniteContoursThatCrossEverywhere, 1'000, 10'000, 20);

/// A ray along the comb, to tell inside from outside, would cross every tooth.
void uniteCombsThatShareSides(benchmark::State& state) {
  const Profile2D a = comb(segmentsOf(state), 10);
  unite(state, a, moved(a, KxGeMatrix2d::translation({0.5, 0})));
}
BENCHMARK_GROWTH(uniteCombsThatShareSides, 1'000, 10'000, 20);

/// A sweep along the teeth would hold them all at once, and their upright boxes all overlap.
void uniteTurnedCombsWithLongTeeth(benchmark::State& state) {
  const Profile2D a = comb(segmentsOf(state), 10.0 * segmentsOf(state));
  const KxGeMatrix2d site = KxGeMatrix2d::translation({1e6, -7e5}) * KxGeMatrix2d::rotation(0.7);
  unite(state, moved(a, site), moved(a, site * KxGeMatrix2d::translation({0.5, 0.25})));
}
BENCHMARK_GROWTH(uniteTurnedCombsWithLongTeeth, 1'000, 10'000, 20);

}  // namespace
