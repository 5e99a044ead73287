/*
 * Defines the index type that stands in for pointers, with its largest value meaning none, and a
 * range that lets a `for` loop run over indices.
 */
#pragma once

#include <cstdint>

namespace solid {

using Index = std::uint32_t;
inline constexpr Index kNone = ~Index{0};

template <class Container>
constexpr Index sizeOf(const Container& container) {
  return static_cast<Index>(container.size());
}

/// The indices from `first` up to, but without, `limit`.
struct IndexRange {
  struct Iterator {
    Index index;

    constexpr Index operator*() const { return index; }
    constexpr void operator++() { ++index; }
    // A loop ends only on equality, so `first` must not exceed `limit`, or the index would run on
    // until it wraps round.
    friend constexpr bool operator==(Iterator, Iterator) = default;
  };

  Index first = 0;
  Index limit = 0;

  constexpr Iterator begin() const { return {first}; }
  constexpr Iterator end() const { return {limit}; }
  constexpr Index size() const { return limit - first; }
  constexpr bool empty() const { return first == limit; }
  constexpr bool contains(Index index) const { return first <= index && index < limit; }
};

template <class Container>
constexpr IndexRange indicesOf(const Container& container) {
  return {0, sizeOf(container)};
}

}  // namespace solid
