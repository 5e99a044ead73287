/*
 * Keeps, for each vertex, a linked list of normals by surface, so that faces on one surface can
 * share a normal there. The vertex owns its list and deletes it with itself. A normal is worked
 * out when a face first asks for it, and then stays in its record.
 */
#include <Tolvar/Vertex.h>

#include <Tolvar/Surface.h>

#include "Tessmark/core/topology/FaceData.h"
#include "platform/kxbase/KxGeMatrix3d.h"

namespace Tolvar {

VertexSurfaceNormal* VertexSurfaceNormal::find(VertexSurfaceNormal* list, const Surface* surface) {
  while (list && list->surface != surface) list = list->next;
  return list;
}

VertexSurfaceNormal* VertexSurfaceNormal::findOrAdd(VertexSurfaceNormal*& list, Surface* surface) {
  if (VertexSurfaceNormal* const record = find(list, surface)) return record;
  // The new record goes to the front, and the caller's head pointer moves to it.
  return list = new VertexSurfaceNormal{surface, KxGeVector3d::kIdentity, list};
}

VertexSurfaceNormal* VertexSurfaceNormal::cloneList(const VertexSurfaceNormal* list) {
  VertexSurfaceNormal* clone = nullptr;
  for (VertexSurfaceNormal** end = &clone; list; list = list->next) {
    // The links must already lead from the old surfaces to the new ones. Records whose surface has
    // no link are dropped.
    if (!list->surface || !list->surface->link.isSet()) continue;
    *end = new VertexSurfaceNormal{list->surface->link.as<Surface>(), list->normal, nullptr};
    // Moving the end along keeps the records in their old order.
    end = &(*end)->next;
  }
  return clone;
}

// The head moves on before the record is deleted, so no freed record is read.
void VertexSurfaceNormal::deleteList(VertexSurfaceNormal* list) {
  while (list) delete std::exchange(list, list->next);
}

void VertexSurfaceData::transform(const Transf3d& transform) { normal_ = KxGeVector3d(normal_).transformBy(transform); }

// The surface normals are left out: both destructors would otherwise delete the same list.
Vertex& Vertex::operator=(const Vertex& other) {
  Entity::operator=(other);
  point_ = other.point_;
  next_ = other.next_;
  vertexSurfaceDataList_ = other.vertexSurfaceDataList_;
  return *this;
}

Vertex::~Vertex() { VertexSurfaceNormal::deleteList(surfaceNormals_); }

Vector3d Vertex::normalOnFace(const Face& face) {
  Surface* const surface = face.surface();
  VertexSurfaceNormal* const record = surface ? VertexSurfaceNormal::find(surfaceNormals_, surface) : nullptr;
  if (!record) return normalOf(face);
  // An exactly null normal means that none has been worked out yet.
  if (Vector3d(record->normal).isExactNull()) record->normal = surface->normal(point_);
  return record->normal;
}

// The vertex takes over the list and deletes its old one, so the list passed in must not be the
// one it already holds.
void Vertex::setSurfaceNormals(VertexSurfaceNormal* list) {
  VertexSurfaceNormal::deleteList(std::exchange(surfaceNormals_, list));
}

VertexSurfaceNormal* Vertex::findOrAddSurfaceNormal(Surface* surface) {
  return VertexSurfaceNormal::findOrAdd(surfaceNormals_, surface);
}

bool Vertex::hasSurfaceNormal(const Surface* surface) const {
  return VertexSurfaceNormal::hasSurface(surfaceNormals_, surface);
}

}  // namespace Tolvar
