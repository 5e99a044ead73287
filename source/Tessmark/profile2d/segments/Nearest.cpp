/*
 * Picks one item from a span by its distance to a query point, through one shared minimum search,
 * and compares two intersection records for callers that keep a running best.
 */
#include "Tessmark/profile2d/segments/Nearest.h"

#include <algorithm>

namespace Tolvar {
namespace {

// The empty check must come first, since the search would then return the end iterator, which must
// not be dereferenced.
template <class Item, class Cost>
Item cheapest(std::span<const Item> items, const Item& fallback, Cost cost) {
  return items.empty() ? fallback : *std::ranges::min_element(items, {}, cost);
}

}  // namespace

KxGePoint2d nearestPoint2d(const KxGePoint2d& point, std::span<const KxGePoint2d> candidates) {
  return cheapest(candidates, KxGePoint2d::kOrigin, [&](const KxGePoint2d& other) { return point.distanceTo(other); });
}

KxGePoint3d nearestPoint3d(const KxGePoint3d& point, std::span<const KxGePoint3d> candidates) {
  return cheapest(candidates, point, [&](const KxGePoint3d& other) { return point.distanceTo(other); });
}

KxGePoint2d farthestPoint2d(const KxGePoint2d& point, std::span<const KxGePoint2d> candidates) {
  // Negating turns the minimum into a maximum: distances 2 and 5 cost -2 and -5, so 5 wins.
  return cheapest(candidates, point, [&](const KxGePoint2d& other) { return -point.distanceTo(other); });
}

Intersection2D nearestIntersection(const KxGePoint2d& point, std::span<const Intersection2D> candidates) {
  // Kinds are ignored here, so a `kNone` record competes by its point too.
  return cheapest(candidates, Intersection2D{},
                  [&](const Intersection2D& record) { return point.distanceTo(record.point); });
}

bool isNearerIntersection(const KxGePoint2d& point, const Intersection2D& current, const Intersection2D& candidate) {
  // Tested before `current`, so two empty records give false.
  if (candidate.kind == IntersectionKind::kNone) return false;
  return current.kind == IntersectionKind::kNone || point.distanceTo(candidate.point) < point.distanceTo(current.point);
}

}  // namespace Tolvar
