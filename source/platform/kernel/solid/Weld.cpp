#include "platform/kernel/solid/Weld.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "platform/kernel/solid/Bundles.h"
#include "platform/kernel/solid/FaceBuilder.h"
#include "platform/kernel/solid/IndexLists.h"
#include "platform/spatial/BoxTree.h"

namespace solid {
namespace {

/// Beyond this the products of coordinates overflow.
constexpr double kLargestCoordinate = 1e60;

/// Puts finite keys with their indices, given in the order of the indices, in the order that `std::sort` would: by key,
/// and by index where keys are equal. Each goes first into one of as many buckets as there are keys, by where its key
/// lies between the least and the greatest, which keeps the order of the keys; then only the few in each bucket are
/// left to sort.
void sortByKey(std::vector<std::pair<double, Index>>& order) {
  if (order.size() < 2) return;
  const auto [least, greatest] = std::minmax_element(order.begin(), order.end());
  const double lowest = least->first, range = greatest->first - lowest;
  const Index lastBucket = sizeOf(order) - 1;
  std::vector<Index> buckets(order.size());
  std::vector<Index> starts(order.size() + 1);
  for (const Index entry : indicesOf(order)) {
    const double share = range > 0 ? (order[entry].first - lowest) / range : 0;
    buckets[entry] = std::min(lastBucket, static_cast<Index>(share * lastBucket));
    ++starts[buckets[entry] + 1];
  }
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<std::pair<double, Index>> sorted(order.size());
  std::vector<Index> ends(starts.begin(), starts.end() - 1);
  for (const Index entry : indicesOf(order)) sorted[ends[buckets[entry]]++] = order[entry];
  for (const Index bucket : IndexRange{0, lastBucket + 1}) {
    if (starts[bucket + 1] - starts[bucket] > 1)
      std::sort(sorted.begin() + starts[bucket], sorted.begin() + starts[bucket + 1]);
  }
  order.swap(sorted);
}

/// For each point, the one that stands for all the points at its place.
std::vector<Index> findStandIns(const std::vector<Vec3>& points, double tolerance) {
  // The points are swept along a direction, a little shorter than 1, to which no likely face is normal.
  constexpr Vec3 kOblique{0.4373, 0.5519, 0.7069};
  constexpr Box kSpace = Box{Vec3{}, Vec3{}}.grown(kLargestCoordinate);
  std::vector<std::pair<double, Index>> order;
  order.reserve(points.size());
  for (const Index point : indicesOf(points)) {
    if (!kSpace.contains(points[point])) throw Failure("a point is not finite");
    order.emplace_back(dot(points[point] - points.front(), kOblique), point);
  }
  sortByKey(order);

  std::vector<Index> standIns(points.size(), kNone);
  for (auto first = order.begin(); first != order.end(); ++first) {
    const Index point = first->second;
    if (standIns[point] != kNone) continue;
    standIns[point] = point;
    for (auto other = first + 1; other != order.end() && other->first <= first->first + tolerance; ++other) {
      Index& standIn = standIns[other->second];
      if (standIn == kNone && areWithin(tolerance, points[point], points[other->second])) standIn = point;
    }
  }
  return standIns;
}

/// Whether a face with this area vector, and this squared length of its longest edge, is a needle: so thin that its
/// corners lie on that edge. Its neighbours are stitched to each other in its place.
bool isNeedleShaped(const Vec3& areaVector, double longestSquared, double width) {
  return 4 * squaredLength(areaVector) <= longestSquared * width * width;
}

bool isNeedle(const Polyhedron& polyhedron, Index face, const Vec3& areaVector, double width) {
  double longest = 0;
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    longest = std::max(longest, squaredLength(polyhedron.segment(corner).direction()));
  }
  return isNeedleShaped(areaVector, longest, width);
}

/// Whether the face's own plane could be its plane at all.
bool makesSense(const Plane& own, const Vec3& areaVector) {
  return isFinite(own.root) && std::abs(squaredLength(own.normal) - 1) < 1e-12 && dot(own.normal, areaVector) > 0;
}

/// How far the face strays from its own plane, or `Box::kFar` if that plane is nonsense.
double ownWarp(const Polyhedron& polyhedron, Index face, const Vec3& areaVector) {
  const Plane& own = polyhedron.planes[face];
  return makesSense(own, areaVector) ? warpOf(polyhedron, face, own) : Box::kFar;
}

/// The face's own plane, unless that is nonsense or another fits better.
Plane bestPlane(const Polyhedron& polyhedron, Index face, const Vec3& areaVector) {
  const Plane& own = polyhedron.planes[face];
  const double warp = ownWarp(polyhedron, face, areaVector);
  if (warp <= kNegligible) return own;
  const Plane fitted = fitPlane(polyhedron, face);
  return warp <= warpOf(polyhedron, face, fitted) ? own : fitted;
}

/// Whether the face is one loop that passes no point twice. `lastFace` is scratch, with an entry for each point.
bool isSimple(const Polyhedron& polyhedron, Index face, std::vector<Index>& lastFace) {
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    if (std::exchange(lastFace[polyhedron.from(corner)], face) == face) return false;
  }
  return polyhedron.loopsOf(face).size() == 1;
}

