#include <cmath>
#include <cstddef>

#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/streams/RecordSet.h"
#include "Tessmark/streams/SurfaceRecords.h"
#include "platform/kxbase/KxGeTess.h"

namespace Zembrant2 {
namespace {

using Tolvar::Edge;
using Tolvar::Face;

/// The position of a vertex's or a surface's record, which `fromBody` leaves in the entity's link word.
std::int32_t recordOf(const Tolvar::EntityImpl& entity) { return static_cast<std::int32_t>(entity.link.number()); }

EdgeRecord edgeRecord(const Edge& edge) {
  EdgeRecord record{.vertex = recordOf(*edge.vertex()), .color = edge.color()};
  if (edge.isApprox()) {
    record.flags = EdgeRecord::kApproximating;
  } else if (edge.isBridge()) {
    record.flags = EdgeRecord::kBridge;
  }
  return record;
}

void endRun(Body& set, const Face& face) {
  set.edges.back().flags |= EdgeRecord::kEndsRun;
  set.faces.push_back({.surface = face.surface() ? recordOf(*face.surface()) : FaceRecord::kPlanar,
                       .color = face.color(),
                       .tagCode = static_cast<std::uint32_t>(face.tagCode())});
}

void appendPlainFace(Body& set, const Face& face) {
  if (!face.data().outerLoop().firstEdge) return;
  for (const Edge& edge : edges(face)) set.edges.push_back(edgeRecord(edge));
  endRun(set, face);
}

/// The point without the coordinate along which the normal is longest, as seen from the normal's tip. Nothing is
/// rounded, so corners that line up in space still do.
Tolvar::Point2d flattened(const Point3d& point, const Vector3d& normal) {
  int dropped = 2;
  for (const int axis : {1, 0}) {
    if (std::abs(normal[axis]) > std::abs(normal[dropped])) dropped = axis;
  }
  const Tolvar::Point2d flat = point.toPoint2d(dropped);
  return normal[dropped] > 0 ? flat : Tolvar::Point2d(flat.y, flat.x);
}

void appendFaceWithHoles(Body& set, const Face& face) {
  KxGeTess::Contour contour;
  std::vector<EdgeRecord> boundary;
  for (const Tolvar::FaceLoop& loop : loops(face)) {
    if (!loop.firstEdge) continue;
    for (const Edge& edge : edges(loop)) {
      contour.addVertex(flattened(edge.point(), normalOf(face)));
      boundary.push_back(edgeRecord(edge));
      if (&loop != &face.data().outerLoop()) boundary.back().flags |= EdgeRecord::kOfHole;
    }
    contour.closeLoop();
  }

  for (const KxGeTess::Walk& walk : contour.joinLoops()) {
    Color color = boundary[walk.front().vertex].color;  // a bridge continues the colour of the edge before it
    for (const KxGeTess::Step& step : walk) {
      const EdgeRecord& edge = boundary[step.vertex];
      set.edges.push_back(step.isBridge
                              ? EdgeRecord{.flags = EdgeRecord::kInsertedBridge, .vertex = edge.vertex, .color = color}
                              : edge);
      color = set.edges.back().color;
    }
    endRun(set, face);
  }
}

}  // namespace

Body Body::fromBody(const Tolvar::Body& body) {
  const Tolvar::Body copy = body.copy();
  copy.data().deleteUnusedVertices();

  Body set;
  set.flags = body.data().flags;
  for (const Tolvar::Vertex& vertex : Tolvar::vertices(copy)) {
    vertex.link.setNumber(set.vertices.size());
    set.vertices.push_back({vertex.point()});
  }
  for (const Tolvar::Surface& surface : Tolvar::surfaces(copy)) {
    surface.link.setNumber(set.surfaces.size());
    set.surfaces.push_back(toSurfaceInternal(surface));
  }
  for (const Face& face : Tolvar::faces(copy)) {
    face.data().hasHoles() ? appendFaceWithHoles(set, face) : appendPlainFace(set, face);
  }
  return set;
}

}  // namespace Zembrant2
