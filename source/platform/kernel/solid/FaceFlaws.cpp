#include "platform/kernel/solid/FaceFlaws.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/kernel/solid/Mesh.h"

namespace solid {
namespace {

using planar::PolygonIndex;

/// Faces that are looked at from both sides of a pair. For larger ones that would cost a pass per neighbour.
constexpr Index kMostCornersOfSmallFace = 16;

/// The plane of a triangle that spans the face, which needs no area. It has no normal if the face is only a needle.
Plane spanningPlane(const Polyhedron& polyhedron, Index face, double margin) {
  const IndexRange corners = polyhedron.cornersOfFace(face);
  const Vec3& root = polyhedron.start(corners.first);
  Vec3 axis, normal;
  for (const Index corner : corners) {
    const Vec3 offset = polyhedron.start(corner) - root;
    if (squaredLength(offset) > squaredLength(axis)) axis = offset;
  }
  for (const Index corner : corners) {
    const Vec3 product = cross(axis, polyhedron.start(corner) - root);
    if (squaredLength(product) > squaredLength(normal)) normal = product;
  }
  if (length(normal) <= margin * length(axis)) return {};
  return {root, normalized(dot(normal, faceAreaVector(polyhedron, face)) < 0 ? -normal : normal)};
}

Plane flattestPlane(const Polyhedron& polyhedron, Index face, double margin) {
  Plane best = spanningPlane(polyhedron, face, margin);
  if (best.normal == Vec3{}) return best;
  double leastWarp = reachOf(polyhedron, face, best).farthest();
  if (leastWarp <= kTolerance / 10) return best;
  const Plane& own = polyhedron.planes[face];
  for (const Plane& plane : {fitPlane(polyhedron, face), Plane{own.root, normalized(own.normal)}}) {
    const double warp = reachOf(polyhedron, face, plane).farthest();
    if (warp >= leastWarp || dot(plane.normal, best.normal) <= 0) continue;
    best = plane;
    leastWarp = warp;
  }
  return best;
}

bool straddles(const PolygonIndex::Edge& edge, const PolygonIndex::Edge& line, double margin) {
  const Vec2 step = line.end - line.start;
  const double first = cross(step, edge.start - line.start), second = cross(step, edge.end - line.start);
  return std::min(-std::min(first, second), std::max(first, second)) > margin * length(step);
}

/// Whether the loops wind once or not at all round the points just beside the edge, as far as other edges leave room.
bool windsRightlyBeside(const PolygonIndex& polygon, const PolygonIndex::Edge& edge, double margin) {
  const Vec2 step = edge.end - edge.start, middle = edge.start + step * 0.5;
  if (length(step) <= margin) return true;
  const Vec2 left = Vec2{-step.y, step.x} * (2 * margin / length(step));
  const auto isWrong = [&](Vec2 point) {
    const int winding = polygon.winding(point);
    return (winding < 0 || winding > 1) && polygon.locate(point, margin) != planar::Containment::kOnBoundary;
  };
  return !isWrong(middle + left) && !isWrong(middle - left);
}

/// The segment from the first to the last place, along `direction`, where the face's edges cross the plane.
Segment traceOn(const Plane& plane, const Polyhedron& polyhedron, Index face, const Vec3& direction) {
  Segment trace;
  bool isFirst = true;
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    const double from = plane.distanceTo(polyhedron.start(corner)), to = plane.distanceTo(polyhedron.end(corner));
    if ((from < 0) == (to < 0)) continue;
    const Vec3 point = polyhedron.segment(corner).at(from / (from - to));
    if (isFirst || dot(point - trace.start, direction) < 0) trace.start = point;
    if (isFirst || dot(point - trace.end, direction) > 0) trace.end = point;
    isFirst = false;
  }
  return trace;
}

}  // namespace

FaceFlaws::FaceFlaws(const Polyhedron& polyhedron, double margin)
    : polyhedron_(polyhedron), margin_(margin), slots_(polyhedron.planes.size(), kNone) {}

FaceFlaws::Facts& FaceFlaws::factsOf(Index face) {
  if (slots_[face] == kNone) {
    facts_.push_back({flattestPlane(polyhedron_, face, margin_), nullptr});
    slots_[face] = sizeOf(facts_) - 1;
  }
  return facts_[slots_[face]];
}

const Plane& FaceFlaws::flattest(Index face) { return factsOf(face).plane; }

const IndexedFace& FaceFlaws::indexed(Index face) {
  Facts& facts = factsOf(face);
  if (!facts.indexed) facts.indexed = std::make_unique<IndexedFace>(polyhedron_, face, facts.plane.normal);
  return *facts.indexed;
}

const char* FaceFlaws::findIn(Index face) {
  const Plane& plane = flattest(face);
  if (plane.normal == Vec3{}) return nullptr;
  if (!liesIn(polyhedron_, face, plane, margin_)) return "is warped";
  if (const char* const flaw = findInLoops(face)) return flaw;
  const double areaAboutNormal = dot(faceAreaVector(polyhedron_, face), polyhedron_.planes[face].normal);
  return areaAboutNormal < -margin_ * length(faceBox(polyhedron_, face).size()) ? "runs against its normal" : nullptr;
}

