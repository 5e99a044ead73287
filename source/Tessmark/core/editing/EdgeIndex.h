#pragma once

#include <unordered_map>
#include <vector>

#include <Tolvar/Edge.h>

#include "platform/kxbase/KxSiSpatialIndex.h"

namespace Tolvar {

/// A changing set of half-edges, searched by place. An edge may get shorter while it is in the set.
class EdgeIndex {
public:
  explicit EdgeIndex(double tolerance = 0) : tolerance_(tolerance) {}

  /// Both do nothing if there is nothing to do.
  void insert(Edge& edge);
  void remove(const Edge& edge);
  bool contains(const Edge& edge) const { return entries_.contains(&edge); }

  /// At least the edges that come within the tolerance of this one.
  std::vector<Edge*> edgesNear(const Edge& edge) const;

  struct EdgeData final : KxSiEntity {
    spatial::Box box;
    Edge* edge = nullptr;

    spatial::Box extents() const override { return box; }
  };

private:
  double tolerance_;
  std::unordered_map<const Edge*, EdgeData> entries_;
  KxSiSpatialIndex index_;
};

}  // namespace Tolvar
