#pragma once

#include <vector>

#include "platform/kernel/model/Entity.h"
#include "platform/kernel/model/Values.h"
#include "platform/kernel/solid/Sweep.h"

// The linked entities below a BODY. The body makes and owns them, and hands them out for reading only: they last until
// it changes. Lists end at a null link, except for the two rings of coedges.

class BODY;
class COEDGE;
class EDGE;
class FACE;
class LOOP;
class LUMP;
class SHELL;

enum REVBIT { FORWARD = 0, REVERSED = 1 };
enum loop_type { loop_periphery = 1, loop_hole = 2 };

class APOINT final : public ENTITY {
public:
  explicit APOINT(const SPAposition& coords) : ENTITY(APOINT_TYPE), coords_(coords) {}

  const SPAposition& coords() const { return coords_; }

private:
  SPAposition coords_;
};

/// An unbounded line.
class STRAIGHT final : public ENTITY {
public:
  STRAIGHT(const SPAposition& from, const SPAposition& towards)
      : ENTITY(STRAIGHT_TYPE), root_(from), direction_(normalized(towards - from)) {}

  const SPAposition& root_point() const { return root_; }
  const SPAunit_vector& direction() const { return direction_; }

private:
  SPAposition root_;
  SPAunit_vector direction_;
};

class PLANE final : public ENTITY {
public:
  PLANE(const SPAposition& root, const SPAunit_vector& normal) : ENTITY(PLANE_TYPE), root_(root), normal_(normal) {}

  const SPAposition& root_point() const { return root_; }
  const SPAunit_vector& normal() const { return normal_; }

private:
  SPAposition root_;
  SPAunit_vector normal_;
};

class VERTEX final : public ENTITY {
public:
  explicit VERTEX(const SPAposition& position) : ENTITY(VERTEX_TYPE), point_(position) {}

  const APOINT* geometry() const { return &point_; }
  const SPAposition& position() const { return point_.coords(); }
  /// The first edge that was made to end here.
  const EDGE* edge() const { return edge_; }

  void set_edge(const EDGE* edge) { edge_ = edge; }

private:
  APOINT point_;
  const EDGE* edge_ = nullptr;
};

/// Runs forward along its line, whose root is its start.
class EDGE final : public ENTITY {
public:
  EDGE(const VERTEX* start, const VERTEX* end)
      : ENTITY(EDGE_TYPE), start_(start), end_(end), line_(start->position(), end->position()) {}

  const VERTEX* start() const { return start_; }
  const VERTEX* end() const { return end_; }
  const SPAposition& start_pos() const { return start_->position(); }
  const SPAposition& end_pos() const { return end_->position(); }
  const STRAIGHT* geometry() const { return &line_; }
  const COEDGE* coedge() const { return coedge_; }

  /// Whether the position lies between the ends, within the kernel's resolution.
  bool test_point(const SPAposition& position) const;

  void set_coedge(const COEDGE* coedge) { coedge_ = coedge; }

private:
  const VERTEX* start_;
  const VERTEX* end_;
  STRAIGHT line_;
  const COEDGE* coedge_ = nullptr;
};

/// The use of an edge by a loop.
class COEDGE final : public ENTITY {
public:
  COEDGE() : ENTITY(COEDGE_TYPE) {}

  const EDGE* edge() const { return edge_; }
  REVBIT sense() const { return sense_; }
  const LOOP* loop() const { return loop_; }
  const COEDGE* next() const { return next_; }
  const COEDGE* previous() const { return previous_; }
  /// The other coedge of the same edge. One that has the edge to itself is its own partner.
  const COEDGE* partner() const { return partner_; }

  const VERTEX* start() const { return sense_ == FORWARD ? edge_->start() : edge_->end(); }
  const VERTEX* end() const { return sense_ == FORWARD ? edge_->end() : edge_->start(); }
  const SPAposition& start_pos() const { return start()->position(); }
  const SPAposition& end_pos() const { return end()->position(); }