/// Whether `tidied` would keep the face as it is, told by one walk round its corners: it is no needle, lies in its own
/// plane but for a negligible distance, and is simple. `lastFace` is as for `isSimple`.
bool keepsItsShape(const Polyhedron& polyhedron, Index face, double needleWidth, std::vector<Index>& lastFace) {
  const Plane& own = polyhedron.planes[face];
  double longest = 0, warp = 0;
  bool isSimple = polyhedron.loopsOf(face).size() == 1;
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    const Vec3& start = polyhedron.start(corner);
    longest = std::max(longest, squaredLength(polyhedron.end(corner) - start));
    warp = std::max(warp, std::abs(own.distanceTo(start)));
    if (std::exchange(lastFace[polyhedron.from(corner)], face) == face) isSimple = false;
  }
  const Vec3 areaVector = faceAreaVector(polyhedron, face);
  return isSimple && !isNeedleShaped(areaVector, longest, needleWidth) && makesSense(own, areaVector) &&
         warp <= kNegligible;
}

/// Fits the planes, drops needles and unused points, and builds anew the faces that have holes, bridges, repeated
/// points or points to take into their edges.
Polyhedron tidied(Polyhedron polyhedron, const IndexLists& pointsOnEdge, double needleWidth) {
  FaceBuilder builder(polyhedron);
  std::vector<Index> kept, lastFace(polyhedron.points.size(), kNone), chain;
  kept.reserve(polyhedron.planes.size());
  const Index faceCount = polyhedron.faceCount();
  for (const Index face : polyhedron.faces()) {
    const Vec3 areaVector = faceAreaVector(polyhedron, face);
    if (isNeedle(polyhedron, face, areaVector, needleWidth)) continue;
    polyhedron.planes[face] = bestPlane(polyhedron, face, areaVector);
    bool staysAsItIs = isSimple(polyhedron, face, lastFace);
    for (const Index corner : polyhedron.cornersOfFace(face)) staysAsItIs &= pointsOnEdge[corner].empty();
    if (staysAsItIs) {
      kept.push_back(face);
      continue;
    }
    for (const Index corner : polyhedron.cornersOfFace(face)) {
      chain.assign(1, polyhedron.from(corner));
      for (const Index point : pointsOnEdge[corner]) chain.push_back(point);
      sortAlongEdge(polyhedron, corner, std::span(chain).subspan(1));
      chain.push_back(polyhedron.to(corner));
      builder.addBoundary(chain, polyhedron.corners[corner].attribute);
    }
    const Index firstNew = polyhedron.faceCount();
    builder.build(polyhedron.planes[face]);
    for (const Index built : IndexRange{firstNew, polyhedron.faceCount()}) kept.push_back(built);
  }
  const bool isUnchanged = kept.size() == faceCount && polyhedron.faceCount() == faceCount &&
                           std::find(lastFace.begin(), lastFace.end(), kNone) == lastFace.end();
  if (isUnchanged) return polyhedron;
  return extract(polyhedron, kept);
}

std::vector<Index> pairAllHalfEdges(Polyhedron& polyhedron) {
  std::vector<Index> corners(polyhedron.corners.size());
  std::iota(corners.begin(), corners.end(), Index{0});
  return pairHalfEdges(polyhedron, corners);
}

/// The ends of open edges that lie on other open edges.
IndexLists findJunctions(const Polyhedron& polyhedron, std::span<const Index> open, double tolerance) {
  std::vector<Box> boxes(polyhedron.points.size());
  for (const Index corner : open) {
    for (const Index point : {polyhedron.from(corner), polyhedron.to(corner)})
      boxes[point].add(polyhedron.points[point]);
  }
  const spatial::BoxTree ends(boxes);
  IndexLists junctions(polyhedron.cornerCount());
  for (const Index corner : open) {
    const Segment edge = polyhedron.segment(corner);
    ends.forEachOverlap(edge.box().grown(tolerance), [&](Index point) {
      if (point == polyhedron.from(corner) || point == polyhedron.to(corner)) return;
      if (edge.isWithin(tolerance, polyhedron.points[point])) junctions.add(corner, point);
    });
  }
  return junctions;
}

