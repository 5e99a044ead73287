#include "platform/kernel/solid/HiddenLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/kernel/solid/IndexedFace.h"
#include "platform/spatial/BoxTree.h"

namespace solid {
namespace {

/// A face whose normal has a smaller cosine to the view is seen edge-on.
constexpr double kEdgeOnCosine = 1e-9;

/// An edge must get this far behind a face to be hidden by it, and a stretch must look this long to be one.
constexpr double kMargin = 4 * kTolerance;

/// The polyhedron in coordinates whose z axis points at the viewer. Its planes are not turned with it.
Polyhedron inViewCoordinates(Polyhedron polyhedron, const Vec3& towardsViewer) {
  const Vec3 z = normalized(towardsViewer);
  const Vec3 y = normalized(cross(z, spatial::dominantAxis(z) == 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0})), x = cross(y, z);
  const Vec3 origin = polyhedron.start(0);
  for (Vec3& point : polyhedron.points)
    point = {dot(point - origin, x), dot(point - origin, y), dot(point - origin, z)};
  return polyhedron;
}

struct Span {
  double from;
  double to;
};

class Scene {
public:
  Scene(const Polyhedron& polyhedron, const Vec3& towardsViewer) : view_(inViewCoordinates(polyhedron, towardsViewer)) {
    std::vector<Box> boxes;
    for (const Index face : view_.faces()) {
      const Plane plane = fitPlane(view_, face);
      if (!(std::abs(plane.normal.z) > kEdgeOnCosine)) continue;
      screens_.push_back({face, plane.normal.z > 0 ? plane : plane.reversed(), {view_, face, {0, 0, 1}}});
      boxes.push_back(faceBox(view_, face).grown(kTolerance));
    }
    tree_ = spatial::BoxTree(boxes);
  }

  /// How long an edge looks.
  double apparentLength(Index corner) const { return length(flat(view_.end(corner)) - flat(view_.start(corner))); }

  /// The spans of the edge's parameter that some face hides, by their starts. They may overlap.
  const std::vector<Span>& findHiddenSpans(Index corner) {
    spans_.clear();
    const Index partner = view_.corners[corner].partner;
    const Index ownFace = view_.corners[corner].face,
                otherFace = partner == kNone ? kNone : view_.corners[partner].face;
    Box sightLines = view_.segment(corner).box();
    sightLines.upper.z = Box::kFar;
    tree_.forEachOverlap(sightLines, [&](Index screen) {
      if (screens_[screen].face != ownFace && screens_[screen].face != otherFace) {
        hide(view_.segment(corner), screens_[screen]);
      }
      return spans_.empty() || spans_.back().from > 0 || spans_.back().to < 1;
    });
    std::sort(spans_.begin(), spans_.end(),
              [](Span a, Span b) { return std::pair(a.from, a.to) < std::pair(b.from, b.to); });
    return spans_;
  }

private:
  struct Screen {
    Index face;
    Plane plane;  ///< facing the viewer
    IndexedFace outline;
  };

  static Vec2 flat(const Vec3& point) { return {point.x, point.y}; }

  void hide(const Segment& edge, const Screen& screen) {
    const double first = screen.plane.distanceTo(edge.start), second = screen.plane.distanceTo(edge.end);
    if (std::min(first, second) >= -kMargin) return;
    const double crossing = first / (first - second);
    const Span behind{first > kMargin ? crossing : 0, second > kMargin ? crossing : 1};
    screen.outline.polygon().clip(flat(edge.start), flat(edge.end), kTolerance, stretches_);
    for (const planar::PolygonIndex::Stretch& stretch : stretches_) {
      const Span span{std::max(stretch.from, behind.from), std::min(stretch.to, behind.to)};
      if (span.from < span.to) spans_.push_back(span);
    }
  }

  Polyhedron view_;
  std::vector<Screen> screens_;
  spatial::BoxTree tree_;
  std::vector<Span> spans_;
  std::vector<planar::PolygonIndex::Stretch> stretches_;
};

/// Joins spans that lie within `slack` of each other or of an end of the edge, and drops those no longer than that.
std::vector<Span> joined(const std::vector<Span>& spans, double slack) {
  std::vector<Span> runs;
  for (const Span& span : spans) {
    if (runs.empty() || span.from > runs.back().to + slack) runs.push_back({span.from > slack ? span.from : 0, 0});
    runs.back().to = std::max(runs.back().to, span.to < 1 - slack ? span.to : 1);
  }
  std::erase_if(runs, [slack](Span run) { return run.to - run.from <= slack; });
  return runs;
}

}  // namespace

std::vector<EdgeStretch> findEdgeStretches(const Polyhedron& polyhedron, const Vec3& towardsViewer) {
  if (!std::isnormal(length(towardsViewer))) throw Failure("the view has no direction");
  if (polyhedron.corners.empty()) return {};
  Scene scene(polyhedron, towardsViewer);
  std::vector<EdgeStretch> stretches;
  for (const Index corner : indicesOf(polyhedron.corners)) {
    const double slack = kMargin / scene.apparentLength(corner);
    if (polyhedron.corners[corner].partner < corner || !(slack < 1)) continue;
    const Segment edge = polyhedron.segment(corner);
    double done = 0;
    const auto continueTo = [&](double parameter, bool isVisible) {
      if (parameter <= done) return;
      stretches.push_back({corner, edge.at(done), parameter < 1 ? edge.at(parameter) : edge.end, isVisible});
      done = parameter;
    };
    for (const Span& run : joined(scene.findHiddenSpans(corner), slack)) {
      continueTo(run.from, true);
      continueTo(run.to, false);
    }
    continueTo(1, true);
  }
  return stretches;
}

}  // namespace solid
