#pragma once

#include <cstdint>

#include <Tolvar/Export.h>
#include <Tolvar/Points.h>

// The client owns every callback. The modeler uses one only during the call that receives it.

namespace Tolvar {

class Body;
class Edge;
class Entity;
class Face;
class Vertex;

class TOLVAR_API OutputTriangleCallback {
public:
  virtual ~OutputTriangleCallback() = default;

  /// Receives a triangle or a quadrilateral as a cycle of 3 or 4 edges, each starting at its corner. An edge whose
  /// flags have the bit of value 2 is an inner diagonal of the face. Edges and vertices last only for the call.
  virtual void outputTriangle(Edge* edges[], int count) = 0;
  /// Never called.
  virtual void outputTriStrip(Edge* edges[], int count, bool) = 0;
};

class TOLVAR_API OutputPolylineCallback {
public:
  virtual ~OutputPolylineCallback() = default;

  /// Receives one visible segment: two points, two zero bulges, a scratch edge followed by null, false and true.
  virtual void outputPolyline(Edge* edges[], const Point3d points[], const double bulges[], int count, bool, bool) = 0;
  /// Never called.
  virtual void outputArc(Edge*, const Point3d& centre, double, double, double, bool) = 0;
};

/// Carries the bytes of the binary body format.
class TOLVAR_API SaveRestoreCallback {
public:
  virtual ~SaveRestoreCallback() = default;

  virtual void write(const void* bytes, std::uint32_t count) = 0;
  /// Fills the buffer with the next `count` bytes, or throws if the stream does not have them.
  virtual void read(void* buffer, std::uint32_t count) = 0;
};

/// Accepted by `Body::boolOper` and `Body::mergeCoplanarEntities`, and never called.
class TOLVAR_API TopologyChangeCallback {
public:
  virtual ~TopologyChangeCallback() = default;

  virtual void onCreate(Entity* entity) = 0;
  virtual void onDelete(Entity* entity) = 0;
  virtual void onSplit(Entity* original, Entity* piece) = 0;
  virtual void onMerge(Entity* survivor, Entity* absorbed) = 0;
};

/// Accepted by the inert form of `Body::saveToSat`, and never called.
class TOLVAR_API SaveToSatCallback {
public:
  virtual ~SaveToSatCallback() = default;

  virtual void onBody(const Body* body) = 0;
  virtual void onFace(const Face* face) = 0;
  virtual void onEdge(const Edge* edge) = 0;
  virtual void onVertex(const Vertex* vertex) = 0;
};

/// Inert: opens no file, and drops all that it receives.
class TOLVAR_API OutputToDxfFileCallback : public OutputPolylineCallback, public OutputTriangleCallback {
public:
  explicit OutputToDxfFileCallback(const wchar_t* /*fileName*/) {}

  void outputPolyline(Edge*[], const Point3d[], const double[], int, bool, bool) override {}
  void outputArc(Edge*, const Point3d&, double, double, double, bool) override {}
  void outputTriangle(Edge*[], int) override {}
  void outputTriStrip(Edge*[], int, bool) override {}
};

}  // namespace Tolvar
