/*
 * Times the check of a perforated slab and of a slanting rod, and the lookup of points in such a
 * slab. The shapes and the locator are made before the timed loop, so only the checks and lookups
 * are measured. A wrong answer marks the run as failed.
 */
#include <cmath>
#include <numbers>

#include "Growth.h"
#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/PointLocator.h"
#include "platform/kernel/solid/Sweep.h"

namespace {

using solid::Vec3;

// A size that is no square is rounded: 4,000 holes become 63 * 63 = 3,969.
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

void check(benchmark::State& state, const solid::Polyhedron& shape) {
  for (auto _ : state) {
    if (!findProblems(shape, solid::CheckDepth::kGeometry).empty()) state.SkipWithError("the shape is not sound");
  }
}

void checkSlab(benchmark::State& state) { check(state, slab(sideOf(state))); }
BENCHMARK_GROWTH(checkSlab, 400, 4'000, 20);

void checkSlantingRod(benchmark::State& state) {
  solid::Polyhedron disc;
  for (int corner = 0; corner < state.range(0); ++corner) {
    const double angle = 2 * std::numbers::pi * corner / static_cast<double>(state.range(0));
    disc.addCorner(disc.addPoint({std::cos(angle), std::sin(angle), 0}));
  }
  disc.closeLoop();
  disc.closeFace();
  check(state, sweep(disc, Vec3{10, 10, 10}));
}
BENCHMARK_GROWTH(checkSlantingRod, 400, 4'000, 20);

void locateInSlab(benchmark::State& state) {
  const int side = sideOf(state);
  const solid::PointLocator locator(slab(side));
  for (auto _ : state) {
    for (int fifth = 0; fifth < 5; ++fifth) {
      // Five cells on the diagonal at either size; a side of 10 gives 0, 2, 4, 6 and 8. Holes
      // start at 2 * cell + 1, so for cell 0 the point (0.3, 0.4) is in the material and (1.3,
      // 1.4) is in the hole.
      const int cell = fifth * side / 5;
      const Vec3 inMaterial{2.0 * cell + 0.3, 2.0 * cell + 0.4, 0.5};
      const bool isRight = locator.locate(inMaterial).place == solid::Place::kInside &&
                           locator.locate(inMaterial + Vec3{1, 1, 0}).place == solid::Place::kOutside;
      if (!isRight) state.SkipWithError("a point was located wrongly");
    }
  }
}
// The holes grow a hundredfold but the time may grow only tenfold, so a lookup that visits every
// face would break the limit.
BENCHMARK_GROWTH(locateInSlab, 100, 10'000, 10);

}  // namespace
