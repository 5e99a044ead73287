/*
 * Builds, compares and prints 2D contours for tests. Contours are listed as vertices with a bulge
 * and a tag, and the closed form is the open one with its closing flag set. Placements and random
 * numbers vary such input repeatably.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/contours/Contour2D.h"
#include "platform/kxbase/KxGeMatrix2d.h"

// Stays outside the namespace below because GoogleTest finds PrintTo() through the namespace of
// the point type.
inline void PrintTo(const KxGePoint2d& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

namespace support {

// A bulge is the tangent of a quarter of the arc's angle: 90 / 4 = 22.5 degrees, or about 0.4142.
inline const double kQuarterBulge = std::tan(Tolvar::kPi / 8);

/// Matches a 2D point or vector within 1e-8, which is enough 1e6 from the origin too.
MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) <= 1e-8; }
inline auto IsAt(const KxGePoint2d& point) { return IsAt(point.x, point.y); }

inline Tolvar::Contour2D openContour(std::initializer_list<Tolvar::ContourVertex> vertices,
                                     Tolvar::ImplType type = Tolvar::ImplType::kLight) {
  Tolvar::Contour2D contour(type);
  for (const Tolvar::ContourVertex& vertex : vertices) contour->appendVertex(vertex.point, vertex.bulge, &vertex.tag);
  return contour;
}

inline Tolvar::Contour2D closedContour(std::initializer_list<Tolvar::ContourVertex> vertices,
                                       Tolvar::ImplType type = Tolvar::ImplType::kLight) {
  Tolvar::Contour2D contour = openContour(vertices, type);
  contour.setClosed(true);
  return contour;
}

/// As drawn, turned, and turned on a site 1e6 from the origin.
inline std::vector<KxGeMatrix2d> planarPlacements() {
  return {KxGeMatrix2d(), KxGeMatrix2d::rotation(0.3),
          KxGeMatrix2d::translation({1.1e6, -0.9e6}) * KxGeMatrix2d::rotation(2.1)};
}

inline double randomIn(std::mt19937& random, double low, double high) {
  // Both ends can be reached, as the generator yields 0 up to its maximum. Each call draws once,
  // so a seed repeats the same values.
  return low + (high - low) * (static_cast<double>(random()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace support
