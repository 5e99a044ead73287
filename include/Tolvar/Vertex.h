#pragma once

#include <cstdio>

#include <Tolvar/Entity.h>
#include <Tolvar/Points.h>
#include <Tolvar/Vectors.h>

namespace Tolvar {

class Body;
class Edge;
class Face;
class SaveRestoreCallback;
class Surface;
class Transf3d;
struct VertexSurfaceNormal;

/// The normal of one surface at a vertex, in a list that is the client's to fill and to own.
class TOLVAR_API VertexSurfaceData : public Entity {
public:
  VertexSurfaceData() = default;
  /// The same record as the default one: the edge is not used.
  explicit VertexSurfaceData(Edge*) {}

  Surface* surface() const { return surface_; }
  void setSurface(Surface* surface) { surface_ = surface; }
  VertexSurfaceData* next() const { return next_; }
  void setNext(VertexSurfaceData* next) { next_ = next; }
  const Vector3d& normal() const { return normal_; }

  /// Transforms the normal as a vector.
  void transform(const Transf3d& transform);

  // Inert.
  void print(std::FILE*) const {}
  void save(SaveRestoreCallback*) const {}
  void restore(SaveRestoreCallback*) {}

private:
  Surface* surface_ = nullptr;
  VertexSurfaceData* next_ = nullptr;
  Vector3d normal_{0, 0, 0};
};

/// A corner of a body, and a member of the body's vertex list.
class TOLVAR_API Vertex : public Entity, public EntityImpl {
public:
  Vertex() = default;
  explicit Vertex(const Point3d& point) : point_(point) {}
  /// The same vertex as the default one: neither argument is used.
  Vertex(const Point3d&, Body*) {}
  /// Copies take the flags, the point, the surface data list and the next vertex, but not the borrowed words.
  Vertex(const Vertex& other)  // NOLINT(bugprone-copy-constructor-init)
      : Entity(other), EntityImpl() {
    *this = other;
  }
  Vertex& operator=(const Vertex& other);
  ~Vertex() override;

  const Point3d& point() const { return point_; }
  void setPoint(const Point3d& point) { point_ = point; }
  Vertex* next() const { return next_; }
  void setNext(Vertex* next) { next_ = next; }
  Vertex* prev() const { return prev_; }
  void setPrev(Vertex* prev) { prev_ = prev; }
  /// Null unless a client sets it.
  VertexSurfaceData* vertexSurfaceDataList() const { return vertexSurfaceDataList_; }
  void setVertexSurfaceDataList(VertexSurfaceData* list) { vertexSurfaceDataList_ = list; }

  /// The normal here of the face's surface, if that is registered on this vertex, and else of the face's plane.
  Vector3d normalOnFace(const Face& face);

  // Inert: these change nothing, and return null.
  void transform(const Transf3d&) {}
  void modified() {}
  void deleteVertexSurfaceData() {}
  VertexSurfaceData* vertexSurfaceData(const Edge*) const { return nullptr; }
  void print(std::FILE*) const {}
  void save(SaveRestoreCallback*) const {}
  void restore(SaveRestoreCallback*, int) {}

  // For the modeler's own use: a record per surface of the faces that meet here, owned by the vertex.
  VertexSurfaceNormal* surfaceNormals() const { return surfaceNormals_; }
  /// Frees the present list and takes over the given one.
  void setSurfaceNormals(VertexSurfaceNormal* list);
  /// The record of the surface. A new one has a zero normal and goes to the front.
  VertexSurfaceNormal* findOrAddSurfaceNormal(Surface* surface);
  bool hasSurfaceNormal(const Surface* surface) const;

private:
  Point3d point_{0, 0, 0};
  Vertex* next_ = nullptr;
  Vertex* prev_ = nullptr;
  VertexSurfaceNormal* surfaceNormals_ = nullptr;
  VertexSurfaceData* vertexSurfaceDataList_ = nullptr;
};

}  // namespace Tolvar
