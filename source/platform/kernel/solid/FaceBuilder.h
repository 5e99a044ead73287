#pragma once

#include <span>
#include <vector>

#include "platform/kernel/solid/IndexLists.h"
#include "platform/kernel/solid/Polyhedron.h"
#include "platform/planar/Polygon.h"

namespace solid {

/// Turns half-edges that lie in one plane into faces with holes, which it appends to the polyhedron that owns their
/// points. Welding, splitting and joining all come down to this. The half-edges may meet only at their ends.
///
/// A half-edge that is taken over from an old face also takes its place as a partner. All others have no partner yet.
class FaceBuilder {
public:
  explicit FaceBuilder(Polyhedron& polyhedron) : polyhedron_(polyhedron), leaving_(polyhedron.pointCount()) {}

  /// Adds boundary along a chain of points. A half-edge cancels one that runs the other way.
  void addBoundary(std::span<const Index> chain, Attribute attribute);
  /// The same for a half-edge of an old face.
  void takeOver(Index corner);
  /// Takes over a loop that no other half-edge touches. It stays an outline or a hole, and costs only a copy.
  void takeOverLoop(Index loop);
  /// Adds a half-edge each way, unless the points are joined already. Cuts come after the whole boundary.
  /// One that divides nothing stays in its face as a slit.
  void addCut(Index a, Index b);
  /// Adds a cut from a point inside the face to the nearest corner of the boundary that it reaches without touching any
  /// other half-edge, so that a cut which ends at the point divides the face. Does nothing if no corner is in sight.
  /// Comes after the whole boundary and all cuts.
  void addCutToBoundary(Index point, const Plane& plane);

  /// Appends a face for each region that the half-edges bound, and forgets them. Returns false if they are
  /// tangled; every half-edge is then still in some loop, so a closed surface stays closed.
  bool build(Plane plane);

private:
  struct HalfEdge {
    Index from;
    Index to;
    Attribute attribute;
    Index oldCorner;
    Index twin = kNone;  ///< the other half of a cut
    Index cycle = kNone;
    bool isCancelled = false;
  };

  /// A closed walk with a region on its left: a run of `walks_`, or the corners of an old loop.
  struct Cycle {
    IndexRange steps;
    bool isOldLoop;
    bool isOutline;
    Index nextHole = kNone;  ///< the holes of an outline are chained to it
  };

  /// Flattens points into the plane. Each is first moved along the normal onto the plane: dropped along an axis, a
  /// point that lies off the plane by the tolerance would stray by more than that, and could land on another point.
  class Flattening {
  public:
    explicit Flattening(const Plane& plane) : plane_(plane), project_(plane.normal) {}
    Vec2 operator()(const Vec3& point) const { return project_(point - plane_.normal * plane_.distanceTo(point)); }
    const Plane& plane() const { return plane_; }

  private:
    Plane plane_;
    Projection project_;
  };

  void addBoundary(const HalfEdge& halfEdge);
  void add(const HalfEdge& halfEdge);
  Index find(Index from, Index to) const;
  /// Whether the segment from `point` to `corner` touches no half-edge and no point but at its ends.
  bool isInSight(Index point, Index corner, const Flattening& project) const;
  void release(Index oldCorner);

  Index successor(Index halfEdge, Index first, const Flattening& project);
  void traceCycle(Index first, const Flattening& project);
  Index pointAt(const Cycle& cycle, Index step) const;
  /// The area of the cycle as it runs in space, times the normal about which it runs counter-clockwise.
  Vec3 areaVector(const Cycle& cycle) const;
  void flatten(const Cycle& cycle, const Flattening& project);
  void assignHoles(const Flattening& project);
  void appendLoop(const Cycle& cycle);
  void appendCorner(Index point, Attribute attribute, Index oldCorner);

  Polyhedron& polyhedron_;
  std::vector<HalfEdge> halfEdges_;
  IndexLists leaving_;  ///< the half-edges that start at each point
  std::vector<Index> walks_;
  std::vector<Cycle> cycles_;
  std::vector<Index> outlines_;
  planar::Polygon flat_;
  bool isTangled_ = false;
};

}  // namespace solid
