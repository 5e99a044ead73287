/*
 * Keeps entities in levels of box trees, with a map from each entity to its slot so that removal
 * needs no search.
 */
#include "platform/kxbase/KxSiSpatialIndex.h"

#include <utility>

void KxSiSpatialIndex::insert(KxSiEntity& entity) {
  std::vector<KxSiEntity*> entities{&entity};
  // With levels of 4, 2 and 1, an insertion gathers 2, then 4, then 8 entities into one level.
  // Gaps are dropped on the way.
  for (; !levels_.empty() && levels_.back().entities.size() <= entities.size(); levels_.pop_back())
    for (KxSiEntity* older : levels_.back().entities)
      if (older) entities.push_back(older);

  std::vector<spatial::Box> boxes;
  boxes.reserve(entities.size());
  for (const KxSiEntity* member : entities) boxes.push_back(member->extents());
  levels_.push_back({std::move(entities), spatial::BoxTree(boxes)});
  // Entities from merged levels get new slots here, replacing pointers into arrays that are gone.
  for (KxSiEntity*& slot : levels_.back().entities) slots_[slot] = &slot;
}

bool KxSiSpatialIndex::remove(const KxSiEntity& entity) {
  const auto found = slots_.find(&entity);
  if (found == slots_.end()) return false;
  *found->second = nullptr;
  slots_.erase(found);
  return true;
}

void KxSiSpatialIndex::query(const KxSiShape& shape, KxSiVisitor& visitor) const {
  for (const Level& level : levels_) {
    level.tree.forEachAccepted([&](const spatial::Box& box) { return shape.intersects(box); },
                               [&](std::uint32_t index) {
                                 // The tree still holds the boxes of removed entities.
                                 if (level.entities[index]) visitor.visit(*level.entities[index]);
                               });
  }
}
