#include <cmath>
#include <utility>
#include <vector>

#include "Growth.h"
#include "Tessmark/core/topology/Creation.h"

namespace {

using namespace Tolvar;

/// A prism of about so many faces. Its sides are cut into strips, so that a merge has long runs of faces to join and of
/// vertices to drop, or else it is round and has none.
enum class Section { kSquare, kRound };

std::vector<Point3d> outline(std::int64_t corners, Section section) {
  std::vector<Point3d> points;
  for (std::int64_t i = 0; i < corners; ++i) {
    const double angle = kTwoPi * static_cast<double>(i) / static_cast<double>(corners);
    const double x = std::cos(angle), y = std::sin(angle);
    const double radius = 1000 / (section == Section::kRound ? 1 : std::abs(x) + std::abs(y));
    points.emplace_back(1e6 + radius * x, 1e6 + radius * y, 0);
  }
  return points;
}

/// Builds solids from z = 0 to z = 1 without searching for anything.
class PrismBuilder {
public:
  /// A loose builder gives every corner a vertex of its own, as a file of polygons does.
  explicit PrismBuilder(bool loose) : loose_(loose) {}

  /// The first loop is the outline. Each cap is one loop, with bridges to its holes.
  void addLoop(const std::vector<Point3d>& points) {
    std::vector<Vertex*> lower, upper;
    for (const Point3d& point : points) {
      lower.push_back(createVertex(&body_, point));
      upper.push_back(createVertex(&body_, point + Vector3d(0, 0, 1)));
    }
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      Face* const side = createFace(&body_);
      for (Vertex* corner : {lower[j], lower[i], upper[i], upper[j]})
        createEdgeInLoop(side, 0, loose_ ? createVertex(&body_, corner->point()) : corner);
    }
    addToCap(*top_, upper);
    addToCap(*bottom_, {lower.rbegin(), lower.rend()});
  }

  Body finish() {
    body_.data().setPartnerEdges();
    return std::exchange(body_, Body());
  }

private:
  static void addToCap(Face& cap, const std::vector<Vertex*>& corners) {
    const Edge* const first = cap.edgeLoop();
    if (first) createEdgeInLoop(&cap, 0, first->vertex())->setBridgeFlag(kOn);
    for (Vertex* corner : corners) createEdgeInLoop(&cap, 0, corner);
    if (first) createEdgeInLoop(&cap, 0, corners.front())->setBridgeFlag(kOn);
  }

  bool loose_;
  Body body_;
  Face* top_ = createFace(&body_);
  Face* bottom_ = createFace(&body_);
};

template <Section kSection, bool kLoose = false>
Body prism(std::int64_t faces) {
  PrismBuilder builder(kLoose);
  builder.addLoop(outline(faces, kSection));
  return builder.finish();
}

template <bool kLoose = false>
Body slab(std::int64_t holes) {
  PrismBuilder builder(kLoose);
  builder.addLoop(outline(4, Section::kRound));
  for (std::int64_t i = 0; i < holes; ++i) {
    const std::int64_t row = i / 32;
    const double x = 1e6 + 2 * static_cast<double>(i % 32), y = 1e6 + 2 * static_cast<double>(row);
    builder.addLoop({{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
  }
  return builder.finish();
}

using Maker = Body (*)(std::int64_t);

void buildPairCopyRelease(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(prism<Section::kRound>(state.range(0)).copy().faceCount());
}

void validate(benchmark::State& state, Maker make) {
  const Body body = make(state.range(0));
  for (auto _ : state)
    if (!body.isValid(1)) state.SkipWithError("the body is not valid");
}

/// Times only the edit, each time on a new body.
template <class Edit>
void edit(benchmark::State& state, Maker make, Edit change) {
  Body body;
  for (auto _ : state) {
    state.PauseTiming();
    body = make(state.range(0));
    state.ResumeTiming();
    change(body);
  }
  if (!body.isValid(1)) state.SkipWithError("the body is not valid");
}

void mergeVertices(benchmark::State& state, Maker make) {
  edit(state, make, [](Body& body) { body.mergeCoincidentVertices(); });
}

void mergeFaces(benchmark::State& state, Maker make) {
  edit(state, make, [](Body& body) { body.mergeCoplanarEntities(); });
}

void validateManyFaces(benchmark::State& state) { validate(state, prism<Section::kRound>); }
void validateManyHoles(benchmark::State& state) { validate(state, slab<>); }
void mergeVerticesOfManyFaces(benchmark::State& state) { mergeVertices(state, prism<Section::kRound, true>); }
void mergeVerticesOfManyHoles(benchmark::State& state) { mergeVertices(state, slab<true>); }
void mergeManyBentFaces(benchmark::State& state) { mergeFaces(state, prism<Section::kRound>); }
void mergeManyCoplanarFaces(benchmark::State& state) { mergeFaces(state, prism<Section::kSquare>); }
void mergeManyHoles(benchmark::State& state) { mergeFaces(state, slab<>); }

BENCHMARK_GROWTH(buildPairCopyRelease, 10'000, 100'000, 20);
BENCHMARK_GROWTH(validateManyFaces, 10'000, 100'000, 20);
BENCHMARK_GROWTH(validateManyHoles, 100, 1'000, 20);
BENCHMARK_GROWTH(mergeVerticesOfManyFaces, 10'000, 100'000, 20);
BENCHMARK_GROWTH(mergeVerticesOfManyHoles, 100, 1'000, 20);
BENCHMARK_GROWTH(mergeManyBentFaces, 10'000, 100'000, 20);
BENCHMARK_GROWTH(mergeManyCoplanarFaces, 10'000, 100'000, 20);
BENCHMARK_GROWTH(mergeManyHoles, 100, 1'000, 20);

}  // namespace
