#include "platform/kernel/solid/Bundles.h"

#include <algorithm>
#include <cmath>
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

/// Whether the faces of two half-edges that run against each other are single loops with the same points in the
/// opposite order, and so enclose nothing together.
bool areTwins(const Polyhedron& polyhedron, Index corner, Index other) {
  const Index face = polyhedron.corners[corner].face, otherFace = polyhedron.corners[other].face;
  if (face == otherFace || polyhedron.loopsOf(face).size() != 1 || polyhedron.loopsOf(otherFace).size() != 1)
    return false;
  const IndexRange corners = polyhedron.cornersOfFace(face);
  if (corners.size() != polyhedron.cornersOfFace(otherFace).size()) return false;
  // Round the other face forwards from its half-edge is round this one backwards from the end of this half-edge.
  const Index count = corners.size();
  Index at = other;
  for (Index step = 0; step < count; ++step, at = polyhedron.corners[at].next) {
    const Index mirrored = corners.first + (corner - corners.first + count + 1 - step) % count;
    if (polyhedron.from(at) != polyhedron.from(mirrored)) return false;
  }
  return true;
}

/// Whether the face of `corner` lies on that of `other`, within the tolerance of its plane, on the same side of the
/// edge.
bool liesOn(const Polyhedron& polyhedron, Index corner, Index other) {
  const Index face = polyhedron.corners[corner].face, otherFace = polyhedron.corners[other].face;
  const Plane& plane = polyhedron.planes[otherFace];
  for (const Index at : polyhedron.cornersOfFace(face)) {
    if (std::abs(plane.distanceTo(polyhedron.start(at))) > kTolerance) return false;
  }
  const Vec3 axis = polyhedron.segment(corner).direction();
  const auto inwards = [&](Index at) {
    const Vec3 across = cross(polyhedron.planes[polyhedron.corners[at].face].normal, axis);
    return polyhedron.from(at) == polyhedron.from(corner) ? across : -across;
  };
  return dot(inwards(corner), inwards(other)) > 0;
}

/// Pairs a face with its twin where they lie on another face at the edge, then the rest by angle. The angles of faces
/// that lie on each other are rounding: paired by them, a flat shell of twins that lies on a face of the solid may be
/// folded into the solid, and stay on that face as a face that runs over it.
void pairMany(Polyhedron& polyhedron, Bundle bundle) {
  std::vector<Index> rest(bundle.begin(), bundle.end());
  const auto liesOnAnother = [&](Index corner, Index twin) {
    return std::any_of(rest.begin(), rest.end(), [&](Index other) {
      return other != corner && other != twin && liesOn(polyhedron, corner, other);
    });
  };
  for (std::size_t at = 0; at < rest.size();) {
    const Index corner = rest[at];
    const auto twin = std::find_if(rest.begin() + static_cast<std::ptrdiff_t>(at) + 1, rest.end(), [&](Index other) {
      return polyhedron.from(other) != polyhedron.from(corner) && areTwins(polyhedron, corner, other) &&
             liesOnAnother(corner, other);
    });
    if (twin == rest.end()) {
      ++at;
      continue;
    }
    makePartners(polyhedron, corner, *twin);
    rest.erase(twin);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (rest.size() == 2) {
    makePartners(polyhedron, rest[0], rest[1]);
  } else if (!rest.empty()) {
    pairByAngle(polyhedron, rest);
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
      pairMany(polyhedron, bundle);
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
