#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include <Tolvar/Circle3d.h>
#include <Tolvar/Color.h>
#include <Tolvar/Entity.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Vertex.h>

namespace Tolvar {

class Curve;
struct FaceLoop;

/// The bits of an edge's flags.
struct EdgeFlag {
  /// The edge lies between two facets of one curved surface.
  static constexpr std::uint32_t kApprox = 0x1;
  /// The edge joins two boundaries of one face. On a triangle handed to a client: the side is no face boundary.
  static constexpr std::uint32_t kBridge = 0x2;
  /// The edge stands for all the half-edges between its two vertices.
  static constexpr std::uint32_t kEuler = 0x80000000;
};

/// A straight half-edge: one step of a face's loop, from its own vertex to that of the next edge. The face lies to its
/// left. Its partner runs the other way on the neighbouring face; both null and the edge itself mean "no partner". Its
/// ring holds all half-edges between the same two vertices, which are more than two where lumps touch.
class TOLVAR_API Edge : public Entity, public EntityImpl {
public:
  /// An edge in no loop and no ring, of the default colour, that is its own partner.
  Edge() = default;
  /// An edge of colour 0, without partner and alone in its ring. It follows `previous`, or else is a loop by itself.
  Edge(Vertex* vertex, Face* face, Edge* previous);
  /// The same, and the partner of `partner` if that is given. The curve is not used.
  Edge(Vertex* vertex, Face* face, Edge* previous, Edge* partner, Curve*);

  Vertex* vertex() const { return vertex_; }
  void setVertex(Vertex* vertex) { vertex_ = vertex; }
  Vertex* endVertex() const { return next_->vertex_; }
  Face* face() const { return face_; }
  void setFace(Face* face) { face_ = face; }
  Edge* next() const { return next_; }
  void setNext(Edge* next) { next_ = next; }
  Edge* prev() const { return prev_; }
  void setPrev(Edge* prev) { prev_ = prev; }
  Edge* partner() const { return partner_; }
  void setPartner(Edge* partner) { partner_ = partner; }
  /// The surface of the edge's face.
  Surface* surface() const;
  /// Always null: the modeler makes no curves.
  Curve* curve() const { return nullptr; }
  Color color() const { return color_; }
  /// Colours this half-edge only; the flag is not used.
  void setColor(Color color, bool = false) { color_ = color; }

  bool isApprox() const { return isFlagOn(EdgeFlag::kApprox); }
  void setApproxFlag(OnOff on) { setFlag(EdgeFlag::kApprox, on != kOff); }
  bool isBridge() const { return isFlagOn(EdgeFlag::kBridge); }
  void setBridgeFlag(OnOff on) { setFlag(EdgeFlag::kBridge, on != kOff); }

  /// Enters the loop of `edge` right after it. The face stays as it is.
  void addAfter(Edge* edge);
  /// Leaves the cycle of partners and becomes its own partner. Does nothing to an edge without partner.
  void removePartner();
  /// Joins the rings of the two edges, or splits the ring that they share.
  void addPartner(Edge* edge);
  /// Whether this edge and another one are each other's partners.
  bool isManifold() const { return partner_ && partner_ != this && partner_->partner_ == this; }
  /// Leaves the Euler mark on exactly one edge of the ring, and says whether that is this one. The first marked edge
  /// from here on keeps it; without any, this edge takes it.
  bool isEulerEdge();

  // The geometric queries need a start vertex, a next edge with one, and for normals and angles a face.
  const Point3d& point() const { return vertex_->point(); }
  const Point3d& startPoint() const { return point(); }
  const Point3d& endPoint() const { return next_->point(); }
  Vector3d vector() const { return endPoint() - point(); }
  Vector3d unitVector() const;
  double length() const;
  /// The line from the start point along `vector()`.
  Line3d line() const;
  /// The plane of the face.
  Plane plane() const;
  /// The unit vector that points from the edge into its face.
  Vector3d normal() const;
  /// The interior angle of the loop at the start vertex, in [0, 2 pi).
  double angleBetweenEdges() const;
  /// The angle of the solid between the face and the partner's face, in [0, 2 pi); 0 without partner.
  double angleBetweenFaces() const;

  // Inert: these change nothing, and return null, zero or false.
  Circle3d circle() const { return {}; }
  Vector3d vertexNormal() const { return {0, 0, 0}; }
  void setCurve(Curve*) {}
  void orderPartnerEdgesAroundEulerEdge() {}
  void collapse() {}
  void split(Vertex*) {}
  void merge() {}
  void remove() {}
  void mergeLoopsSharingEdge() {}
  void mergeLoopsAddBridgeEdge(Edge*) {}
  void getAllEdgesSharingSameFaces(std::vector<Edge*>&) const {}
  void getAllEdgesStartingFromVertex(std::vector<Edge*>&) const {}
  void getAllEdgesEndingInVertex(std::vector<Edge*>&) const {}
  Edge* getPartnerBridgeEdge() const { return nullptr; }
  Edge* nextSkipBridge() const { return nullptr; }
  Edge* prevSkipBridge() const { return nullptr; }
  Edge* eulerEdge() const { return nullptr; }
  bool isOnCircle() const { return false; }
  bool isOnFullCircle() const { return false; }
  bool angleBetweenFacesIsConvex() const { return false; }
  bool angleBetweenFacesIsConcave() const { return false; }
  bool angleBetweenFacesIsStraight() const { return false; }
  bool hasPartner() const { return false; }
  bool canMergeWithPrevious() const { return false; }
  void print(std::FILE*) const {}
  void save(SaveRestoreCallback*) const {}
  void restore(SaveRestoreCallback*) {}

  // For the modeler's own use.
  /// The partner, or null if there is none.
  Edge* realPartner() const { return partner_ == this ? nullptr : partner_; }
  /// Null until the body has been paired.
  Edge* ringNext() const { return ringNext_; }
  void setRingNext(Edge* next) { ringNext_ = next; }
  /// Valid only within an operation that has set it: edits do not keep it up to date.
  FaceLoop* loop() const { return loop_; }
  void setLoop(FaceLoop* loop) { loop_ = loop; }
  bool eulerFlag() const { return isFlagOn(EdgeFlag::kEuler); }
  void setEulerFlag(bool on) { setFlag(EdgeFlag::kEuler, on); }
  /// Whether the ring holds more than this edge and, if it has a partner, one other.
  bool hasIrregularRing() const;
  /// Forgets its vertex, face, loop, neighbours, partner and ring. They are not told.
  void detachLinks();

private:
  void setFlag(std::uint32_t mask, bool on) { setFlags(on ? flags() | mask : flags() & ~mask); }

  Vertex* vertex_ = nullptr;
  Edge* next_ = nullptr;
  Edge* prev_ = nullptr;
  Face* face_ = nullptr;
  Edge* partner_ = this;
  Edge* ringNext_ = nullptr;
  FaceLoop* loop_ = nullptr;
  Color color_ = gDefaultColor;
};

}  // namespace Tolvar
