/*
 * Times hidden-line drawing of a wall full of windows, seen from three directions, at 50 and 500
 * windows. The wall is built and drawn once before the timed loop, and each pass draws it again,
 * with the body's hidden-line cache either dropped first or kept. The output goes to a pen that
 * only counts polylines, so producing a picture is no part of the time.
 */
#include <cmath>

#include <Tolvar/Murolith.h>

#include "Growth.h"
#include "Tessmark/core/topology/BodyData.h"

namespace {

using namespace Tolvar;

/// A wall along the y axis, with its windows in a grid.
Body facade(std::int64_t windowCount) {
  // Gives about twice as many columns as rows: 50 windows make 10 columns and 5 rows, while 500
  // make 31 and 17, with only 4 windows in the last row.
  const int count = static_cast<int>(windowCount), columns = static_cast<int>(std::sqrt(count * 2.0));
  const int rows = (count + columns - 1) / columns;
  Body windows;
  for (int window = 0; window < count; ++window) {
    const int row = window / columns, column = window % columns;
    Body opening = Body::box({0, 2.0 * column + 1, 3.0 * row + 1}, {0.3, 1, 1.5});
    windows = windows.combine(opening);
  }
  return Body::box({0, 0, 0}, {0.3, 2.0 * columns + 1, 3.0 * rows + 1}) - windows;
}

struct CountingPen : OutputPolylineCallback {
  void outputPolyline(Edge*[], const Point3d[], const double[], int, bool, bool) override { ++count; }
  void outputArc(Edge*, const Point3d&, double, double, double, bool) override {}

  std::int64_t count = 0;
};

void draw(benchmark::State& state, const Transf3d& view, bool isCached) {
  const Body body = facade(state.range(0));
  CountingPen pen;
  body.hideDisplay(view, &pen);
  if (pen.count == 0) state.SkipWithError("nothing was drawn");
  for (auto _ : state) {
    // Without this, a pass could reuse what the draw before it left in the cache.
    if (!isCached) body.data().hiddenLineCache.reset();
    body.hideDisplay(view, &pen);
  }
}

void drawFacade(benchmark::State& state) { draw(state, Transf3d::kIsometricView, false); }
BENCHMARK_GROWTH(drawFacade, 50, 500, 40);

void drawFacadeFromTheFront(benchmark::State& state) { draw(state, Transf3d::kFrontView, false); }
BENCHMARK_GROWTH(drawFacadeFromTheFront, 50, 500, 40);

/// Every edge is on the sweep line at once, and falls on those of a whole row.
void drawFacadeFromItsEnd(benchmark::State& state) { draw(state, Transf3d::kLeftView, false); }
BENCHMARK_GROWTH(drawFacadeFromItsEnd, 50, 500, 40);

void drawFacadeAgain(benchmark::State& state) { draw(state, Transf3d::kIsometricView, true); }
BENCHMARK_GROWTH(drawFacadeAgain, 50, 500, 40);

}  // namespace
