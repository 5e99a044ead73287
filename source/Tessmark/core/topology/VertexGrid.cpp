/*
 * Hashes each vertex by the grid cell of its point and chains those that share a bucket. The
 * chains are indices into the entries, which stay in the order of adding. A search reads the cells
 * around a point, at most eight, and compares the real coordinates, so a hash collision costs time
 * but gives no false match.
 */
#include "Tessmark/core/topology/VertexGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Tessmark/core/topology/PointOrder.h"

namespace Tolvar {
namespace {

// Marks an empty bucket, the end of a chain and a search without a result.
constexpr std::size_t kNone = SIZE_MAX;
// Cells are wide, and round coordinates lie in their middles, so that most searches look at one cell only.
constexpr double kTolerancesPerCell = 25;

}  // namespace

/// One cell or two along an axis.
struct VertexGrid::Cells {
  double numbers[2];

  const double* begin() const { return numbers; }
  const double* end() const { return numbers + (numbers[0] == numbers[1] ? 1 : 2); }
};

// The tolerance must be above 0, since the cell width is divided by. A tolerance of 0.01 gives
// cells 0.25 wide.
VertexGrid::VertexGrid(double tolerance, std::size_t expectedCount)
    : tolerance_(tolerance), cellsPerUnit_(1 / (kTolerancesPerCell * tolerance)) {
  makeRoomFor(expectedCount);
}

Vertex* VertexGrid::find(const Point3d& point) const {
  if (!point.isValid()) return nullptr;
  std::size_t earliest = kNone;
  for (const double x : cellsNear(point.x))
    for (const double y : cellsNear(point.y))
      for (const double z : cellsNear(point.z))
        for (std::size_t at = buckets_[bucketOf(x, y, z)]; at != kNone; at = entries_[at].next)
          if (comparePointsWithTol(entries_[at].vertex->point(), point, tolerance_) == 0)
            earliest = std::min(earliest, at);
  // Chains run from the newest entry to the oldest, so they are read to the end for the lowest
  // index.
  return earliest == kNone ? nullptr : entries_[earliest].vertex;
}

void VertexGrid::add(Vertex& vertex) {
  if (!vertex.point().isValid()) return;
  // Buckets stay at most about half as many as filled: with 8 of them, the fifth vertex brings 16.
  if (2 * entries_.size() >= buckets_.size()) makeRoomFor(entries_.size() + 1);
  entries_.push_back({&vertex, kNone});
  enter(entries_.size() - 1);
}

// The half puts multiples of the cell width in the middle of a cell. It also rules out a negative
// zero, whose bits would hash differently.
double VertexGrid::cellOf(double coordinate) const { return std::floor(coordinate * cellsPerUnit_ + 0.5); }

VertexGrid::Cells VertexGrid::cellsNear(double coordinate) const {
  // Twice the tolerance leaves room for rounding at a cell's border.
  return {{cellOf(coordinate - 2 * tolerance_), cellOf(coordinate + 2 * tolerance_)}};
}

std::size_t VertexGrid::bucketOf(double x, double y, double z) const {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  std::uint64_t hash = 0;
  for (const double cell : {x, y, z}) {
    hash ^= std::bit_cast<std::uint64_t>(cell);
    hash = (hash ^ (hash >> 32)) * kGoldenRatio;
  }
  // The mask needs a bucket count that is a power of two, which bit_ceil provides.
  return static_cast<std::size_t>(hash >> 32) & (buckets_.size() - 1);
}

void VertexGrid::makeRoomFor(std::size_t count) {
  entries_.reserve(count);
  buckets_.assign(std::bit_ceil(2 * count + 1), kNone);
  for (std::size_t entry = 0; entry < entries_.size(); ++entry) enter(entry);
}

void VertexGrid::enter(std::size_t entry) {
  const Point3d& point = entries_[entry].vertex->point();
  entries_[entry].next = std::exchange(buckets_[bucketOf(cellOf(point.x), cellOf(point.y), cellOf(point.z))], entry);
}

}  // namespace Tolvar
