#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <set>

#include "Tessmark/operations/hidden/NodePool.h"
#include "platform/spatial/Box.h"

namespace Tolvar {

/// The numbered boxes that a vertical sweep line crosses. They are ordered by the class of their height, and within a
/// class by their lower edge, so those near a range of y are a short run in each class.
class ActiveSet {
public:
  /// The box must be finite.
  void insert(std::uint32_t index, const spatial::Box& box) { keys_.insert(keyOf(index, box)); }
  void erase(std::uint32_t index, const spatial::Box& box) { keys_.erase(keyOf(index, box)); }

  /// Calls `visit(index)` for every box whose range of y meets that of `box`, and for some that come near.
  template <class Visit>
  void forEachNear(const spatial::Box& box, Visit&& visit) const {
    for (auto at = keys_.begin(); at != keys_.end();) {
      const double height = at->heightClass;
      if (at->bottom < box.lower.y - height) at = keys_.lower_bound({height, box.lower.y - height, 0});
      for (; isIn(at, height) && at->bottom <= box.upper.y; ++at) visit(at->index);
      if (isIn(at, height)) at = keys_.lower_bound({height, spatial::Box::kFar, 0});
    }
  }

private:
  struct Key {
    double heightClass;  ///< a power of two above the height
    double bottom;
    std::uint32_t index;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  using Keys = std::set<Key, std::less<Key>, NodeAllocator<Key>>;

  static Key keyOf(std::uint32_t index, const spatial::Box& box) {
    constexpr double kLowestClass = 1e-6;
    return {std::ldexp(2.0, std::ilogb(std::max(box.size().y, kLowestClass))), box.lower.y, index};
  }

  bool isIn(Keys::const_iterator at, double heightClass) const {
    return at != keys_.end() && at->heightClass == heightClass;
  }

  Keys keys_;
};

}  // namespace Tolvar
