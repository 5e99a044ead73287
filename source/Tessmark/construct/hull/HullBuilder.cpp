#include "Tessmark/construct/hull/HullBuilder.h"

#include <algorithm>
#include <numeric>

#include <Tolvar/Tolerances.h>

#include "platform/os/Random.h"
#include "platform/spatial/Box.h"

namespace Tolvar {
namespace {

using spatial::Vec3;

constexpr double kPerturbation = 1e-7;
constexpr std::size_t kSimplexCorners = 4;

std::vector<Vec3> perturb(std::span<const Vec3> points) {
  const auto moved = [](double coordinate) { return coordinate + os::threadRandom().nextFraction() * kPerturbation; };
  std::vector<Vec3> result;
  result.reserve(points.size());
  for (const Vec3& point : points) result.push_back({moved(point.x), moved(point.y), moved(point.z)});
  return result;
}

/// The first four points, then the others from the outermost inwards, so that the hull soon swallows most of them.
std::vector<int> processingOrder(std::span<const Vec3> points) {
  spatial::Box box;
  for (const Vec3& point : points) box.add(point);
  const Vec3 span = box.grown(kPerturbation).size();

  const std::span<const Vec3> others = points.subspan(kSimplexCorners);
  Vec3 mean;
  for (const Vec3& point : others) mean += point / static_cast<double>(others.size());
  std::vector<double> remoteness;
  remoteness.reserve(others.size());
  for (const Vec3& point : others) {
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double offset = span[axis] > 0 ? (point[axis] - mean[axis]) / span[axis] : 0;
      sum += offset * offset;
    }
    remoteness.push_back(sum);
  }

  std::vector<int> order{0, 1, 2, 3};
  for (const int rank : convexHullSortWithIndex(remoteness)) order.push_back(rank + static_cast<int>(kSimplexCorners));
  return order;
}

/// The triangle turned so that its longest side comes last: the second corner lies between the other two.
HullTriangle withLongestSideLast(HullTriangle triangle, std::span<const Vec3> points) {
  std::array<double, 3> sides{};
  for (int k = 0; k < 3; ++k) sides[k] = squaredLength(points[triangle[k]] - points[triangle[(k + 2) % 3]]);
  const auto longest = std::max_element(sides.begin(), sides.end()) - sides.begin();
  std::rotate(triangle.begin(), triangle.begin() + longest, triangle.end());
  return triangle;
}

/// The perturbation lifts points out of the hull's edges, and parts repeated points, which leaves triangles without
/// area. Narrows the order down to the hull's corners less the middle points of such slivers; false if there are none.
bool dropSliverPoints(std::span<const Vec3> points, std::span<const HullTriangle> triangles, std::vector<int>& order) {
  enum class Role : char { kUnused, kCorner, kNeeded, kDropped };
  std::vector<Role> roles(points.size());
  for (const HullTriangle& triangle : triangles) {
    for (const int corner : triangle) roles[corner] = Role::kCorner;
  }
  bool hasSlivers = false;
  for (const HullTriangle& triangle : triangles) {
    const auto [first, middle, last] = withLongestSideLast(triangle, points);
    const Vec3 base = points[last] - points[first];
    if (length(cross(base, points[middle] - points[first])) > gEpsAbs * length(base)) continue;
    // The ends stand in for the middle point, so they must stay: else two copies of a corner could drop each other.
    if (roles[middle] != Role::kCorner || roles[first] == Role::kDropped || roles[last] == Role::kDropped) continue;
    roles[middle] = Role::kDropped;
    roles[first] = roles[last] = Role::kNeeded;
    hasSlivers = true;
  }
  std::erase_if(order, [&](int point) { return roles[point] == Role::kUnused || roles[point] == Role::kDropped; });
  return hasSlivers;
}

}  // namespace

std::vector<HullTriangle> convexHullBuild(std::span<const Vec3> points) {
  if (points.size() < kSimplexCorners) return {};
  const std::vector<Vec3> perturbed = perturb(points);
  std::vector<int> order = processingOrder(perturbed);
  std::vector<HullTriangle> triangles;
  do {
    triangles = growHull(perturbed, order, kHullFaceLimit);
  } while (dropSliverPoints(points, triangles, order));
  return triangles;
}

HullPlane convexHullPlane(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 normal = normalized(cross(b - a, c - b));
  return {normal, -dot(normal, a)};
}

double convexHullDeterminant4(const std::array<double, 16>& matrix) {
  const auto head = [&](int row) { return Vec3{matrix[4 * row], matrix[4 * row + 1], matrix[4 * row + 2]}; };
  const auto minorOf = [&](int a, int b, int c) { return dot(head(a), cross(head(b), head(c))); };
  return matrix[15] * minorOf(0, 1, 2) - matrix[11] * minorOf(0, 1, 3) + matrix[7] * minorOf(0, 2, 3) -
         matrix[3] * minorOf(1, 2, 3);
}

std::vector<int> convexHullSortWithIndex(std::vector<double>& values) {
  const std::vector<double> unsorted = values;
  std::vector<int> positions(values.size());
  std::iota(positions.begin(), positions.end(), 0);
  std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return unsorted[a] > unsorted[b]; });
  std::transform(positions.begin(), positions.end(), values.begin(), [&](int position) { return unsorted[position]; });
  return positions;
}

}  // namespace Tolvar
