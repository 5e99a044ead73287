/*
 * Implements the body handle, a counted reference to a `BodyData` record that holds the entities.
 * Copying or assigning a handle shares the record, and the last handle to let go deletes it. The
 * list setters and the functions that add or remove entities go through `BodyData::editInPlace`,
 * so their changes show in the other handles of the same record, while `copy` makes an independent
 * one.
 */
#include <Tolvar/Body.h>

#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

void release(BodyData* data) {
  if (--data->refCount == 0) delete data;
}

}  // namespace

// Copies of this handle share its record, so `BodyData::editInPlace` recognises that record and
// moves the handle to a new one before an edit.
const Body gEmptyBody;

Body::Body() : data_(new BodyData) {}

// The flags stay behind, as the declaration says.
Body::Body(const Body& other)  // NOLINT(bugprone-copy-constructor-init)
    : Entity(), data_(other.data_), next_(other.next_) {
  ++data_->refCount;
}

Body& Body::operator=(const Body& other) {
  // The new record is counted before the old one is released. In a self-assignment with one handle
  // the count goes 1, 2, 1, where the opposite order would delete the record in use.
  ++other.data_->refCount;
  release(std::exchange(data_, other.data_));
  next_ = other.next_;
  return *this;
}

Body::~Body() { release(data_); }

Body Body::copy() const {
  Body result = *this;
  // `result` shares the record with this handle, so the count is at least 2 and `makeUnique` does
  // copy.
  BodyData::makeUnique(result);
  return result;
}

void Body::init(bool deleteEverything) {
  // A shared record stays whole for its other handles, and a copy made only to be dropped would belong to nobody.
  if (data_->refCount > 1) {
    // `resetData` moves this handle to a new record of general kind, so the kind is carried over
    // by hand.
    const BodyKind kind = data_->kind;
    resetData();
    data_->kind = kind;
  } else if (deleteEverything) {
    data_->clear();
  } else {
    data_->forgetEntities();
    // `forgetEntities` leaves the edge count alone.
    data_->edgeCount = 0;
  }
}

void Body::resetData() {
  if (data_->refCount > 1) {
    *this = Body();
  } else {
    data_->clear();
  }
}

Face* Body::faceList() const { return data_->faceList; }

void Body::setFaceList(Face* faceList) {
  BodyData& data = BodyData::editInPlace(*this);
  data.faceList = faceList;
  for (const Face& face : faces(data)) face.data().setPool(data.pool().share());
}

Vertex* Body::vertexList() const { return data_->vertexList; }

void Body::setVertexList(Vertex* vertexList) {
  BodyData& data = BodyData::editInPlace(*this);
  data.vertexList = vertexList;
  data.lastVertex_ = nullptr;
  // Rebuilds the backward links from the forward ones. The exchange yields the vertex visited
  // before and records the current one, so the first gets null and `lastVertex_` ends at the tail.
  for (Vertex& vertex : vertices(data)) vertex.setPrev(std::exchange(data.lastVertex_, &vertex));
}

Surface* Body::surfaceList() const { return data_->surfaceList; }

void Body::setSurfaceList(Surface* surfaceList) { BodyData::editInPlace(*this).surfaceList = surfaceList; }

Curve* Body::curveList() const { return data_->curveList; }

void Body::setCurveList(Curve* curveList) { BodyData::editInPlace(*this).curveList = curveList; }

int Body::faceCount() const { return data_->faceCount; }

int Body::vertexCount() const { return data_->vertexCount; }

int Body::surfaceCount() const { return data_->surfaceCount; }

// Walks the edges on each call and also stores the result in the shared record, although the
// method is const.
int Body::edgeCount() const { return data_->edgeCount = countOf(edges(*this)); }

void Body::addFace(Face* face) {
  if (face) BodyData::editInPlace(*this).linkFace(*face);
}

void Body::removeFace(Face* face) {
  if (face) BodyData::editInPlace(*this).unlinkFace(*face);
}

void Body::deleteFace(Face* face) {
  if (!face) return;
  // The face leaves the list while its links are intact, and its edges go before it because its
  // loops are reached through it. The vertices stay in the body.
  removeFace(face);
  for (const FaceLoop& loop : loops(*face)) deleteLoopEdges(loop.firstEdge);
  delete face;
}

void Body::addVertex(Vertex* vertex) {
  if (vertex) BodyData::editInPlace(*this).linkVertex(*vertex);
}

void Body::addSurface(Surface* surface) {
  if (surface) BodyData::editInPlace(*this).linkSurface(*surface);
}

void Body::cacheFacePlanes() const {
  // Called for its side effect; the returned plane is not needed.
  for (const Face& face : faces(*this)) planeOf(face);
}

}  // namespace Tolvar
