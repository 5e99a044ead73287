/// Ranges over the entities of a body: `for (Edge& edge : edges(face))`. They allocate nothing, pass over empty loops,
/// and look one step ahead, so the current entity may be deleted.
#pragma once

#include "Tessmark/core/topology/BodyData.h"

namespace Tolvar {
namespace traversal {

struct End {};

/// Gives a walker, which has `*`, `++` and `done`, the rest of what a range-based `for` needs.
template <class Walker>
class Range {
public:
  Walker begin() const { return static_cast<const Walker&>(*this); }
  End end() const { return {}; }
  friend bool operator!=(const Walker& walker, End) { return !walker.done(); }
};

/// Follows a link up to null, or until it is back at the start.
template <class T, T* (*kFollow)(const T&)>
class Chain : public Range<Chain<T, kFollow>> {
public:
  explicit Chain(T* first = nullptr) : first_(first), next_(first) { ++*this; }

  bool done() const { return current_ == nullptr; }
  T& operator*() const { return *current_; }
  void operator++() {
    current_ = next_;
    if (!current_) return;
    next_ = kFollow(*current_);
    if (next_ == first_) next_ = nullptr;
  }

private:
  T* first_;
  T* current_ = nullptr;
  T* next_;
};

/// Walks the range that `kOpen` gives for each element of the outer range.
template <class Outer, class Inner, auto kOpen>
class Nested : public Range<Nested<Outer, Inner, kOpen>> {
public:
  explicit Nested(const Outer& outer = Outer()) : outer_(outer) { settle(); }

  bool done() const { return inner_.done(); }
  auto& operator*() const { return *inner_; }
  void operator++() {
    ++inner_;
    if (inner_.done()) settle();
  }

private:
  void settle() {
    for (; inner_.done() && !outer_.done(); ++outer_) inner_ = kOpen(*outer_);
  }

  Outer outer_;
  Inner inner_;
};

template <class T>
T* nextInList(const T& entity) {
  return entity.next();
}
inline FaceLoop* nextLoop(const FaceLoop& loop) { return loop.next; }
inline Edge* nextInRing(const Edge& edge) { return edge.ringNext(); }

template <class T>
using List = Chain<T, nextInList<T>>;
using Loops = Chain<FaceLoop, nextLoop>;
using Ring = Chain<Edge, nextInRing>;

inline List<Edge> openLoop(const FaceLoop& loop) { return List<Edge>(loop.firstEdge); }
using FaceEdges = Nested<Loops, List<Edge>, openLoop>;
inline FaceEdges openFace(const Face& face) { return FaceEdges(Loops(&face.data().outerLoop())); }
using BodyEdges = Nested<List<Face>, FaceEdges, openFace>;

}  // namespace traversal

inline auto faces(const BodyData& data) { return traversal::List<Face>(data.faceList); }
inline auto faces(const Body& body) { return faces(body.data()); }
inline auto vertices(const BodyData& data) { return traversal::List<Vertex>(data.vertexList); }
inline auto vertices(const Body& body) { return vertices(body.data()); }
inline auto surfaces(const BodyData& data) { return traversal::List<Surface>(data.surfaceList); }
inline auto surfaces(const Body& body) { return surfaces(body.data()); }

/// The outline, then the holes. Empty loops are among them.
inline auto loops(const Face& face) { return traversal::Loops(&face.data().outerLoop()); }
inline auto holes(const Face& face) { return traversal::Loops(face.data().outerLoop().next); }

/// The loop of this edge, starting with it. Nothing for null.
inline auto edgesFrom(Edge* first) { return traversal::List<Edge>(first); }
inline auto edges(const FaceLoop& loop) { return traversal::openLoop(loop); }
inline auto edges(const Face& face) { return traversal::openFace(face); }
inline auto edges(const BodyData& data) { return traversal::BodyEdges(faces(data)); }
inline auto edges(const Body& body) { return edges(body.data()); }

/// All half-edges between the two vertices of this one, starting with it.
inline auto ring(Edge& edge) { return traversal::Ring(&edge); }

/// The number of elements in one of these ranges.
template <class Walker>
int countOf(Walker walker) {
  int count = 0;
  for (; !walker.done(); ++walker) ++count;
  return count;
}

}  // namespace Tolvar
