/*
 * Finds where a point lies in two stages. The faces whose boxes hold the point are asked first,
 * and only when none of them has it at a vertex, on an edge or on its surface are rays cast to
 * count how often the boundary winds round it. The constructor prepares an indexed shape, a
 * freshly fitted plane and a box tree, all numbered by face, and queries only read them. An open
 * sheet never reaches the rays.
 */
#include "platform/kernel/solid/PointLocator.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/kernel/solid/IndexedFace.h"
#include "platform/kernel/solid/Weld.h"
#include "platform/spatial/BoxTree.h"

namespace solid {
namespace {

/// Unit vectors, to five digits, that no likely face is parallel to. An odd number, so that they can vote.
constexpr Vec3 kRayDirections[] = {{0.43731, 0.55193, 0.71002},   {-0.67219, 0.41357, 0.61409},
                                   {0.58837, -0.70211, 0.40107},  {0.74453, 0.49871, -0.44381},
                                   {-0.38977, -0.62549, 0.67590}, {-0.52261, 0.76831, -0.36956},
                                   {0.33619, -0.45083, -0.82688}};

// Welding is the costly way to find out, so it is left to bodies in which some partner is not
// known yet.
bool isClosed(const Polyhedron& polyhedron) {
  const auto hasPartner = [](const Corner& corner) { return corner.partner != kNone; };
  return std::all_of(polyhedron.corners.begin(), polyhedron.corners.end(), hasPartner) || weld(polyhedron).isClean;
}

/// The lower dimension wins, and then the lower number.
Location closerOf(const Location& a, const Location& b) {
  // `kOutside` means that nothing was found but has the lowest value in the enum, so without this
  // line a miss would beat every hit.
  if (a.place == Place::kOutside || b.place == Place::kOutside) return a.place == Place::kOutside ? b : a;
  return std::tie(a.place, a.face, a.corner) <= std::tie(b.place, b.face, b.corner) ? a : b;
}

}  // namespace

class PointLocator::Faces {
public:
  Faces(const Polyhedron& polyhedron, bool isInsideOut)
      : polyhedron_(polyhedron), isClosed_(isClosed(polyhedron)), windingFarAway_(isInsideOut ? 1 : 0) {
    std::vector<Box> boxes;
    boxes.reserve(polyhedron.faceCount());
    faces_.reserve(polyhedron.faceCount());
    for (const Index face : polyhedron.faces()) {
      const Plane plane = fitPlane(polyhedron, face);
      // The plane is fitted here; the one stored in the polyhedron is not consulted.
      faces_.push_back({{polyhedron, face, plane.normal}, plane, reachOf(polyhedron, face, plane).farthest()});
      // A point this far off a face still counts as on it, so the box must reach as far. Boxes go
      // in by face order, as the tree hands back their positions as face numbers.
      boxes.push_back(faceBox(polyhedron, face).grown(kTolerance));
    }
    tree_ = spatial::BoxTree(boxes);
  }

  Location locate(const Vec3& point) const {
    // Not a number or infinite is outside, even for a solid that is inside out.
    if (!isFinite(point)) return {};
    Location found;
    tree_.forEachOverlap({point, point}, [&](Index face) { found = closerOf(found, locateOnFace(point, face)); });
    if (found.place == Place::kOutside && isClosed_ && encloses(point)) found.place = Place::kInside;
    return found;
  }

  Location locateOnFace(const Vec3& point, Index face) const {
    const auto& [shape, plane, warp] = faces_[face];
    Location found;
    shape.forEachEdgeNear(point, kTolerance, [&](Index corner) {
      if (areWithin(kTolerance, point, polyhedron_.start(corner))) {
        found = closerOf(found, {Place::kAtVertex, face, corner});
      } else if (polyhedron_.segment(corner).isWithin(kTolerance, point)) {
        found = closerOf(found, {Place::kOnEdge, face, corner});
      }
    });
    // A face without area has a zero normal and can be met only at its corners and edges.
    if (found.place != Place::kOutside || plane.normal == Vec3{}) return found;
    const double height = plane.distanceTo(point);
    const bool isOnFace = std::abs(height) <= kTolerance &&
                          shape.locate(point - plane.normal * height, 0) != planar::Containment::kOutside;
    return isOnFace ? Location{Place::kOnFace, face} : Location{};
  }

private:
  struct Face {
    IndexedFace shape;
    Plane plane;
    double warp;
  };

  struct Verdict {
    bool isInside;
    bool isSure;
  };

  /// A ray that passes near an edge may count it twice or not at all. Only very near an edge do all rays do that.
  bool encloses(const Vec3& point) const {
    // No face reaches here, so the answer is the one that holds far away.
    if (!tree_.bounds().contains(point)) return windingFarAway_ > 0;
    int majority = 0;
    for (const Vec3& direction : kRayDirections) {
      const Verdict verdict = castRay(point, direction);
      if (verdict.isSure) return verdict.isInside;
      // Reached only by unsure rays. If all seven are, four against three leaves 1 or -1, never a
      // tie.
      majority += verdict.isInside ? 1 : -1;
    }
    return majority > 0;
  }

  // Counts back from far away to the origin: a face that the ray leaves through adds one, a face
  // that it enters by takes one off. From within a block that gives 1, from in front of it -1 + 1
  // = 0. In the cavity of an inside-out solid it gives 1 - 1 = 0.
  Verdict castRay(const Vec3& origin, const Vec3& direction) const {
    int winding = windingFarAway_;
    bool isSure = true;
    tree_.forEachOnRay(origin, direction, Box::kFar, [&](Index face) {
      const auto& [shape, plane, warp] = faces_[face];
      const double slope = dot(plane.normal, direction);
      const double distance = -plane.distanceTo(origin) / slope;
      if (slope == 0 || distance <= 0) return;
      const Vec3 hit = origin + direction * distance;
      // A face that is off its plane by some height moves the hit by that height over the slope.
      // With no warp and a slope of 0.5 the margin is 4e-6.
      planar::Containment containment = shape.locate(hit, 2 * (kTolerance + warp) / std::abs(slope));
      if (containment == planar::Containment::kOnBoundary) {
        isSure = false;
        // Without the margin the hit still gives a best guess, which counts in the vote.
        containment = shape.locate(hit, 0);
      }
      if (containment == planar::Containment::kInside) winding += slope > 0 ? 1 : -1;
    });
    return {winding > 0, isSure};
  }

  Polyhedron polyhedron_;
  bool isClosed_;
  int windingFarAway_;
  std::vector<Face> faces_;
  spatial::BoxTree tree_;
};

PointLocator::PointLocator(const Polyhedron& polyhedron) : PointLocator(polyhedron, isInsideOut(polyhedron)) {}
PointLocator::PointLocator(const Polyhedron& polyhedron, bool isInsideOut)
    : faces_(std::make_unique<Faces>(polyhedron, isInsideOut)) {}
// These stand here because `unique_ptr` needs the complete `Faces` to destroy it.
PointLocator::PointLocator(PointLocator&&) noexcept = default;
PointLocator& PointLocator::operator=(PointLocator&&) noexcept = default;
PointLocator::~PointLocator() = default;

Location PointLocator::locate(const Vec3& point) const { return faces_->locate(point); }
Location PointLocator::locateOnFace(const Vec3& point, Index face) const { return faces_->locateOnFace(point, face); }

}  // namespace solid
