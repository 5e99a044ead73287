/*
 * Keeps the record behind body handles: its lists of faces, vertices and surfaces, their counts,
 * the entity pool and the caches. `makeUnique` separates a shared record by cloning it, while
 * `editInPlace` keeps it shared and drops the caches. The link functions maintain the lists and
 * counts, and the builders and `Body` go through them. The link word of an entity serves as a
 * temporary mark, so a pass that sets it must clear it before another one starts.
 */
#include "Tessmark/core/topology/BodyData.h"

#include <algorithm>
#include <utility>

#include "Tessmark/core/topology/Cloning.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

constexpr double kShortEdgeLength = 1e-5;

template <class T>
std::vector<const T*> collect(traversal::List<T> list) {
  std::vector<const T*> entities;
  for (const T& entity : list) entities.push_back(&entity);
  return entities;
}

/// Takes an entity out of a doubly linked list.
template <class T>
void unlink(T*& head, T& entity) {
  // An entity that is its own successor counts as the last one, so the list becomes empty instead
  // of pointing at the removed entity.
  T* const next = entity.next() == &entity ? nullptr : entity.next();
  if (head == &entity) head = next;
  if (entity.prev()) entity.prev()->setNext(next);
  if (next) next->setPrev(entity.prev());
  entity.setNext(nullptr);
  entity.setPrev(nullptr);
}

/// Appends a closed polygon for each loop of the face.
void collectFaceLoopPositions(std::vector<std::vector<Point3d>>& polygons, const Face* face) {
  if (!face) return;
  for (const FaceLoop& loop : loops(*face)) {
    // An empty loop would leave an empty polygon, for which `back` and `front` below are
    // undefined.
    if (!loop.firstEdge) continue;
    std::vector<Point3d>& polygon = polygons.emplace_back();
    for (const Edge& edge : edges(loop)) polygon.push_back(edge.point());
    // Repeats the first point to close the polygon: A, B, C becomes A, B, C, A. If the last point
    // already lies on the first within tolerance, nothing is added.
    if (!polygon.back().isEqual(polygon.front(), gEpsAbsSqrd)) polygon.push_back(polygon.front());
  }
}

}  // namespace

BodyData& BodyData::makeUnique(Body& body) {
  BodyData& shared = *body.data_;
  if (shared.refCount == 1) return shared;

  Body copy;
  copy.data_->kind = shared.kind;
  if (shared.vertexList) {
    // Partners and rings must be up to date in the source, because cloning translates those links
    // to the copies.
    shared.setPartnerEdges();
    cloneInto(*copy.data_, {collect(surfaces(shared)), collect(vertices(shared)), collect(faces(shared))});
  }
  // The count was at least 2, so this does not delete `shared`. Once the local handle is gone,
  // `body` is the only owner of the new record, and the returned reference stays valid.
  body = copy;
  return *body.data_;
}

BodyData& BodyData::editInPlace(Body& body) {
  if (body.data_ == gEmptyBody.data_) makeUnique(body);
  body.data_->dropCaches();
  return *body.data_;
}

void BodyData::clear() {
  dropCaches();
  // Edges refer to vertices, so the faces and their loops go first. Deleting inside these loops
  // requires the traversal to have read the next link before it hands out an entity.
  // `forgetEntities` then removes the dangling list heads.
  deleteFaces();
  for (Vertex& vertex : vertices(*this)) delete &vertex;
  for (Surface& surface : surfaces(*this)) delete &surface;
  forgetEntities();
}

void BodyData::forgetEntities() {
  dropCaches();
  faceList = nullptr;
  vertexList = lastVertex_ = nullptr;
  surfaceList = nullptr;
  faceCount = vertexCount = surfaceCount = 0;
  // Entities that live on may still hold the pool, and `dropCachesAround` goes through it to the
  // body. It must therefore forget this record before the reference is given up.
  if (pool_) pool_->forgetBody();
  pool_.reset();
}

void BodyData::deleteFaces() {
  for (Face& face : faces(*this)) {
    face.data().clearLoops();
    delete &face;
  }
  faceList = nullptr;
  faceCount = 0;
}

void BodyData::deleteUnusedVertices() {
  // Marks the start vertex of each edge. The second loop deletes vertices without a mark and
  // clears the others, so the links must be clear on entry: a stale one would keep an unused
  // vertex.
  for (const Edge& edge : edges(*this)) edge.vertex()->link.set(&edge);
  for (Vertex& vertex : vertices(*this)) {
    if (vertex.link.isSet()) {
      vertex.link.clear();
    } else {
      unlinkVertex(vertex);
      delete &vertex;
    }
  }
}

bool BodyData::allEdgesHavePartners() const {
  for (const Edge& edge : edges(*this))
    if (!edge.realPartner()) return false;
  return true;
}

bool BodyData::hasShortEdge() const {
  for (const Edge& edge : edges(*this))
    if (edge.length() < kShortEdgeLength) return true;
  return false;
}

