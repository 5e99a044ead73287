#pragma once

#include <unordered_map>
#include <vector>

#include "platform/spatial/BoxTree.h"

/// Something that can be put into a spatial index.
class KxSiEntity {
public:
  virtual ~KxSiEntity() = default;
  /// Must not grow while the entity is in an index.
  virtual spatial::Box extents() const = 0;
};

/// A region to search.
class KxSiShape {
public:
  virtual ~KxSiShape() = default;
  virtual bool intersects(const spatial::Box& box) const = 0;
};

class KxSiVisitor {
public:
  virtual ~KxSiVisitor() = default;
  /// Must not change the index.
  virtual void visit(KxSiEntity& entity) = 0;
};

/// A changing set of entities, which it does not own, searched by their boxes.
///
/// It is a stack of fixed box trees of falling size. Like the digits of a binary counter, two of equal size are built
/// into one, so an insertion costs O(log^2 n) on average. A removal leaves a gap until then.
class KxSiSpatialIndex {
public:
  /// The entity must not be in the index yet.
  void insert(KxSiEntity& entity);
  /// Returns whether the entity was in the index.
  bool remove(const KxSiEntity& entity);
  /// Visits every entity whose box the shape intersects, in an order that depends on the calls made so far alone.
  void query(const KxSiShape& shape, KxSiVisitor& visitor) const;

private:
  struct Level {
    std::vector<KxSiEntity*> entities;  // null where one was removed
    spatial::BoxTree tree;
  };

  std::vector<Level> levels_;
  std::unordered_map<const KxSiEntity*, KxSiEntity**> slots_;
};
