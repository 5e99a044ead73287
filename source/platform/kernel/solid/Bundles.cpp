#include "platform/kernel/solid/Bundles.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/planar/Orientation.h"

namespace solid {
namespace {

void makePartners(Polyhedron& polyhedron, Index a, Index b) {
  Corner& earlier = polyhedron.corners[std::min(a, b)];
  Corner& later = polyhedron.corners[std::max(a, b)];
  if (earlier.attribute == 0) earlier.attribute = later.attribute;
  later.attribute = earlier.attribute;
  polyhedron.corners[a].partner = b;
  polyhedron.corners[b].partner = a;
}

/// Going counter-clockwise round an edge, material begins at a face whose half-edge runs backwards and ends at one
/// whose half-edge runs forwards. They are matched like brackets, so that a tie in the angles does no harm.
void pairByAngle(Polyhedron& polyhedron, Bundle bundle) {
  const Index tail = polyhedron.from(bundle.front());
  const Vec3 axis = polyhedron.segment(bundle.front()).direction();
  const Projection project(axis);
  const auto runsForwards = [&](Index corner) { return polyhedron.from(corner) == tail; };

  std::vector<std::pair<Vec2, Index>> spokes;
  for (const Index corner : bundle) {
    const Vec3 inwards = cross(polyhedron.planes[polyhedron.corners[corner].face].normal, axis);
    // Slid along the axis until the coordinate that the projection drops is zero, which keeps the order round it.
    const Vec3 dropped = project.droppedAxis();
    const Vec2 spoke = project(inwards - axis * (dot(inwards, dropped) / dot(axis, dropped)));
    spokes.emplace_back(runsForwards(corner) ? spoke : -spoke, corner);
  }
  std::stable_sort(spokes.begin(), spokes.end(),
                   [](const auto& a, const auto& b) { return planar::compareAngles(a.first, b.first) < 0; });

  std::vector<Index> open, early;
  for (const auto& [spoke, corner] : spokes) {
    if (!runsForwards(corner)) {
      open.push_back(corner);
    } else if (open.empty()) {
      early.push_back(corner);
    } else {
      makePartners(polyhedron, open.back(), corner);
      open.pop_back();
    }
  }
  for (const Index corner : early) {
    makePartners(polyhedron, open.back(), corner);
    open.pop_back();
  }
}

bool isBalanced(const Polyhedron& polyhedron, Bundle bundle) {
  int balance = 0;
  for (const Index corner : bundle) balance += polyhedron.from(corner) < polyhedron.to(corner) ? 1 : -1;
  return balance == 0;
}

}  // namespace

Bundles::Bundles(const Polyhedron& polyhedron, std::span<const Index> corners) {
  struct Entry {
    Index higherPoint;
    Index corner;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
    auto operator<=>(const Entry&) const = default;
  };

  // A counting sort by the lower point leaves only a handful of entries to sort by the higher.
  const auto lowerPoint = [&](Index corner) { return std::min(polyhedron.from(corner), polyhedron.to(corner)); };
  std::vector<Index> ends(polyhedron.points.size() + 1);
  for (const Index corner : corners) ++ends[lowerPoint(corner) + 1];
  std::partial_sum(ends.begin(), ends.end(), ends.begin());
  std::vector<Entry> entries(corners.size());
  for (const Index corner : corners) {
    entries[ends[lowerPoint(corner)]++] = {std::max(polyhedron.from(corner), polyhedron.to(corner)), corner};
  }

  corners_.reserve(corners.size());
  starts_.reserve(corners.size() / 2 + 1);
  for (Index first = 0; first < entries.size();) {
    const Index limit = ends[lowerPoint(entries[first].corner)];
    std::sort(entries.begin() + first, entries.begin() + limit);
    for (const Index at : IndexRange{first, limit}) {
      if (at == first || entries[at].higherPoint != entries[at - 1].higherPoint) starts_.push_back(at);
      corners_.push_back(entries[at].corner);
    }
    first = limit;
  }
  starts_.push_back(sizeOf(entries));
}

std::vector<Index> pairHalfEdges(Polyhedron& polyhedron, std::span<const Index> corners) {
  std::vector<Index> unpaired;
  const Bundles bundles(polyhedron, corners);
  for (const Index index : bundles.indices()) {
    const Bundle bundle = bundles[index];
    if (!isBalanced(polyhedron, bundle)) {
      for (const Index corner : bundle) polyhedron.corners[corner].partner = kNone;
      unpaired.insert(unpaired.end(), bundle.begin(), bundle.end());
    } else if (bundle.size() == 2) {
      makePartners(polyhedron, bundle[0], bundle[1]);
    } else {
      pairByAngle(polyhedron, bundle);
    }
  }
  return unpaired;
}

void sortAlong(const Polyhedron& polyhedron, const Vec3& direction, std::span<Index> points) {
  if (points.size() < 2) return;
  const Vec3 origin = polyhedron.points[*std::min_element(points.begin(), points.end())];
  const auto key = [&](Index point) { return std::pair(dot(polyhedron.points[point] - origin, direction), point); };
  std::sort(points.begin(), points.end(), [&](Index a, Index b) { return key(a) < key(b); });
}

void sortAlongEdge(const Polyhedron& polyhedron, Index corner, std::span<Index> points) {
  const Vec3 direction = polyhedron.segment(corner).direction();
  const bool rises = polyhedron.from(corner) < polyhedron.to(corner);
  sortAlong(polyhedron, rises ? direction : -direction, points);
  if (!rises) std::reverse(points.begin(), points.end());
}

}  // namespace solid