bool BodyData::insertHoles(Body& body, const Face* face, const std::vector<Face*>& holes) {
  // The positions are copied out before the body is touched, so the face and the holes may belong
  // to the body whose content is replaced. A null face adds no polygon.
  std::vector<std::vector<Point3d>> polygons;
  collectFaceLoopPositions(polygons, face);
  for (const Face* hole : holes) collectFaceLoopPositions(polygons, hole);
  editInPlace(body);
  AcisBody* const newTwin = acisBodyFromLoops(body, polygons);
  body.data_->twin.reset(newTwin);
  return newTwin != nullptr;
}

void BodyData::setHiddenLineParams(HiddenLinesDisplay display, bool displayApproxEdges, bool displayBridgeEdges) {
  const std::pair<std::uint32_t, bool> settings[] = {
      {BodyFlag::kHiddenLinesDashed, display == HiddenLinesDisplay::kDashed},
      {BodyFlag::kHiddenLinesShown, display == HiddenLinesDisplay::kShown},
      {BodyFlag::kDisplayApproxEdges, displayApproxEdges},
      {BodyFlag::kDisplayBridgeEdges, displayBridgeEdges}};
  for (const auto& [bit, isOn] : settings) {
    // Only a bit that differs is flipped, so calling this again with the same settings keeps the
    // cache. From flags 0x1, dashed display with both switches off changes only bit 0x4 and gives
    // 0x5.
    if (((flags & bit) != 0) == isOn) continue;
    flags ^= bit;
    hiddenLineCache.reset();
  }
}

void BodyData::clearVertexMarks() const {
  for (const Vertex& vertex : vertices(*this)) vertex.link.clear();
}

void BodyData::clearSurfaceMarks() const {
  for (const Surface& surface : surfaces(*this)) surface.link.clear();
}

void BodyData::linkFace(Face& face) {
  face.data().setPool(pool().share());
  // With faces 1, 2 in the list, face 3 goes between them, giving 1, 3, 2. The head stays the
  // same, and no walk to the end is needed. In an empty list both links become null.
  face.setPrev(faceList);
  face.setNext(faceList ? faceList->next() : nullptr);
  if (face.next()) face.next()->setPrev(&face);
  if (faceList) {
    faceList->setNext(&face);
  } else {
    faceList = &face;
  }
  ++faceCount;
}

Face& BodyData::makeFace(Surface* surface) {
  Face& face = *pool().make<Face>(pool());
  face.setSurface(surface);
  linkFace(face);
  return face;
}

void BodyData::unlinkFace(Face& face) {
  unlink(faceList, face);
  // A face outside the body must not drop its caches through the pool.
  face.data().setPool(nullptr);
  --faceCount;
}

void BodyData::linkVertex(Vertex& vertex) {
  // Starts from the remembered vertex, so appending normally takes no walk. The loop catches up if
  // the list has grown behind it, and stops before the head if the list is circular.
  Vertex* last = lastVertex_ ? lastVertex_ : vertexList;
  while (last && last->next() && last->next() != vertexList) last = last->next();
  vertex.setPrev(last);
  vertex.setNext(nullptr);
  if (last) {
    last->setNext(&vertex);
  } else {
    vertexList = &vertex;
  }
  lastVertex_ = &vertex;
  ++vertexCount;
}

void BodyData::unlinkVertex(Vertex& vertex) {
  // Must precede `unlink`, which clears the backward link. If the first vertex goes, the hint
  // becomes null and `linkVertex` starts from the head again.
  if (lastVertex_ == &vertex) lastVertex_ = vertex.prev();
  unlink(vertexList, vertex);
  --vertexCount;
}

void BodyData::linkSurface(Surface& surface) {
  // The exchange makes the surface the new head and returns the old one as its successor.
  surface.setNext(std::exchange(surfaceList, &surface));
  ++surfaceCount;
}

// Rewrites both links of the given faces, so their former order does not matter. Faces left out
// are neither deleted nor unlinked.
void BodyData::setFaces(const std::vector<Face*>& faces) {
  faceList = faces.empty() ? nullptr : faces.front();
  faceCount = static_cast<std::int32_t>(faces.size());
  Face* previous = nullptr;
  for (Face* face : faces) {
    if (face->data().pool() != &pool()) face->data().setPool(pool().share());
    face->setPrev(previous);
    face->setNext(nullptr);
    if (previous) previous->setNext(face);
    previous = face;
  }
}

void BodyData::sortFacesByArea() {
  std::vector<std::pair<double, Face*>> entries;
  entries.reserve(static_cast<std::size_t>(std::max(faceCount, 0)));
  // The pointers are gathered before `setFaces` rewrites the links that this walk follows.
  for (Face& face : faces(*this)) entries.emplace_back(face.data().area(), &face);
  setFaces(inOrderOfArea(std::move(entries)));
}

}  // namespace Tolvar
