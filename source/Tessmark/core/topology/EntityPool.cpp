#include "Tessmark/core/topology/EntityPool.h"

#include <algorithm>

#include <Tolvar/Entity.h>

namespace Tolvar {
namespace {

// The first block holds a box. Each further one is twice as large, so a body costs a handful of allocations.
constexpr std::size_t kFirstBlockSize = 6 * 1024;
constexpr std::size_t kLargestBlockSize = 4 * 1024 * 1024;

// A client's subclass may need the heap's full alignment, so there the header takes more room than its size.
constexpr std::size_t kHeapHeaderRoom = alignof(std::max_align_t);

}  // namespace

EntityPool::Reference EntityPool::create(BodyData* body) { return Reference(new EntityPool(body)); }

EntityPool::~EntityPool() {
  while (lastBlock_) ::operator delete(std::exchange(lastBlock_, lastBlock_->previous));
}

void EntityPool::destroy() { delete this; }

void EntityPool::addBlock() {
  const std::size_t size = std::clamp(2 * lastBlockSize_, kFirstBlockSize, kLargestBlockSize);
  lastBlock_ = ::new (::operator new(size)) Block{lastBlock_};
  lastBlockSize_ = size;
  free_ = reinterpret_cast<std::byte*>(lastBlock_ + 1);
  room_ = size - sizeof(Block);
  ASAN_POISON_MEMORY_REGION(free_, room_);
}

void* EntityPool::allocateOnHeap(std::size_t size) {
  void* const object = static_cast<std::byte*>(::operator new(kHeapHeaderRoom + size)) + kHeapHeaderRoom;
  headerOf(object).pool = nullptr;
  return object;
}

void EntityPool::freeOnHeap(void* object) { ::operator delete(static_cast<std::byte*>(object) - kHeapHeaderRoom); }

void* Entity::operator new(std::size_t size) { return EntityPool::allocateOnHeap(size); }

void Entity::operator delete(void* entity, std::size_t size) {
  if (entity) EntityPool::deallocate(entity, size);
}

}  // namespace Tolvar