const char* FaceFlaws::findInLoops(Index face) {
  flattenFace(polyhedron_, face, Projection(flattest(face).normal), flat_);
  triangles_.clear();
  if (planar::triangulate(flat_, triangles_)) return nullptr;

  // The exact test has failed, but perhaps only by rounding.
  const PolygonIndex& polygon = indexed(face).polygon();
  for (const PolygonIndex::Edge& edge : polygon.edges()) {
    bool isCrossed = false;
    polygon.forEachEdgeIn(planar::boxAround(edge.start, edge.end), [&](const PolygonIndex::Edge& other) {
      isCrossed = isCrossed || (straddles(edge, other, margin_) && straddles(other, edge, margin_));
    });
    if (isCrossed) return "has edges that cross";
  }
  for (const PolygonIndex::Edge& edge : polygon.edges()) {
    if (!windsRightlyBeside(polygon, edge, margin_)) return "has a loop that lies or runs wrongly";
  }
  return nullptr;
}

const char* FaceFlaws::findBetween(Index first, Index second) {
  if (flattest(first).normal == Vec3{} || flattest(second).normal == Vec3{}) return nullptr;
  const auto size = [this](Index face) { return polyhedron_.cornersOfFace(face).size(); };
  const Index small = size(first) <= size(second) ? first : second, large = small == first ? second : first;
  const bool areBothSmall = size(large) <= kMostCornersOfSmallFace;

  const Reach reach = reachOf(polyhedron_, small, flattest(large));
  // Of two faces with as many corners, the one measured may stray a little beyond half the tolerance from the plane of
  // the other while the other lies within it: which of them lies in the other's plane must not hang on which comes
  // first. A face that strays farther than the tolerance lies in no plane near the other.
  const bool liesInLarge = reach.farthest() <= kTolerance / 2;
  const bool largeLiesInSmall = !liesInLarge && reach.farthest() <= kTolerance && size(small) == size(large) &&
                                liesIn(polyhedron_, large, flattest(small), kTolerance / 2);
  if (liesInLarge || largeLiesInSmall) {
    if (dot(flattest(small).normal, flattest(large).normal) < 0) return nullptr;  // solids that touch
    const Index inner = liesInLarge ? small : large, outer = inner == small ? large : small;
    return overlaps(inner, outer) || (areBothSmall && overlaps(outer, inner)) ? "overlaps" : nullptr;
  }
  const bool crosses = (reach.nearest() > margin_ && pierces(small, large)) || foldsThrough(small, large) ||
                       (areBothSmall && foldsThrough(large, small));
  return crosses ? "pierces" : nullptr;
}

/// Whether the line where the planes meet runs through the inside of both faces.
bool FaceFlaws::pierces(Index small, Index large) {
  const Vec3 direction = cross(flattest(small).normal, flattest(large).normal);
  const double margin = margin_ / length(direction);  // the flatter they meet, the less certain the line
  if (!std::isfinite(margin)) return false;
  const Segment trace = traceOn(flattest(large), polyhedron_, small, direction);
  for (const Segment& inSmall : indexed(small).insideOf(trace, margin)) {
    for (const Segment& inBoth : indexed(large).insideOf(inSmall, margin)) {
      if (indexed(small).surrounds(inBoth.at(0.5), margin)) return true;
    }
  }
  return false;
}

/// Whether an edge of `face` lies inside `other`, with its two faces on different sides of that.
bool FaceFlaws::foldsThrough(Index face, Index other) {
  constexpr double kLeastSine = 1e-3;
  const Plane& plane = flattest(other);
  for (const Index corner : polyhedron_.cornersOfFace(face)) {
    const Segment edge = polyhedron_.segment(corner);
    if (std::abs(plane.distanceTo(edge.start)) > kTolerance || std::abs(plane.distanceTo(edge.end)) > kTolerance)
      continue;
    const Index partner = polyhedron_.corners[corner].partner;
    if (partner == kNone || polyhedron_.corners[partner].face == face) continue;
    const Vec3 across = cross(normalized(edge.direction()), plane.normal);
    const double rise = dot(flattest(face).normal, across);
    const double partnerRise = -dot(flattest(polyhedron_.corners[partner].face).normal, across);
    if (std::min(rise, partnerRise) > -kLeastSine || std::max(rise, partnerRise) < kLeastSine) continue;
    if (liesIn(polyhedron_, face, plane, margin_) ||
        liesIn(polyhedron_, polyhedron_.corners[partner].face, plane, margin_))
      continue;
    if (!indexed(other).insideOf(edge, margin_).empty()) return true;
  }
  return false;
}

/// Whether a line just inside one of the edges of `face` runs inside `other`, which lies in the same plane.
bool FaceFlaws::overlaps(Index face, Index other) {
  for (const Index corner : polyhedron_.cornersOfFace(face)) {
    const Segment edge = polyhedron_.segment(corner);
    const Vec3 inwards = normalized(cross(flattest(face).normal, edge.direction())) * (4 * margin_);
    for (const Segment& piece : indexed(other).insideOf({edge.start + inwards, edge.end + inwards}, margin_)) {
      if (indexed(face).surrounds(piece.at(0.5), margin_)) return true;
    }
  }
  return false;
}

}  // namespace solid
