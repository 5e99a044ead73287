#include <cmath>
#include <random>
#include <vector>

#include <Tolvar/Body.h>

#include "Growth.h"
#include "Tessmark/construct/IndexedFaces.h"

namespace {

using namespace Tolvar;

const Vector3d kUp(0, 0, 1);

/// Times `make`, which must give a body of about as many faces as the size of the run.
///
/// Both sizes hold equally many faces before they release them. Otherwise a small body would be built again and again
/// in memory that is still in the processor's cache, and a large one never.
template <class Make>
void construct(benchmark::State& state, Make make) {
  constexpr std::int64_t kFacesHeld = 100'000;
  const std::int64_t batch = kFacesHeld / state.range(0);
  while (state.KeepRunningBatch(batch)) {
    std::vector<Body> held;
    while (std::ssize(held) < batch) held.push_back(make());
    const double share = held.back().faceCount() / static_cast<double>(state.range(0));
    if (std::abs(share - 1) > 0.05) state.SkipWithError("the body has the wrong number of faces");
  }
}

/// A concave outline beside the Y axis.
std::vector<Point3d> gear(std::int64_t corners) {
  const auto radius = static_cast<double>(corners);
  std::vector<Point3d> points;
  for (std::int64_t i = 0; i < corners; ++i) {
    const double angle = kTwoPi * static_cast<double>(i) / radius, reach = radius - (i % 2 == 0 ? 0 : 3);
    points.emplace_back(2 * radius + reach * std::cos(angle), reach * std::sin(angle), 0);
  }
  return points;
}

void constructSphere(benchmark::State& state) {
  const auto chords = static_cast<int>(std::sqrt(2 * state.range(0)));
  construct(state, [chords] { return Body::sphere({1, 2, 3}, 10, chords); });
}
BENCHMARK_GROWTH(constructSphere, 9'800, 98'000, 20);

void constructRevolution(benchmark::State& state) {
  constexpr int kSteps = 100;
  const std::vector<Point3d> points = gear(state.range(0) / kSteps);
  const auto count = static_cast<int>(points.size());
  construct(state,
            [&] { return Body::axisRevolution(points.data(), nullptr, count, kUp, Line3d::kYAxis, 2 * kPi, kSteps); });
}
BENCHMARK_GROWTH(constructRevolution, 10'000, 100'000, 20);

void constructExtrusion(benchmark::State& state) {
  const std::vector<Point3d> points = gear(state.range(0));
  construct(state, [&] { return Body::extrusion(points.data(), nullptr, static_cast<int>(points.size()), kUp, kUp); });
}
BENCHMARK_GROWTH(constructExtrusion, 10'000, 100'000, 20);

/// A sheet of squares that each bring their own four points.
void constructFromIndexedFaces(benchmark::State& state) {
  constexpr int kColumns = 100;
  std::vector<KxGePoint3d> points;
  std::vector<std::int32_t> loops;
  for (int square = 0; square < state.range(0); ++square) {
    const int x = square % kColumns, y = square / kColumns;
    loops.push_back(4);
    for (const auto& [right, up] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      loops.push_back(static_cast<std::int32_t>(points.size()));
      points.emplace_back(x + right, y + up, 0);
    }
  }
  construct(state, [&] {
    IndexedFaces lists;
    lists.points = points;
    lists.loops = loops;
    return buildBodyFromIndexedFaces(std::move(lists));
  });
}
BENCHMARK_GROWTH(constructFromIndexedFaces, 10'000, 100'000, 20);

void constructHullOfABall(benchmark::State& state) {
  std::mt19937 random(1);
  const auto next = [&random] { return static_cast<double>(random()) / std::mt19937::max() * 2 - 1; };
  std::vector<Point3d> points;
  while (std::ssize(points) < state.range(0)) {
    const Point3d point{next(), next(), next()};
    if (point.lengthSqrd() < 1) points.push_back(point);
  }
  for (auto _ : state) {
    const Body hull = Body::convexHull(points.data(), static_cast<int>(points.size()));
    if (hull.volume() < 3.9) state.SkipWithError("the hull does not fill the ball");
  }
}
BENCHMARK_GROWTH(constructHullOfABall, 10'000, 100'000, 20);

}  // namespace
