#pragma once

#include <cstddef>
#include <mutex>
#include <new>

namespace Tolvar {

/// The nodes of the hidden-line engine's ordered sets. One pool serves the whole process, under the modeler's only
/// lock; it keeps the nodes that come back until the library is unloaded.
class NodePool {
public:
  static constexpr std::size_t kNodeSize = 64;

  NodePool() = default;
  ~NodePool();

  void* allocate();
  void release(void* node);

private:
  struct FreeNode {
    FreeNode* next;
  };

  std::mutex mutex_;
  FreeNode* free_ = nullptr;
};

extern NodePool gNodePool;

/// Gives a standard container its nodes from `gNodePool`. Anything else that it asks for comes from the heap.
template <class T>
struct NodeAllocator {
  using value_type = T;

  NodeAllocator() = default;
  template <class Other>
  NodeAllocator(const NodeAllocator<Other>&) {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(isNode(count) ? gNodePool.allocate() : ::operator new(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) {
    isNode(count) ? gNodePool.release(memory) : ::operator delete(memory);
  }
  friend bool operator==(NodeAllocator, NodeAllocator) { return true; }

private:
  static constexpr bool isNode(std::size_t count) { return count == 1 && sizeof(T) <= NodePool::kNodeSize; }
};

}  // namespace Tolvar
