#pragma once

#include <cstdint>
#include <random>

#include "support/Contours.h"
#include "support/Profiles.h"

namespace support::profiles {

/// Random simple contours on a lattice so coarse that two of them mostly share a corner or a side, or touch.
class LatticeContours {
public:
  static constexpr int kSize = 6;

  explicit LatticeContours(std::uint32_t seed) : random_(seed) {}

  int below(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
  double between(double low, double high) { return randomIn(random_, low, high); }

  Contour2D next() {
    switch (below(4)) {
      case 0: return rectangle(false);
      case 1: return rectangle(true);
      case 2: return star();
      default: return disc();
    }
  }

private:
  KxGePoint2d point() { return {static_cast<double>(below(kSize)), static_cast<double>(below(kSize))}; }

  /// A rounded one has quarter or half circles for some of its sides.
  Contour2D rectangle(bool rounded) {
    const KxGePoint2d corner = point();
    const int width = 1 + below(4), height = 1 + below(4);
    Contour2D contour = box(corner.x, corner.y, corner.x + width, corner.y + height);
    for (int side = 0; rounded && side < 4; ++side) contour.setBulgeAt(side, std::tan(below(3) * Tolvar::kPi / 8));
    return contour;
  }

  /// One corner on each axis about a centre, and on some of the diagonals.
  Contour2D star() {
    constexpr KxGeVector2d kRays[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const KxGePoint2d centre = point();
    std::vector<KxGePoint2d> corners;
    for (int ray = 0; ray < 8; ++ray) {
      if (ray % 2 == 0 || below(2) == 0) corners.push_back(centre + kRays[ray] * (1 + below(3)));
    }
    return polygon(corners);
  }

  /// The radii pass through lattice points, or touch lattice lines, diagonals and other circles.
  Contour2D disc() {
    const double radii[] = {1, 2, 3, std::sqrt(0.5), std::sqrt(2.0), std::sqrt(5.0), std::sqrt(8.0)};
    const KxGePoint2d centre = point();
    const double radius = radii[below(7)];
    const int arcs = 2 + below(3);
    return circle(centre, radius, arcs, below(8) * Tolvar::kPi / 4);
  }

  std::mt19937 random_;
};

}  // namespace support::profiles
