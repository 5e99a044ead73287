#include <Tolvar/Body.h>

#include "Growth.h"

namespace {

using Tolvar::Body;
using Tolvar::Point3d;
using Tolvar::Vector3d;

constexpr double kThickness = 0.25;

Body window(double x, double z) { return Body::box({x, 0, z}, {1.25, kThickness, 1.5}); }

/// Fails the run unless the body has the faces that the workload is meant to produce.
void expectFaces(benchmark::State& state, const Body& body, int count) {
  if (body.faceCount() != count) state.SkipWithError("the result is wrong");
}

/// Walls of three windows each, where the cost is that of starting and finishing a Boolean.
void smallWalls(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      Body wall = Body::box({8.0 * i, 0, 0}, {8, kThickness, 3});
      for (const double x : {1.0, 3.0, 5.0}) wall -= window(8.0 * i + x, 1);
      expectFaces(state, wall, 18);
    }
  }
}
BENCHMARK_GROWTH(smallWalls, 20, 200, 15);

// The next two rebuild the whole body for each opening, so four times the openings may cost sixteen times the time.

void facade(benchmark::State& state) {
  constexpr int kColumns = 25;
  const int count = static_cast<int>(state.range(0)), rows = count / kColumns;
  for (auto _ : state) {
    Body wall = Body::box({0, 0, 0}, {2.0 * kColumns + 1, kThickness, 3.0 * rows});
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < kColumns; ++column) wall -= window(1 + 2.0 * column, 1 + 3.0 * row);
    }
    expectFaces(state, wall, 6 + 4 * count);
  }
}
BENCHMARK_GROWTH(facade, 100, 400, 24);

void slabWithRoundHoles(benchmark::State& state) {
  constexpr int kColumns = 10, kSides = 24;
  const int count = static_cast<int>(state.range(0)), rows = count / kColumns;
  for (auto _ : state) {
    Body slab = Body::box({0, 0, 0}, {kColumns + 1, rows + 1.0, kThickness});
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        slab -= Body::cylinder({Point3d(column, row, 0), Vector3d(0, 0, kThickness)}, 0.25, kSides);
      }
    }
    expectFaces(state, slab, 6 + kSides * count);
  }
}
BENCHMARK_GROWTH(slabWithRoundHoles, 30, 120, 24);

/// Four times the chords make sixteen times the faces.
void twoSpheres(benchmark::State& state) {
  const int chords = static_cast<int>(state.range(0));
  const Body blank = Body::sphere({0, 0, 0}, 10, chords), tool = Body::sphere({6.1, 3.7, 2.3}, 9, chords);
  for (auto _ : state) {
    if ((Body(blank) - tool).isNull()) state.SkipWithError("the Boolean failed");
  }
}
BENCHMARK_GROWTH(twoSpheres, 64, 256, 32);

/// Ten times the chords make a hundred times the faces.
void containsPoint(benchmark::State& state) {
  const Body ball = Body::sphere({0, 0, 0}, 10, static_cast<int>(state.range(0)));
  const Point3d inside[] = {{0.1, 0.2, 0.3}, {-5, 6, 1}, {3, -2, 8}}, outside[] = {{9, 9, 1}, {-7, 2, -8}, {20, 1, 2}};
  ball.contains(inside[0]);  // builds the twin and its index
  for (auto _ : state) {
    bool isRight = true;
    for (const Point3d& point : inside) isRight &= ball.contains(point) == Tolvar::PointInBodyLocation::kInside;
    for (const Point3d& point : outside) isRight &= ball.contains(point) == Tolvar::PointInBodyLocation::kOutside;
    if (!isRight) state.SkipWithError("a point is misplaced");
  }
}
BENCHMARK_GROWTH(containsPoint, 32, 320, 10);

}  // namespace
