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

/// A kind of body, and the larger of the two sizes at which it is measured.
struct Model {
  Body (*make)(std::int64_t);
  std::int64_t largeSize;
};

constexpr std::int64_t kManyFaces = 100'000;
constexpr std::int64_t kManyHoles = 1'000;

/// Times `work` on one body after another, from a batch that takes the same memory at either size. A single small body
/// would stay in the processor's cache, and the ratio would measure that cache and not the algorithm.
template <class Work>
void measure(benchmark::State& state, Model model, Work work) {
  std::vector<Body> batch;
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == batch.size()) {
      state.PauseTiming();
      batch.assign(static_cast<std::size_t>(model.largeSize / state.range(0)), Body());
      for (Body& body : batch) body = model.make(state.range(0));
      next = 0;
      state.ResumeTiming();
    }
    work(batch[next++]);
  }
  if (!batch.front().isValid(1)) state.SkipWithError("the body is not valid");
}

void validate(Body& body) { benchmark::DoNotOptimize(body.isValid(1)); }
void mergeVertices(Body& body) { body.mergeCoincidentVertices(); }
void mergeFaces(Body& body) { body.mergeCoplanarEntities(); }

void buildPairCopyRelease(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(prism<Section::kRound>(state.range(0)).copy().faceCount());
}

void validateManyFaces(benchmark::State& state) { measure(state, {prism<Section::kRound>, kManyFaces}, validate); }
void validateManyHoles(benchmark::State& state) { measure(state, {slab<>, kManyHoles}, validate); }
void mergeVerticesOfManyFaces(benchmark::State& state) {
  measure(state, {prism<Section::kRound, true>, kManyFaces}, mergeVertices);
}
void mergeVerticesOfManyHoles(benchmark::State& state) { measure(state, {slab<true>, kManyHoles}, mergeVertices); }
void mergeManyBentFaces(benchmark::State& state) { measure(state, {prism<Section::kRound>, kManyFaces}, mergeFaces); }
void mergeManyCoplanarFaces(benchmark::State& state) {
  measure(state, {prism<Section::kSquare>, kManyFaces}, mergeFaces);
}
void mergeManyHoles(benchmark::State& state) { measure(state, {slab<>, kManyHoles}, mergeFaces); }

BENCHMARK_GROWTH(buildPairCopyRelease, kManyFaces / 10, kManyFaces, 20);
BENCHMARK_GROWTH(validateManyFaces, kManyFaces / 10, kManyFaces, 20);
BENCHMARK_GROWTH(validateManyHoles, kManyHoles / 10, kManyHoles, 20);
BENCHMARK_GROWTH(mergeVerticesOfManyFaces, kManyFaces / 10, kManyFaces, 20);
BENCHMARK_GROWTH(mergeVerticesOfManyHoles, kManyHoles / 10, kManyHoles, 20);
BENCHMARK_GROWTH(mergeManyBentFaces, kManyFaces / 10, kManyFaces, 20);
BENCHMARK_GROWTH(mergeManyCoplanarFaces, kManyFaces / 10, kManyFaces, 20);
BENCHMARK_GROWTH(mergeManyHoles, kManyHoles / 10, kManyHoles, 20);

}  // namespace
