/*
 * Times triangulation, loop nesting and hole bridging on rectangles with square holes. One builder
 * makes every input, either as a nearly square grid or as a single column, and does so before the
 * timed loop. Triangulation also checks that it succeeded, while the other two only keep their
 * results from being optimised away.
 */
#include <cmath>

#include "Growth.h"
#include "platform/planar/Bridging.h"
#include "platform/planar/Nesting.h"
#include "platform/planar/Triangulation.h"

namespace {

/// A rectangle with square holes, in rows of `columns`.
planar::Polygon perforated(std::int64_t holes, std::int64_t columns) {
  // Rounds up, so that a last row that is partly filled still fits. A grid of 1,000 holes has 32
  // columns and 32 rows, with 8 holes in the last row.
  const std::int64_t rows = (holes + columns - 1) / columns;
  const double width = 2.0 * static_cast<double>(columns) + 1, height = 2.0 * static_cast<double>(rows) + 1;
  planar::Polygon polygon{{{0, 0}, {width, 0}, {width, height}, {0, height}}, {4}};
  for (std::int64_t hole = 0; hole < holes; ++hole) {
    const std::int64_t row = hole / columns, column = hole % columns;
    const double x = 2.0 * static_cast<double>(column) + 1, y = 2.0 * static_cast<double>(row) + 1;
    // The holes run clockwise and the outline above runs anticlockwise, so the material is on the
    // left of every edge.
    polygon.points.insert(polygon.points.end(), {{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}});
    polygon.closeLoop();
  }
  return polygon;
}

planar::Polygon grid(const benchmark::State& state) {
  return perforated(state.range(0), std::lround(std::sqrt(state.range(0))));
}

void triangulate(benchmark::State& state, const planar::Polygon& polygon) {
  for (auto _ : state) {
    // A new list for each pass, so that results do not pile up from one pass to the next.
    std::vector<planar::Triangle> triangles;
    if (!planar::triangulate(polygon, triangles)) state.SkipWithError("the polygon was not tiled");
  }
}

void triangulateGridOfHoles(benchmark::State& state) { triangulate(state, grid(state)); }
BENCHMARK_GROWTH(triangulateGridOfHoles, 1'000, 10'000, 20);

/// All of these holes are on the sweep line at once.
void triangulateColumnOfHoles(benchmark::State& state) { triangulate(state, perforated(state.range(0), 1)); }
BENCHMARK_GROWTH(triangulateColumnOfHoles, 1'000, 10'000, 20);

void nestGridOfHoles(benchmark::State& state) {
  const planar::Polygon polygon = grid(state);
  for (auto _ : state) benchmark::DoNotOptimize(planar::nestLoops(polygon));
}
BENCHMARK_GROWTH(nestGridOfHoles, 1'000, 10'000, 20);

void bridgeGridOfHoles(benchmark::State& state) {
  const planar::Polygon polygon = grid(state);
  for (auto _ : state) benchmark::DoNotOptimize(planar::bridgeHoles(polygon));
}
BENCHMARK_GROWTH(bridgeGridOfHoles, 1'000, 10'000, 20);

}  // namespace
