#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/streams/RecordSet.h"
#include "Tessmark/streams/SurfaceRecords.h"
#include "platform/kxbase/KxGeTess.h"

namespace Zembrant2 {
namespace {

using Tolvar::Edge;
using Tolvar::Face;

/// Lends the link words of a body's vertices and surfaces for the numbers of their records, counted from 1.
class BorrowedLinks {
public:
  explicit BorrowedLinks(const Tolvar::BodyData& data) : data_(data) {}
  BorrowedLinks(const BorrowedLinks&) = delete;
  BorrowedLinks& operator=(const BorrowedLinks&) = delete;
  ~BorrowedLinks() {
    data_.clearVertexMarks();
    data_.clearSurfaceMarks();
  }

private:
  const Tolvar::BodyData& data_;
};

std::int32_t recordOf(const Tolvar::EntityImpl& entity) { return static_cast<std::int32_t>(entity.link.number()) - 1; }

void appendUsedVertices(Body& set, const Tolvar::Body& body) {
  std::size_t edgeCount = 0;
  for (const Edge& edge : edges(body)) {
    edge.vertex()->link.set(&edge);
    ++edgeCount;
  }
  set.edges.reserve(edgeCount);
  for (const Tolvar::Vertex& vertex : vertices(body)) {
    if (!vertex.link.isSet()) continue;
    set.vertices.push_back({vertex.point()});
    vertex.link.setNumber(set.vertices.size());
  }
}

template <class Entity>
std::vector<const Entity*> listed(Tolvar::traversal::List<Entity> list) {
  std::vector<const Entity*> entities;
  for (const Entity& entity : list) entities.push_back(&entity);
  return entities;
}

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

/// A walk sets out along the first edge of the outline, as in the format, and never over a bridge: each bridge comes
/// after the edge whose colour it continues. A walk that misses that edge sets out along another.
void startAlongFirstEdge(KxGeTess::Walk& walk) {
  const auto isEdge = [](const KxGeTess::Step& step) { return !step.isBridge; };
  auto start = std::find_if(walk.begin(), walk.end(),
                            [&](const KxGeTess::Step& step) { return step.vertex == 0 && isEdge(step); });
  if (start == walk.end()) start = std::find_if(walk.begin(), walk.end(), isEdge);
  if (start != walk.end()) std::rotate(walk.begin(), start, walk.end());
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

  for (KxGeTess::Walk& walk : contour.joinLoops()) {
    startAlongFirstEdge(walk);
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

// The records come in the order of the lists of a copy: the surfaces backwards, and the faces too, but for the first.
Body Body::fromBody(const Tolvar::Body& body) {
  std::vector<const Tolvar::Surface*> surfaceOrder = listed(Tolvar::surfaces(body));
  std::vector<const Face*> faceOrder = listed(Tolvar::faces(body));
  std::reverse(surfaceOrder.begin(), surfaceOrder.end());
  if (!faceOrder.empty()) std::reverse(faceOrder.begin() + 1, faceOrder.end());

  const BorrowedLinks links(body.data());
  Body set;
  set.flags = body.data().flags;
  appendUsedVertices(set, body);
  for (const Tolvar::Surface* surface : surfaceOrder) {
    set.surfaces.push_back(toSurfaceInternal(*surface));
    surface->link.setNumber(set.surfaces.size());
  }
  for (const Face* face : faceOrder)
    face->data().hasHoles() ? appendFaceWithHoles(set, *face) : appendPlainFace(set, *face);
  return set;
}

}  // namespace Zembrant2
