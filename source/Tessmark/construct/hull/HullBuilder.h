#pragma once

#include <array>
#include <span>
#include <vector>

#include "Tessmark/construct/hull/IncrementalHull.h"

namespace Tolvar {

inline constexpr std::size_t kHullFaceLimit = 50000;

/// The triangles of the convex hull of finite points; none if there would be more than `kHullFaceLimit`.
///
/// Each coordinate is first moved by a random amount of up to 1e-7, so the random state decides how flat sides are
/// split. No triangle is a sliver: a point within `gEpsAbs` of the segment between two corners is not made a corner.
std::vector<HullTriangle> convexHullBuild(std::span<const spatial::Vec3> points);

/// The signed distance of a point is dot(normal, point) + offset.
struct HullPlane {
  spatial::Vec3 normal;
  double offset = 0;
};

/// The plane about whose unit normal the three points run counter-clockwise.
HullPlane convexHullPlane(const spatial::Vec3& a, const spatial::Vec3& b, const spatial::Vec3& c);

/// The determinant of a 4 by 4 matrix, given row by row.
double convexHullDeterminant4(const std::array<double, 16>& matrix);

/// Sorts the values into descending order, and returns the position that each had before. Equal ones keep their order.
std::vector<int> convexHullSortWithIndex(std::vector<double>& values);

}  // namespace Tolvar
