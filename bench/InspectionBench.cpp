#include <cmath>

#include "Growth.h"
#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/PointLocator.h"

namespace {

using solid::Vec3;

int sideOf(const benchmark::State& state) { return static_cast<int>(std::lround(std::sqrt(state.range(0)))); }

/// A slab with a square grid of holes. Its two large faces are the hard part.
solid::Polyhedron slab(int side) {
  solid::Polyhedron holes;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      append(holes, solid::makeBlock({2.0 * column + 1, 2.0 * row + 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    }
  }
  const double size = 2.0 * side + 1;
  return combine(solid::makeBlock({}, {size, 0, 0}, {0, size, 0}, {0, 0, 1}), holes, solid::Operation::kSubtract);
}

void checkSlab(benchmark::State& state) {
  const solid::Polyhedron shape = slab(sideOf(state));
  for (auto _ : state) {
    if (!findProblems(shape, solid::CheckDepth::kGeometry).empty()) state.SkipWithError("the slab is not sound");
  }
}
BENCHMARK_GROWTH(checkSlab, 400, 4'000, 20);

void locateInSlab(benchmark::State& state) {
  const int side = sideOf(state);
  const solid::PointLocator locator(slab(side));
  for (auto _ : state) {
    for (int fifth = 0; fifth < 5; ++fifth) {
      const int cell = fifth * side / 5;
      const Vec3 inMaterial{2.0 * cell + 0.3, 2.0 * cell + 0.4, 0.5};
      const bool isRight = locator.locate(inMaterial).place == solid::Place::kInside &&
                           locator.locate(inMaterial + Vec3{1, 1, 0}).place == solid::Place::kOutside;
      if (!isRight) state.SkipWithError("a point was located wrongly");
    }
  }
}
BENCHMARK_GROWTH(locateInSlab, 100, 10'000, 10);

}  // namespace
