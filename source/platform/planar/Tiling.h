#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/planar/Boundary.h"

// The steps of triangulation; docs/planar.md tells how they fit together.
namespace planar {

/// Triangles as three sides each, one after the other.
using Sides = std::vector<Arrow>;

inline void addTriangle(Sides& sides, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  sides.push_back({a, b});
  sides.push_back({b, c});
  sides.push_back({c, a});
}

constexpr std::uint32_t nextSide(std::uint32_t side) { return side % 3 == 2 ? side - 2 : side + 1; }

/// From best to worst.
enum class Tidiness {
  kSound,    ///< the triangles tile the inside
  kFlawed,   ///< they have the right boundary, but some overlap or run clockwise
  kTangled,  ///< no triangles were made
};

/// Appends the triangles that the edges enclose. Tangled if edges cross, or a vertex lies in the middle of one.
Tidiness sweepTriangles(std::span<const Vec2> vertices, std::span<const Arrow> edges, Sides& sides);

/// Leads each edge through the vertices that touch it, or that poke across it, and appends the triangles that this cuts
/// off. Sound if vertices only touched; tangled if nothing could be done.
Tidiness untangle(std::span<const Vec2> vertices, std::vector<Arrow>& edges, Sides& sides);

/// Triangles with their neighbours. Whatever the polygon, its boundary is theirs.
class Tiling {
public:
  /// The polygon must be `isInRange`.
  explicit Tiling(const Polygon& polygon);

  bool isSound() const { return isSound_; }
  std::uint32_t sideCount() const { return sideCount_; }
  bool isOnBoundary(std::uint32_t side) const { return twins_[side] >= sideCount_; }
  /// The neighbour's side on a diagonal.
  std::uint32_t twin(std::uint32_t side) const { return twins_[side]; }
  Vec2 start(std::uint32_t side) const { return boundary_.vertices[sides_[side].from]; }
  /// A corner of the polygon where the side starts: for a side on the boundary, the one that it leaves.
  std::uint32_t corner(std::uint32_t side) const {
    if (isOnBoundary(side)) return boundary_.edgeCorners[twins_[side] - sideCount_];
    return fanCorners_.empty() ? boundary_.vertexCorners[sides_[side].from] : fanCorners_[side];
  }

  /// Flips diagonals towards the Delaunay triangulation, with an effort linear in their number.
  void flipSlivers();
  /// At a point that the loops pass more than once, lets the triangles of each fan, from an edge that leaves the point
  /// to the next one that reaches it, agree on the corner of the edge that leaves. Call once the diagonals stay.
  void shareCornersInFans();

private:
  Tidiness makeTriangles();
  bool linkSides();
  void flip(std::uint32_t side);

  Boundary boundary_;
  Sides sides_;  ///< those of the triangles, then the boundary's edges reversed
  std::vector<std::uint32_t> twins_;
  std::vector<std::uint32_t> fanCorners_;  ///< for each side, its corner; empty while no point repeats
  std::uint32_t sideCount_ = 0;
  bool isSound_ = false;
};

/// Whether a and c should give way to b and d as the diagonal of the counter-clockwise quadrilateral a, b, c, d.
bool prefersOtherDiagonal(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace planar
