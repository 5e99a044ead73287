/*
 * Splits a single loop of three or four corners directly where its shape allows, and leaves
 * everything else to a `Tiling`, whose sides are then copied out three at a time.
 */
#include "platform/planar/Triangulation.h"

#include "platform/planar/Orientation.h"
#include "platform/planar/Tiling.h"

namespace planar {
namespace {

/// Most faces are plain triangles or quadrilaterals, which need no scratch memory.
bool triangulateSmall(std::span<const Vec2> loop, std::vector<Triangle>& triangles) {
  if (loop.size() == 3 && orientation(loop[0], loop[1], loop[2]) > 0) {
    triangles.push_back({{0, 1, 2}, {true, true, true}});
    return true;
  }
  if (loop.size() != 4) return false;
  const bool firstFits = orientation(loop[0], loop[1], loop[2]) > 0 && orientation(loop[2], loop[3], loop[0]) > 0;
  // Nothing has been appended yet, so the general way can start afresh, for instance when the
  // corner at 0 or 2 is reflex.
  if (!firstFits) return false;
  // Starting at 1 gives the triangles 1, 2, 3 and 3, 0, 1. The last side of each is the diagonal.
  const std::uint32_t first = prefersOtherDiagonal(loop[0], loop[1], loop[2], loop[3]) ? 1 : 0;
  triangles.push_back({{first, first + 1, first + 2}, {true, true, false}});
  triangles.push_back({{first + 2, (first + 3) % 4, first}, {true, true, false}});
  return true;
}

}  // namespace

bool triangulate(const Polygon& polygon, std::vector<Triangle>& triangles) {
  if (!isInRange(polygon)) return false;
  if (polygon.loopCount() == 1 && triangulateSmall(polygon.loop(0), triangles)) return true;

  Tiling tiling(polygon);
  tiling.flipSlivers();
  // Comes after the flips, because corners are stored by side and a flip gives sides new ends.
  tiling.shareCornersInFans();
  for (std::uint32_t side = 0; side < tiling.sideCount(); side += 3) {
    Triangle& triangle = triangles.emplace_back();
    for (std::uint32_t k = 0; k < 3; ++k) {
      triangle.corners[k] = tiling.corner(side + k);
      triangle.onBoundary[k] = tiling.isOnBoundary(side + k);
    }
  }
  return tiling.isSound();
}

}  // namespace planar
