#include "platform/planar/Tiling.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/planar/Orientation.h"

namespace planar {
namespace {

constexpr int kMostUntanglings = 6;

}  // namespace

bool prefersOtherDiagonal(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // The angles at b and d add up to more than a half turn if the sine of their sum is negative. The margin keeps four
  // points on a circle from being flipped to and fro.
  constexpr double kMargin = 1e-9;
  const double first = cross(c - b, a - b) * dot(a - d, c - d);
  const double second = dot(c - b, a - b) * cross(a - d, c - d);
  return first + second < -kMargin * (std::abs(first) + std::abs(second)) && orientation(b, c, d) > 0 &&
         orientation(d, a, b) > 0;
}

Tiling::Tiling(const Polygon& polygon) : boundary_(polygon) {
  sides_.reserve(4 * boundary_.edges.size() + 6 * polygon.loopCount());
  const Tidiness tidiness = makeTriangles();
  if (tidiness != Tidiness::kTangled && linkSides()) {
    isSound_ = tidiness == Tidiness::kSound;
    return;
  }

  // A fan from one vertex has the right boundary whatever the edges do.
  sides_.clear();
  for (const auto& [from, to] : boundary_.edges) {
    const std::uint32_t apex = boundary_.edges.front().from;
    if (from != apex && to != apex) addTriangle(sides_, apex, from, to);
  }
  linkSides();
}

/// Returns whether every side found a twin. The sweep leaves none without, unless its tests underflow.
bool Tiling::linkSides() {
  sideCount_ = static_cast<std::uint32_t>(sides_.size());
  for (const Arrow& edge : boundary_.edges) sides_.push_back({edge.to, edge.from});
  twins_ = spatial::pairOpposites(sides_, boundary_.vertices.size());
  return std::find(twins_.begin(), twins_.end(), kNoIndex) == twins_.end();
}

Tidiness Tiling::makeTriangles() {
  const std::vector<Vec2>& vertices = boundary_.vertices;
  if (const Tidiness swept = sweepTriangles(vertices, boundary_.edges, sides_); swept != Tidiness::kTangled) {
    return swept;
  }

  std::vector<Arrow> edges = boundary_.edges;
  Tidiness worst = Tidiness::kSound;
  for (int round = 0; round < kMostUntanglings; ++round) {
    worst = std::max(worst, untangle(vertices, edges, sides_));
    if (worst == Tidiness::kTangled) break;
    if (const Tidiness swept = sweepTriangles(vertices, edges, sides_); swept != Tidiness::kTangled) {
      return std::max(worst, swept);
    }
  }
  return Tidiness::kTangled;
}

void Tiling::flipSlivers() {
  // First come, first served: every diagonal gets its turn before the effort is spent.
  std::vector<std::uint32_t> queue;
  queue.reserve(sideCount_);
  for (std::uint32_t side = 0; side < sideCount_; ++side) {
    if (twins_[side] < side) queue.push_back(side);
  }
  std::size_t flipsLeft = sideCount_;
  for (std::size_t at = 0; at < queue.size() && flipsLeft > 0; ++at) {
    const std::uint32_t side = queue[at], other = twins_[side];
    if (isOnBoundary(side)) continue;
    const Vec2 right = start(nextSide(nextSide(other))), left = start(nextSide(nextSide(side)));
    if (!prefersOtherDiagonal(start(side), right, start(other), left)) continue;
    flip(side);
    --flipsLeft;
    for (const std::uint32_t outer : {side, nextSide(nextSide(side)), other, nextSide(nextSide(other))}) {
      if (!isOnBoundary(outer)) queue.push_back(outer);
    }
  }
}

void Tiling::shareCornersInFans() {
  if (!boundary_.repeatsPoints) return;
  std::vector<std::uint32_t> corners(sideCount_);
  for (std::uint32_t side = 0; side < sideCount_; ++side) corners[side] = corner(side);
  // Each side that leaves a point lies in one fan, so this is linear.
  for (std::uint32_t leaving = 0; leaving < sideCount_; ++leaving) {
    if (!isOnBoundary(leaving)) continue;
    for (std::uint32_t side = leaving, reaching = 0; !isOnBoundary(reaching = nextSide(nextSide(side)));) {
      side = twins_[reaching];
      corners[side] = corners[leaving];
    }
  }
  fanCorners_ = std::move(corners);
}

void Tiling::flip(std::uint32_t side) {
  // In each triangle the last side stays, the old diagonal gives its place to the middle side of the other triangle,
  // and the new diagonal becomes the middle side.
  const std::uint32_t other = twins_[side], middle = nextSide(side), otherMiddle = nextSide(other);
  const auto link = [this](std::uint32_t a, std::uint32_t b) {
    twins_[a] = b;
    twins_[b] = a;
  };
  sides_[side] = sides_[otherMiddle];
  sides_[other] = sides_[middle];
  link(side, twins_[otherMiddle]);
  link(other, twins_[middle]);
  sides_[middle] = {sides_[side].to, sides_[other].to};
  sides_[otherMiddle] = {sides_[other].to, sides_[side].to};
  link(middle, otherMiddle);
}

}  // namespace planar