Polyhedron stitched(const Polyhedron& polyhedron, std::span<const Index> standIns, double tolerance,
                    double needleWidth) {
  Polyhedron result = polyhedron;
  for (Corner& corner : result.corners) {
    corner.point = standIns[corner.point];
    corner.partner = kNone;
  }
  result = tidied(std::move(result), IndexLists(0), needleWidth);
  std::vector<Index> open = pairAllHalfEdges(result);
  if (!open.empty()) {
    const IndexLists junctions = findJunctions(result, open, tolerance);
    result = tidied(std::move(result), junctions, 0);
    open = pairAllHalfEdges(result);
  }
  result.isClean = open.empty();
  return result;
}

/// Whether each half-edge has a partner that runs back along it with the same attribute, and no other half-edge joins
/// the same two points: then pairing would give each the partner that it has.
bool hasOnlyPartners(const Polyhedron& polyhedron) {
  const Index cornerCount = polyhedron.cornerCount();
  for (const Index corner : IndexRange{0, cornerCount}) {
    const Index partner = polyhedron.corners[corner].partner;
    if (partner >= cornerCount || polyhedron.corners[partner].partner != corner) return false;
    if (polyhedron.from(partner) != polyhedron.to(corner) || polyhedron.to(partner) != polyhedron.from(corner))
      return false;
    if (polyhedron.corners[partner].attribute != polyhedron.corners[corner].attribute) return false;
  }
  // With partners like these, two half-edges that join the same points leave one of them in the same direction. So the
  // half-edges are sorted by the point that they leave, in a counting sort, and those of each point must end apart.
  std::vector<Index> ends(polyhedron.points.size() + 1);
  for (const Corner& corner : polyhedron.corners) ++ends[corner.point + 1];
  std::partial_sum(ends.begin(), ends.end(), ends.begin());
  std::vector<Index> targets(polyhedron.corners.size());
  for (const Index corner : IndexRange{0, cornerCount})
    targets[ends[polyhedron.from(corner)]++] = polyhedron.to(corner);
  // Now each point's half-edges end at its entry of `ends`, where those of the next point begin.
  std::vector<Index> lastSource(polyhedron.points.size(), kNone);
  Index first = 0;
  for (const Index point : indicesOf(polyhedron.points)) {
    for (const Index target : std::span(targets).subspan(first, ends[point] - first)) {
      if (std::exchange(lastSource[target], point) == point) return false;
    }
    first = ends[point];
  }
  return true;
}

/// Whether `weld` would only mark the polyhedron clean: it would merge no points, keep every face as it is, drop none,
/// find every point used and every half-edge paired as it is.
bool isWeldedAsItIs(const Polyhedron& polyhedron, std::span<const Index> standIns, double tolerance) {
  for (const Index point : indicesOf(standIns)) {
    if (standIns[point] != point) return false;
  }
  std::vector<Index> lastFace(polyhedron.points.size(), kNone);
  for (const Index face : polyhedron.faces()) {
    if (!keepsItsShape(polyhedron, face, tolerance, lastFace)) return false;
  }
  return std::find(lastFace.begin(), lastFace.end(), kNone) == lastFace.end() && hasOnlyPartners(polyhedron);
}

Polyhedron weldWith(const Polyhedron& polyhedron, std::span<const Index> standIns, double tolerance) {
  Polyhedron result = stitched(polyhedron, standIns, tolerance, tolerance);
  if (result.isClean) return result;
  // Where needles lie side by side, the gap that they leave may be too wide to close.
  Polyhedron withNeedles = stitched(polyhedron, standIns, tolerance, 0);
  return std::move(withNeedles.isClean ? withNeedles : result);
}

}  // namespace

Polyhedron weld(const Polyhedron& polyhedron, double tolerance) {
  return weldWith(polyhedron, findStandIns(polyhedron.points, tolerance), tolerance);
}

std::optional<Polyhedron> weldUnlessWelded(const Polyhedron& polyhedron, double tolerance) {
  const std::vector<Index> standIns = findStandIns(polyhedron.points, tolerance);
  if (isWeldedAsItIs(polyhedron, standIns, tolerance)) return std::nullopt;
  return weldWith(polyhedron, standIns, tolerance);
}

}  // namespace solid
