#include <algorithm>

#include <Tolvar/Body.h>

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/construct/Facets.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/planar/Triangulation.h"

namespace Tolvar {
namespace {

using Loop = std::vector<KxGePoint3d>;

/// The first face of a section body. Its outline runs counter-clockwise about the normal of the plane, whose origin is
/// the mean of the corners.
struct Section {
  std::vector<Loop> loops;
  KxGePlane plane;

  explicit Section(const Face& face) : plane(planeOf(face)) {
    for (const FaceLoop& loop : Tolvar::loops(face)) {
      if (loop.firstEdge) loops.emplace_back();
      for (const Edge& edge : edges(loop)) loops.back().push_back(edge.point());
    }
  }

  /// A section of one or two corners is a tip or a ridge: it has no cap, and no side to face.
  bool hasArea() const { return loops.front().size() >= 3; }

  /// Each loop keeps its first corner.
  void turnOver() {
    for (Loop& loop : loops) std::reverse(loop.begin() + 1, loop.end());
    plane.set(plane.pointOnPlane(), -plane.normal());
  }
};

bool isFitSection(const Body* section) { return section && section->isValid() && section->faceCount() == 1; }

/// The sections, or none unless each has finite corners and as many loops as the first.
std::vector<Section> readSections(std::span<Body* const> bodies) {
  std::vector<Section> sections;
  for (const Body* body : bodies) {
    if (!body || body->isNull()) return {};
    for (const Edge& edge : edges(*body->faceList())) {
      if (!isInRange(edge.point())) return {};
    }
    const Section& section = sections.emplace_back(*body->faceList());
    if (section.loops.empty() || section.loops.size() != sections.front().loops.size()) return {};
  }
  return sections;
}

bool facesPlaneOf(const Section& section, const Section& other) {
  const KxGePlane plane(other.loops.front().front(), other.plane.normal());
  KxGePoint3d meeting;
  return plane.intersectWith(KxGeRay3d(section.loops.front().front(), section.plane.normal()), meeting);
}

/// Turns over the sections that face the other way along the skin than the first that faces any. Returns whether they
/// all face backwards then.
bool alignSections(std::vector<Section>& sections, bool closed) {
  const std::size_t count = sections.size();
  const auto centre = [&](std::size_t i) { return sections[i % count].plane.pointOnPlane(); };
  double reference = 0;
  for (std::size_t i = 0; i < count; ++i) {
    KxGeVector3d forwards;
    if (closed || i > 0) forwards += (centre(i) - centre(i + count - 1)).normal();
    if (closed || i + 1 < count) forwards += (centre(i + 1) - centre(i)).normal();
    const double facing = forwards.dotProduct(sections[i].plane.normal());
    if (!sections[i].hasArea() || isZeroWithTol(facing, gEpsAbs)) continue;
    if (reference == 0) reference = facing;
    if (facing * reference < 0) sections[i].turnOver();
  }
  return reference < 0;
}

/// Corner i of one loop is joined to corner i of the other. The spare corners of `a` fan out from the last of `b`, and
/// those of `b` from the first of `a`.
void joinLoops(Body& skin, std::span<Vertex* const> a, std::span<Vertex* const> b) {
  for (std::size_t t = 0; t < a.size(); ++t) {
    const std::size_t next = (t + 1) % a.size(), u = std::min(t, b.size() - 1);
    addFacet(skin, {{a[t]}, {a[next]}, {b[u]}});
    if (u + 1 < b.size() || next == 0) addFacet(skin, {{a[next]}, {b[(u + 1) % b.size()]}, {b[u]}});
  }
  for (std::size_t t = a.size(); t < b.size(); ++t) addFacet(skin, {{a[0]}, {b[(t + 1) % b.size()]}, {b[t]}});
}

void addSkinSpan(Body& skin, const Section& first, const Section& second) {
  for (std::size_t loop = 0; loop < first.loops.size(); ++loop) {
    const std::vector<Vertex*> a = createVertices(skin, first.loops[loop]);
    joinLoops(skin, a, createVertices(skin, second.loops[loop]));
  }
}

/// A fan from the first corner, if that tiles the polygon.
std::vector<planar::Triangle> tile(const planar::Polygon& polygon) {
  std::vector<planar::Triangle> triangles;
  bool isFan = polygon.loopCount() == 1;
  for (std::uint32_t i = 2; isFan && i < polygon.points.size(); ++i) {
    const planar::Vec2 spoke = polygon.points[i] - polygon.points[0];
    isFan = cross(polygon.points[i - 1] - polygon.points[0], spoke) > gEpsAbs * length(spoke);
    triangles.push_back({{0, i - 1, i}});
  }
  if (!isFan) {
    triangles.clear();
    planar::triangulate(polygon, triangles);
  }
  return triangles;
}

void addSkinCap(Body& skin, const Section& section, Winding winding) {
  if (!section.hasArea()) return;
  planar::Polygon polygon;
  std::vector<Vertex*> corners;
  for (const Loop& loop : section.loops) {
    for (const KxGePoint3d& point : loop) {
      const KxGePoint2d flat = section.plane.paramOf(point);
      polygon.points.push_back({flat.x, flat.y});
      corners.push_back(createVertex(&skin, point));
    }
    polygon.closeLoop();
  }
  for (const planar::Triangle& triangle : tile(polygon)) {
    const auto [a, b, c] = triangle.corners;
    Vertex* const ends[] = {corners[a], corners[b], corners[c]};
    fillLoopFromFirst(createFace(&skin)->data().outerLoop(), ends, winding);
  }
}

}  // namespace

Body Body::skin(Body* const sections[], int count, bool closed, bool, MorphingMap* const[], bool, bool check) {
  const std::span<Body* const> bodies(sections, sections && count > 0 ? static_cast<std::size_t>(count) : 0);
  require(!check || std::all_of(bodies.begin(), bodies.end(), isFitSection), eBadInput);
  std::vector<Section> list = readSections(bodies);
  if (list.empty()) return {};
  require(!closed || facesPlaneOf(list.back(), list.front()), eBodyCannotBeClosed);
  if (list.size() < (closed ? 3 : 2)) return {};

  const bool facesBackwards = alignSections(list, closed);
  Body body;
  for (std::size_t i = 1; i < list.size(); ++i) addSkinSpan(body, list[i - 1], list[i]);
  if (closed) {
    addSkinSpan(body, list.back(), list.front());
  } else {
    addSkinCap(body, list.front(), Winding::kReversed);
    addSkinCap(body, list.back(), Winding::kAsListed);
  }
  if (facesBackwards) {
    for (Face& face : faces(body)) face.negate();
  }
  return finish(body, BodyKind::kGeneral);
}

}  // namespace Tolvar
