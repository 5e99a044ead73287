/// Walkers over the entities of a body. Each looks one step ahead, so the current entity may be removed.
#pragma once

#include <Tolvar/Body.h>

namespace Tolvar {

/// Follows `next()` from an entity up to a null link, or until it is back at the start.
template <class T>
class ListIterator {
public:
  explicit ListIterator(T* first) : first_(first), next_(first) { next(); }

  bool done() const { return current_ == nullptr; }
  T* current() const { return current_; }
  void next() {
    current_ = next_;
    next_ = current_ && current_->next() != first_ ? current_->next() : nullptr;
  }

private:
  T* first_;
  T* current_ = nullptr;
  T* next_;
};

class BodyFaceIterator : public ListIterator<Face> {
public:
  explicit BodyFaceIterator(const Body& body) : ListIterator(body.faceList()) {}
};

class BodyVertexIterator : public ListIterator<Vertex> {
public:
  explicit BodyVertexIterator(const Body& body) : ListIterator(body.vertexList()) {}
};

/// The half-edges of a face, loop by loop. An empty loop ends the walk.
class TOLVAR_API FaceEdgeIterator {
public:
  explicit FaceEdgeIterator(const Face& face);

  bool done() const { return edges_.done(); }
  Edge* current() const { return edges_.current(); }
  /// Tells through `loopChanged`, if given, whether this step left a loop.
  void next(bool* loopChanged = nullptr);

private:
  const FaceLoop* loop_;
  ListIterator<Edge> edges_;
};

/// The half-edges of a body, face by face and loop by loop. An empty loop takes one step, with a null edge.
class TOLVAR_API BodyEdgeIterator {
public:
  explicit BodyEdgeIterator(const Body& body);

  bool done() const { return faces_.done(); }
  Edge* current() const { return edges_.current(); }
  void next();

private:
  void enterFace();

  BodyFaceIterator faces_;
  const FaceLoop* loop_ = nullptr;
  ListIterator<Edge> edges_{nullptr};
};

}  // namespace Tolvar
