/// The modeler's own names for the entities, and the record that only it sees.
#pragma once

#include <vector>

#include <Tolvar/Face.h>

#include "platform/kxbase/KxGeVector3d.h"

namespace Tolvar {

// Clients may put vertices, edges and faces of their own making into a body. So the exported classes hold all that the
// modeler needs, these are the same types, and no entity is ever cast.
using VertexImpl = Vertex;
using EdgeImpl = Edge;
using Face3Tags = Face;

/// One surface that meets a vertex. Lists of these come from `new`.
struct VertexSurfaceNormal {
  Surface* surface = nullptr;
  KxGeVector3d normal;  ///< zero until computed
  VertexSurfaceNormal* next = nullptr;

  /// The list's record of the surface, or null.
  static VertexSurfaceNormal* find(VertexSurfaceNormal* list, const Surface* surface);
  static bool hasSurface(VertexSurfaceNormal* list, const Surface* surface) { return find(list, surface) != nullptr; }
  /// The list's record of the surface. A new one goes to the front.
  static VertexSurfaceNormal* findOrAdd(VertexSurfaceNormal*& list, Surface* surface);
  /// A copy in the same order, for the surfaces that the originals' link words name. Other records are left out.
  static VertexSurfaceNormal* cloneList(const VertexSurfaceNormal* list);
  static void deleteList(VertexSurfaceNormal* list);
};

inline void addSurfaceNormalToList(std::vector<VertexSurfaceNormal*>& lists, std::size_t index, Surface* surface) {
  VertexSurfaceNormal::findOrAdd(lists[index], surface);
}

/// Gives the vertex a record of the surface of the edge's face, if that has one. Returns the vertex.
inline Vertex* registerFaceSurfaceOnVertex(const Edge& edge, Vertex* vertex) {
  if (Surface* surface = edge.face()->surface()) vertex->findOrAddSurfaceNormal(surface);
  return vertex;
}

/// Makes `second` follow `first` in a loop.
inline void linkEdges(Edge& first, Edge& second) {
  first.setNext(&second);
  second.setPrev(&first);
}

}  // namespace Tolvar
