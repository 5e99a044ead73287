#pragma once

#include <cstddef>
#include <vector>

#include "platform/kxbase/KxError.h"

/// The host's growable array. Growing zero-fills, and an array's own element may be appended or inserted.
template <class T>
using KxArray = std::vector<T>;

/// The element at `index`. Throws `KxError_InvalidIndex` when there is none.
template <class Array, class Index>
decltype(auto) checkedAt(Array& array, Index index) {
  const auto position = static_cast<std::size_t>(index);
  if (position >= array.size()) throw KxError_InvalidIndex();
  return array[position];
}
