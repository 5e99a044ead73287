/// Points in the order of x, then y, then z, where a coordinate decides only if it differs by more than a tolerance.
#pragma once

#include <algorithm>

#include <Tolvar/Vertex.h>

namespace Tolvar {

constexpr int compareWithTol(double first, double second, double tol) {
  return first - second < -tol ? -1 : first - second > tol ? 1 : 0;
}

/// -1, 0 or 1, for two points or two vectors.
template <class First, class Second>
constexpr int comparePointsWithTol(const First& first, const Second& second, double tol) {
  if (const int order = compareWithTol(first.x, second.x, tol)) return order;
  if (const int order = compareWithTol(first.y, second.y, tol)) return order;
  return compareWithTol(first.z, second.z, tol);
}

template <class First, class Second>
constexpr bool pointLessWithTol(double tol, const First& first, const Second& second) {
  return comparePointsWithTol(first, second, tol) < 0;
}

/// The first of a sorted range of vertex pointers that does not come before the point.
template <class Iterator>
Iterator lowerBoundVertex(Iterator first, Iterator last, const Point3d& point, double tol) {
  return std::partition_point(first, last,
                              [&](const Vertex* vertex) { return pointLessWithTol(tol, vertex->point(), point); });
}

}  // namespace Tolvar
