#pragma once

#include "Tessmark/core/topology/EntityImpl.h"
#include "Tessmark/core/topology/EntityPool.h"
#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {

class FaceSums;

/// One boundary of a face: a circular list of half-edges.
struct FaceLoop : Poolable {
  Face* face = nullptr;
  Edge* firstEdge = nullptr;  ///< null in an empty loop
  FaceLoop* next = nullptr;   ///< owned by the face's data
};

/// The loops of a face and its cached plane. There is always a first loop, the outline.
class FaceData : public Poolable, public EntityImpl {
public:
  explicit FaceData(Face& face) { outerLoop_.face = &face; }
  FaceData(const FaceData&) = delete;
  FaceData& operator=(const FaceData&) = delete;
  /// Frees the loop records, and leaves the edges alone.
  ~FaceData() { dropHoleRecords(); }

  FaceLoop& outerLoop() { return outerLoop_; }
  bool hasHoles() const { return outerLoop_.next != nullptr; }
  int loopCount() const;
  /// Null if there is no such loop. Takes `n` steps.
  FaceLoop* loopAt(int n);
  /// The index of the loop that holds the edge, or -1. A face of one loop answers 0 without looking.
  int loopIndexOf(const Edge* edge);
  /// 0 for a loop that is missing.
  int loopEdgeCount(int n);

  /// Appends empty loops until there are `count`. Throws `KxError` for a count below 1.
  void ensureLoopCount(int count);
  /// A new loop right after `previous`.
  FaceLoop& insertLoopAfter(FaceLoop& previous, Edge* firstEdge = nullptr);
  /// A new loop ahead of all holes.
  FaceLoop& insertLoop(Edge* firstEdge) { return insertLoopAfter(outerLoop_, firstEdge); }
  /// Frees the record that follows `previous`, and leaves its edges alone.
  void removeLoopAfter(FaceLoop& previous) { delete std::exchange(previous.next, previous.next->next); }
  /// Takes over the loops, edges and plane of another face, which is left empty. This face must have no edges.
  void takeLoopsFrom(FaceData& other);
  /// Empties every loop without deleting its edges.
  void forgetLoopEdges();
  /// Deletes all edges and holes. The partners and rings of the edges are not told.
  void clearLoops();

  /// These clear the link words of the start vertices, and of the edges.
  void clearVertexLinks();
  void clearEdgeLinks();

  /// The plane through the mean of the corners, across the sum of the loops' vector areas, or across Z if that is zero.
  /// Computed when it is missing.
  const KxGePlane& plane() {
    if (!hasPlane_) computePlane();
    return plane_;
  }
  bool hasPlane() const { return hasPlane_; }
  /// The area of the face, which is cached with the plane.
  double area() {
    if (!hasPlane_) computePlane();
    return area_;
  }
  void computePlane();
  /// Takes the plane and the area from the sums of the face's loops, taken as `computePlane` takes them.
  void setPlane(const FaceSums& sums);
  void copyPlaneFrom(const FaceData& other);
  /// Turns a cached plane over.
  void negatePlane() { plane_.set(plane_.pointOnPlane(), -plane_.normal()); }
  void deletePlane() { hasPlane_ = false; }

  /// The pool of the body that holds the face, or null.
  EntityPool* pool() const { return pool_.get(); }
  void setPool(EntityPool::Reference pool) { pool_ = std::move(pool); }

private:
  void dropHoleRecords() {
    while (outerLoop_.next) removeLoopAfter(outerLoop_);
  }

  FaceLoop outerLoop_;
  EntityPool::Reference pool_;
  bool hasPlane_ = false;
  KxGePlane plane_;
  double area_ = 0;
};

inline const KxGePlane& planeOf(const Face& face) { return face.data().plane(); }

/// The unit normal, which points out of the solid.
inline const KxGeVector3d& normalOf(const Face& face) { return planeOf(face).normal(); }

/// The sums over a loop, to which its corners are added in order. They are taken about the first corner, so that they
/// lose nothing far from the origin. Whoever must know a face's area before making it sums its loops with these, as
/// `FaceData::computePlane` does, and so gets the same number.
class LoopSums {
public:
  explicit LoopSums(const KxGePoint3d& first) : first_(first) {}

  void add(const KxGePoint3d& corner) {
    const KxGeVector3d offset = corner - first_;
    twiceTheVectorArea_ += previous_.crossProduct(offset);
    cornerOffsets_ += offset;
    ++cornerCount_;
    previous_ = offset;
  }

  const KxGePoint3d& first() const { return first_; }
  KxGeVector3d vectorArea() const { return twiceTheVectorArea_ * 0.5; }
  /// The sum of the offsets of the corners from the first.
  const KxGeVector3d& cornerOffsets() const { return cornerOffsets_; }
  int cornerCount() const { return cornerCount_; }

private:
  KxGePoint3d first_;
  KxGeVector3d previous_;
  KxGeVector3d twiceTheVectorArea_;
  KxGeVector3d cornerOffsets_;
  int cornerCount_ = 1;
};

/// The sums over the loops of a face, to which they are added in order, and the plane and the area that they give.
class FaceSums {
public:
  void add(const LoopSums& loop) {
    if (cornerCount_ == 0) reference_ = loop.first();
    vectorArea_ += loop.vectorArea();
    cornerOffsets_ += loop.cornerOffsets() + (loop.first() - reference_) * loop.cornerCount();
    cornerCount_ += loop.cornerCount();
  }

  double area() const { return vectorArea_.length(); }
  /// Through the mean of the corners, across the vector area, or across Z if that is zero.
  KxGePlane plane() const {
    const KxGePoint3d mean = cornerCount_ > 0 ? reference_ + cornerOffsets_ / cornerCount_ : reference_;
    return {mean, area() > 0 ? vectorArea_ : KxGeVector3d::kZAxis};
  }

private:
  KxGePoint3d reference_;
  KxGeVector3d vectorArea_;
  KxGeVector3d cornerOffsets_;
  int cornerCount_ = 0;
};

/// The sums over the loop of this edge, which has a vertex, as `FaceData::computePlane` takes them.
LoopSums sumsOfLoop(const Edge& firstEdge);

/// The vector area of the loop of this edge: as long as the area, and pointing to where the loop is seen
/// counter-clockwise. Zero for a null edge and for one without vertex.
KxGeVector3d loopNormal(const Edge* firstEdge);

/// Where the face of `old` names it as a first edge, it names `heir` instead. The caller relinks the neighbours.
void replaceLoopEdge(const Edge& old, Edge* heir);

/// Makes every loop record and every edge of the face name it.
void claimLoops(Face& face);

}  // namespace Tolvar
