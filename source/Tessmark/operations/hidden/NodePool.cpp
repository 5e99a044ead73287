/*
 * Keeps released blocks in a last-in, first-out free list whose links are stored in the blocks
 * themselves, and asks the heap only when that is empty.
 */
#include "Tessmark/operations/hidden/NodePool.h"

#include <utility>

namespace Tolvar {

NodePool gNodePool;

NodePool::~NodePool() {
  while (free_) ::operator delete(std::exchange(free_, free_->next));
}

void* NodePool::allocate() {
  const std::lock_guard lock(mutex_);
  return free_ ? std::exchange(free_, free_->next) : ::operator new(kNodeSize);
}

void NodePool::release(void* node) {
  const std::lock_guard lock(mutex_);
  free_ = ::new (node) FreeNode{free_};
}

}  // namespace Tolvar
