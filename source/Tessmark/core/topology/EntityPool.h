#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace Tolvar {

class BodyData;

/// The memory of one body's entities, handed out in order from a few large blocks.
///
/// The word before every entity names its pool, or is null for one on the plain heap. So `delete` works on all of them
/// alike, and they may move to another body or outlive their own: the pool counts its users, and the last one frees it.
class EntityPool {
public:
  struct Release {
    void operator()(EntityPool* pool) const { pool->release(); }
  };
  using Reference = std::unique_ptr<EntityPool, Release>;

  static Reference create(BodyData* body);
  Reference share() {
    ++users_;
    return Reference(this);
  }

  /// The body that this pool serves, or null once that has let go of it.
  BodyData* body() const { return body_; }
  void forgetBody() { body_ = nullptr; }

  /// A new object, of a class whose `operator delete` is `deallocate`.
  template <class T, class... Arguments>
  T* make(Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(Header) && sizeof(T) % alignof(Header) == 0);
    return ::new (allocate(sizeof(T))) T(std::forward<Arguments>(arguments)...);
  }

  static void* allocateOnHeap(std::size_t size);
  static void deallocate(void* object, std::size_t size) {
    EntityPool* const pool = headerOf(object).pool;
    if (!pool) return freeOnHeap(object);
    ASAN_POISON_MEMORY_REGION(object, size);
    pool->release();
  }

private:
  struct Header {
    EntityPool* pool;
  };
  struct Block {
    Block* previous;
  };

  explicit EntityPool(BodyData* body) : body_(body) {}
  ~EntityPool();

  static Header& headerOf(void* object) { return static_cast<Header*>(object)[-1]; }
  static void freeOnHeap(void* object);

  void* allocate(std::size_t size) {
    size += sizeof(Header);
    if (size > room_) addBlock();
    void* const object = free_ + sizeof(Header);
    ASAN_UNPOISON_MEMORY_REGION(free_, size);
    free_ += size;
    room_ -= size;
    ++users_;
    headerOf(object).pool = this;
    return object;
  }
  void addBlock();
  void release() {
    if (--users_ == 0) destroy();
  }
  void destroy();

  BodyData* body_;
  std::size_t users_ = 1;
  std::byte* free_ = nullptr;
  std::size_t room_ = 0;
  Block* lastBlock_ = nullptr;
  std::size_t lastBlockSize_ = 0;
};

/// A new object from the pool, or from the heap if there is none.
template <class T, class... Arguments>
T* makeIn(EntityPool* pool, Arguments&&... arguments) {
  return pool ? pool->make<T>(std::forward<Arguments>(arguments)...) : new T(std::forward<Arguments>(arguments)...);
}

/// Lets a record that is no entity live in a pool.
struct Poolable {
  static void* operator new(std::size_t size) { return EntityPool::allocateOnHeap(size); }
  static void operator delete(void* record, std::size_t size) { EntityPool::deallocate(record, size); }
};

}  // namespace Tolvar