  void set_edge(const EDGE* edge) { edge_ = edge; }
  void set_sense(REVBIT sense) { sense_ = sense; }
  void set_loop(const LOOP* loop) { loop_ = loop; }
  void set_next(const COEDGE* next) { next_ = next; }
  void set_previous(const COEDGE* previous) { previous_ = previous; }
  void set_partner(const COEDGE* partner) { partner_ = partner; }

private:
  REVBIT sense_ = FORWARD;
  const EDGE* edge_ = nullptr;
  const LOOP* loop_ = nullptr;
  const COEDGE* next_ = this;
  const COEDGE* previous_ = this;
  const COEDGE* partner_ = this;
};

class LOOP final : public ENTITY {
public:
  LOOP(const FACE* face, const COEDGE* start, loop_type type, const LOOP* next)
      : ENTITY(LOOP_TYPE), type_(type), face_(face), start_(start), next_(next) {}

  const FACE* face() const { return face_; }
  const COEDGE* start() const { return start_; }
  const LOOP* next() const { return next_; }
  loop_type get_loop_type() const { return type_; }

  /// The ring of coedges, from the start on.
  std::vector<const COEDGE*> coedges() const;

private:
  loop_type type_;
  const FACE* face_;
  const COEDGE* start_;
  const LOOP* next_;
};

/// Always has the sense of its plane, whose normal points out of the material.
class FACE final : public ENTITY {
public:
  FACE(solid::Index index, const SPAposition& root, const SPAunit_vector& normal)
      : ENTITY(FACE_TYPE), index_(index), plane_(root, normal) {}

  /// The face's number in the shape of its body.
  solid::Index index() const { return index_; }
  const PLANE* geometry() const { return &plane_; }
  /// The list runs from the last hole back to the outer loop.
  const LOOP* loop() const { return loop_; }
  const FACE* next() const { return next_; }
  const SHELL* shell() const { return shell_; }
  const BODY* body() const;

  void set_loop(const LOOP* loop) { loop_ = loop; }
  void set_next(const FACE* next) { next_ = next; }
  void set_shell(const SHELL* shell) { shell_ = shell; }

private:
  solid::Index index_;
  PLANE plane_;
  const LOOP* loop_ = nullptr;
  const FACE* next_ = nullptr;
  const SHELL* shell_ = nullptr;
};

class SHELL final : public ENTITY {
public:
  SHELL(const LUMP* lump, const FACE* face) : ENTITY(SHELL_TYPE), lump_(lump), face_(face) {}

  const LUMP* lump() const { return lump_; }
  const FACE* face_list() const { return face_; }
  const SHELL* next() const { return next_; }

  void set_next(const SHELL* next) { next_ = next; }

private:
  const LUMP* lump_;
  const FACE* face_;
  const SHELL* next_ = nullptr;
};

class LUMP final : public ENTITY {
public:
  explicit LUMP(const BODY* body) : ENTITY(LUMP_TYPE), body_(body) {}

  const BODY* body() const { return body_; }
  const SHELL* shell() const { return shell_; }
  const LUMP* next() const { return next_; }

  void set_shell(const SHELL* shell) { shell_ = shell; }
  void set_next(const LUMP* next) { next_ = next; }

private:
  const BODY* body_;
  const SHELL* shell_ = nullptr;
  const LUMP* next_ = nullptr;
};

/// Segments laid end to end.
using Chain = std::vector<solid::PathSegment>;

/// A run of edges that bounds no face: one of a body's, or a loose edge as the edge makers return it.
class WIRE final : public ENTITY {
public:
  explicit WIRE(Chain chain, const BODY* body = nullptr) : ENTITY(WIRE_TYPE), chain_(std::move(chain)), body_(body) {}

  const Chain& chain() const { return chain_; }
  const BODY* body() const { return body_; }

private:
  Chain chain_;
  const BODY* body_;
};
