/*
 * Times a save followed by a restore, through a byte stream and through a SAT file, for a sphere
 * with many faces and a slab with many holes. Each body is built once before the timed loop, and
 * every pass compares the face count that comes back with the original.
 */
#include <cmath>

#include "Growth.h"
#include "support/ByteStream.h"
#include "support/Slabs.h"
#include "support/TemporaryFile.h"

namespace {

using Tolvar::Body;

/// A sphere of n chords in a turn has n * n / 2 faces.
Body sphereOfFaces(const benchmark::State& state) {
  return Body::sphere({0, 0, 0}, 100, static_cast<int>(std::lround(std::sqrt(2 * state.range(0)))));
}

Body slabOfHoles(const benchmark::State& state) {
  constexpr int kColumns = 50;
  // The division drops any remainder, so sizes should be multiples of 50: 500 holes make 10 rows.
  return support::perforatedSlab(kColumns, static_cast<int>(state.range(0)) / kColumns);
}

void throughStream(benchmark::State& state, const Body& body) {
  for (auto _ : state) {
    if (support::restored(support::saved(body)).faceCount() != body.faceCount()) state.SkipWithError("faces were lost");
  }
}

void throughSat(benchmark::State& state, const Body& body) {
  // Made once, so that every pass uses the same path and creating it is not timed.
  const support::TemporaryFile file;
  for (auto _ : state) {
    body.saveToSat(file.path());
    if (Body::restore(file.path()).faceCount() != body.faceCount()) state.SkipWithError("faces were lost");
  }
}

void streamManyFaces(benchmark::State& state) { throughStream(state, sphereOfFaces(state)); }
BENCHMARK_GROWTH(streamManyFaces, 3'200, 32'000, 20);

void streamManyHoles(benchmark::State& state) { throughStream(state, slabOfHoles(state)); }
BENCHMARK_GROWTH(streamManyHoles, 500, 5'000, 20);

void satManyFaces(benchmark::State& state) { throughSat(state, sphereOfFaces(state)); }
BENCHMARK_GROWTH(satManyFaces, 3'200, 32'000, 20);

void satManyHoles(benchmark::State& state) { throughSat(state, slabOfHoles(state)); }
BENCHMARK_GROWTH(satManyHoles, 500, 5'000, 20);

}  // namespace
