/*
 * Splits a body into the sets of faces that hang together through partner edges, and joins two
 * bodies into one. Splitting sets the link word of each face, floods from those still marked and,
 * if there are several sets, clones them. Joining hands over the entities themselves. Link and
 * scratch words serve as marks here and are cleared again once used.
 */
#include <algorithm>

#include <Tolvar/Body.h>

#include "Tessmark/core/topology/Cloning.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

using Lump = std::vector<const Face*>;

/// The faces that partners connect with `start`, in the order of their discovery. It takes only faces whose link word
/// is set, and clears that.
Lump floodFrom(const Face& start) {
  Lump lump, pending;
  const auto discover = [&](const Face* face) {
    if (!face || !face->data().link.isSet()) return;
    // Cleared on discovery and not on the later visit, so that a face reached over several edges
    // enters the lists once.
    face->data().link.clear();
    lump.push_back(face);
    pending.push_back(face);
  };
  discover(&start);
  while (!pending.empty()) {
    const Face& face = *pending.back();
    pending.pop_back();
    for (const Edge& edge : edges(face))
      if (edge.partner()) discover(edge.partner()->face());
  }
  return lump;
}

std::vector<Lump> findLumps(const Body& body) {
  for (const Face& face : faces(body)) face.data().link.set(&face);
  std::vector<Lump> lumps;
  for (const Face& face : faces(body))
    if (face.data().link.isSet()) lumps.push_back(floodFrom(face));
  return lumps;
}

/// Adds an entity unless its scratch word says that it is there already.
template <class T>
void addOnce(std::vector<const T*>& entities, const T* entity) {
  if (!entity || entity->scratch.isSet()) return;
  entity->scratch.set(entity);
  entities.push_back(entity);
}

Body copyOfLump(const Lump& lump) {
  EntitySelection selection{{}, {}, lump};
  for (const Face* face : lump) {
    addOnce(selection.surfaces, face->surface());
    for (const Edge& edge : edges(*face)) addOnce(selection.vertices, edge.vertex());
  }
  for (const Vertex* vertex : selection.vertices) {
    if (vertex->surfaceNormals()) addOnce(selection.surfaces, vertex->surfaceNormals()->surface);
    vertex->scratch.clear();
  }
  // These marks must outlast the vertex pass, which may meet the same surfaces again. Left set,
  // they would keep a shared surface out of the copy of the next lump.
  for (const Surface* surface : selection.surfaces) surface->scratch.clear();

  Body copy;
  cloneInto(copy.data(), selection);
  return copy;
}

}  // namespace

Body Body::combine(Body& other) {
  BodyData* const first = &BodyData::makeUnique(*this);
  BodyData* const second = &BodyData::makeUnique(other);
  // A body combined with itself is one source, so that its entities are not linked twice.
  std::vector<BodyData*> sources{first};
  if (second != first) sources.push_back(second);

  Body result;
  BodyData& target = result.data();
  std::vector<Face*> allFaces;
  for (const BodyData* source : sources) {
    for (Face& face : faces(*source)) allFaces.push_back(&face);
    for (Vertex& vertex : vertices(*source)) target.linkVertex(vertex);
  }
  target.setFaces(allFaces);

  // The surfaces of the body with fewer lead the list: with 6 here and 2 in the other, those 2
  // come first. Equal counts keep this body in front.
  if (second->surfaceCount < first->surfaceCount) std::reverse(sources.begin(), sources.end());
  std::vector<Surface*> allSurfaces;
  for (const BodyData* source : sources)
    for (Surface& surface : surfaces(*source)) allSurfaces.push_back(&surface);
  std::for_each(allSurfaces.rbegin(), allSurfaces.rend(), [&](Surface* surface) { target.linkSurface(*surface); });

  init(false);
  other.init(false);
  return result;
}

void Body::decomposeIntoLumps(std::vector<Body*>& lumps) {
  lumps.clear();
  const std::vector<Lump> found = findLumps(*this);
  // A body in one piece is handed back as itself, not as a copy. Otherwise the list holds bodies
  // made with new, which the caller must tell apart from this one.
  if (found.size() == 1) return lumps.push_back(this);
  for (const Lump& lump : found) lumps.push_back(new Body(vertexList() ? copyOfLump(lump) : gEmptyBody));
}

}  // namespace Tolvar
