#pragma once

#include <vector>

#include <Tolvar/Export.h>

namespace Tolvar {

/// An array of pointers that it does not own. Only construction from an item, `length` and `[]` act; the modeler never
/// fills one.
class TOLVAR_API Darray {
public:
  Darray() = default;
  /// An empty array. The argument is ignored.
  explicit Darray(int) {}
  explicit Darray(void* item) : items_{item}, length_(1) {}

  /// Inert: a copy is empty, and an assignment leaves its target as it is.
  Darray(const Darray&) {}
  Darray& operator=(const Darray&) { return *this; }

  /// The length, or -1 if the last item is null. The second form also keeps that -1 as the length.
  int length() const;
  int length() { return length_ = static_cast<const Darray&>(*this).length(); }

  /// The item, or null outside the array.
  void* operator[](int index) const;
  /// The slot, to which the array grows if it must. Throws `eBadInput` for a negative index.
  void*& operator[](int index);

  /// Inert: nothing is contained, found or changed.
  int contains(const void*) const { return 0; }
  int find(const void*, int /*start*/ = 0) const { return -1; }
  int findLength() const { return -1; }
  int add(void*) { return -1; }
  int del(const void*) { return -1; }
  int merge(void*) { return -1; }
  int merge(const Darray&) { return -1; }
  void add(int, void*) {}
  void add(const Darray&) {}
  void del(int) {}
  void swap(int, int) {}
  void intersectWith(const Darray&) {}
  void resize(int) {}
  void init() {}
  void init(int) {}
  void fixAfterMemcopy() {}
  void extendArray(int) {}

private:
  std::vector<void*> items_;
  int length_ = 0;
};

}  // namespace Tolvar
