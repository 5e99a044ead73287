/*
 * Stores a box for each half-edge and answers a query by testing the boxes against the segment of
 * the edge asked about. The entries live in a map that does not move its elements as it grows, so
 * references handed to the index stay valid.
 */
#include "Tessmark/core/editing/EdgeIndex.h"

#include <utility>

namespace Tolvar {
namespace {

template <class Coordinates>
spatial::Vec3 toVec3(const Coordinates& value) {
  return {value.x, value.y, value.z};
}

class EdgeShape final : public KxSiShape {
public:
  explicit EdgeShape(const Edge& edge) : ray_(toVec3(edge.point()), toVec3(edge.vector())) {}

  // The ray's direction is the whole edge vector, so the limit 1 ends it at the edge's end point.
  bool intersects(const spatial::Box& box) const override { return ray_.meets(box, 1); }

private:
  spatial::Ray ray_;
};

struct EdgeIndexVisitor final : KxSiVisitor {
  std::vector<Edge*> found;

  void visit(KxSiEntity& entity) override { found.push_back(static_cast<EdgeIndex::EdgeData&>(entity).edge); }
};

}  // namespace

void EdgeIndex::insert(Edge& edge) {
  if (contains(edge)) return;
  EdgeData& data = entries_[&edge];
  data.edge = &edge;
  data.box.add(toVec3(edge.startPoint()));
  data.box.add(toVec3(edge.endPoint()));
  data.box = data.box.grown(tolerance_);
  index_.insert(data);
}

void EdgeIndex::remove(const Edge& edge) {
  const auto found = entries_.find(&edge);
  if (found == entries_.end()) return;
  // The index must let go of the entry before the map destroys it.
  index_.remove(found->second);
  entries_.erase(found);
}

std::vector<Edge*> EdgeIndex::edgesNear(const Edge& edge) const {
  EdgeIndexVisitor visitor;
  index_.query(EdgeShape(edge), visitor);
  return std::move(visitor.found);
}

}  // namespace Tolvar
