#pragma once

#include <memory>
#include <vector>

class ATTRIB;

/// Type identifiers. Those of the attribute classes follow `ATTRIB_TYPE`, and are given out when they register.
enum : int {
  NO_TYPE = -1,
  BODY_TYPE = 1,
  LUMP_TYPE,
  SHELL_TYPE,
  WIRE_TYPE,
  FACE_TYPE,
  LOOP_TYPE,
  COEDGE_TYPE,
  EDGE_TYPE,
  VERTEX_TYPE,
  APOINT_TYPE,
  STRAIGHT_TYPE,
  PLANE_TYPE,
  ATTRIB_TYPE
};

/// The base of everything in a kernel model. An entity owns the chain of attributes that hangs on it.
class ENTITY {
public:
  ENTITY(const ENTITY&) = delete;
  ENTITY& operator=(const ENTITY&) = delete;
  virtual ~ENTITY();

  /// The type of one of the entity's classes, or `NO_TYPE`. Level 1 is the class right below `ENTITY` and 0 the most
  /// derived one; a negative level counts from there back towards the base.
  virtual int identity(int level = 0) const { return level == 0 || level == 1 ? type_ : NO_TYPE; }

  const ATTRIB* attrib() const { return attrib_.get(); }
  ATTRIB* attrib() { return attrib_.get(); }

  /// Puts an attribute without an owner at the front of the chain.
  ATTRIB& attach(std::unique_ptr<ATTRIB> attribute);
  /// Takes an attribute of this entity out of the chain.
  std::unique_ptr<ATTRIB> detach(ATTRIB& attribute);

protected:
  explicit ENTITY(int type);

private:
  std::unique_ptr<ATTRIB> attrib_;
  int type_;
};

/// The entity as a `Kind`, or null when it is none.
template <class Kind>
const Kind* entity_cast(const ENTITY* entity) {
  return dynamic_cast<const Kind*>(entity);
}

/// Entities in the order of their arrival. The list owns those that it has adopted, and no others.
class ENTITY_LIST {
public:
  void add(const ENTITY* entity) { entities_.push_back(entity); }
  void adopt(std::unique_ptr<ENTITY> entity) {
    adopted_.push_back(std::move(entity));
    add(adopted_.back().get());
  }

  int count() const { return static_cast<int>(entities_.size()); }
  bool empty() const { return entities_.empty(); }
  const ENTITY* first() const { return empty() ? nullptr : entities_.front(); }
  auto begin() const { return entities_.begin(); }
  auto end() const { return entities_.end(); }

private:
  std::vector<const ENTITY*> entities_;
  std::vector<std::unique_ptr<ENTITY>> adopted_;
};
