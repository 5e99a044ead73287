/*
 * Holds a body's content and builds its entities and point index on demand. Both are made inside
 * const methods without a lock, so their first use must not happen on two threads at once.
 */
#include "platform/kernel/model/Body.h"

#include <utility>

#include "platform/kernel/model/EntityArena.h"
#include "platform/kernel/solid/PointLocator.h"
#include "platform/kernel/solid/Weld.h"

BODY::BODY(solid::Polyhedron shape, std::vector<Chain> chains)
    : ENTITY(BODY_TYPE), shape_(std::move(shape)), chains_(std::move(chains)) {}

// Defined here because the `unique_ptr` members need the complete types to delete them.
BODY::~BODY() = default;

solid::Polyhedron BODY::welded() const { return shape_.isClean ? shape_ : solid::weld(shape_); }

void BODY::reset(solid::Polyhedron shape, std::vector<Chain> chains) {
  shape_ = std::move(shape);
  chains_ = std::move(chains);
  halfSpace_.reset();
  hasMaximalFaces_ = false;
  entities_.reset();
  locator_.reset();
}

void BODY::append(const BODY& other) {
  solid::append(shape_, other.shape_);
  chains_.insert(chains_.end(), other.chains_.begin(), other.chains_.end());
  // Moving the members through `reset` drops the caches, the half space and the maximal-faces
  // mark, which described the smaller body.
  reset(std::move(shape_), std::move(chains_));
}

const LUMP* BODY::lump() const { return entities().lumps.empty() ? nullptr : &entities().lumps.front(); }

const EntityArena& BODY::entities() const {
  if (!entities_) entities_ = std::make_unique<EntityArena>(*this);
  return *entities_;
}

const solid::PointLocator& BODY::locator() const {
  if (!locator_) locator_ = std::make_unique<solid::PointLocator>(shape_);
  return *locator_;
}
