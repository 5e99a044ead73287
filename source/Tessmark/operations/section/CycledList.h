#pragma once

#include <iterator>
#include <list>

#include "platform/kxbase/KxError.h"

namespace Tolvar {

/// A list whose last element is followed by its first. A position stays valid until its element is deleted.
template <class T>
class CycledList {
public:
  using Position = typename std::list<T>::iterator;

  int count() const { return static_cast<int>(items_.size()); }
  /// The head. Throws `KxError` when the list is empty.
  Position begin() {
    if (items_.empty()) throw KxError("begin() cannot create iterator for empty cycled list");
    return items_.begin();
  }
  Position next(Position at) { return ++at == items_.end() ? items_.begin() : at; }
  Position prev(Position at) { return std::prev(at == items_.begin() ? items_.end() : at); }

  /// Adds an element just before the head.
  void push_back(const T& value) { items_.push_back(value); }
  /// Deletes what lies strictly between `from` and `to`; if the head is among that, `from` takes its place. Throws
  /// `KxError` when the two are equal.
  void delete_range(Position from, Position to) {
    if (from == to) throw KxError("delete_range() parameters equal");
    while (next(from) != to) {
      if (next(from) == items_.begin()) items_.splice(items_.begin(), items_, from);
      items_.erase(next(from));
    }
  }
  void clear() { items_.clear(); }

private:
  std::list<T> items_;
};

}  // namespace Tolvar
