#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <Tolvar/Tolerances.h>

namespace Tolvar {

/// What all intervals share: a closed range on each of `kAxes` axes, between two values or corner points of type
/// `Bound`. An interval is null (empty) if its lower bound exceeds its upper bound on some axis.
template <class Self, class Bound, class Scalar, int kAxes>
class BasicInterval {
public:
  Bound lower{}, upper{};

  /// The null interval from which adding a point gives exactly that point.
  constexpr BasicInterval() { init(); }
  constexpr explicit BasicInterval(const Bound& point) : lower(point), upper(point) {}
  /// Sorts the two on each axis.
  constexpr BasicInterval(const Bound& a, const Bound& b) : lower(a), upper(a) { include(b, b); }
  /// Takes the bounds as they are, even if that makes the interval null. The tag's value is ignored.
  constexpr BasicInterval(const Bound& from, const Bound& to, int /*tag*/) : lower(from), upper(to) {}

  /// Makes this the null interval that the default constructor gives.
  constexpr void init() {
    for (int axis = 0; axis < kAxes; ++axis) {
      at(lower, axis) = kHighest;
      at(upper, axis) = kLowest;
    }
  }

  /// The least interval that holds both.
  constexpr void operator+=(const Bound& point) { include(point, point); }
  constexpr void operator+=(const Self& other) { include(other.lower, other.upper); }
  constexpr Self operator+(Self other) const {
    other.include(lower, upper);
    return other;
  }

  /// The intersection, which is null for disjoint operands.
  constexpr void operator*=(const Self& other) { *this = *this * other; }
  constexpr Self operator*(Self other) const {
    for (int axis = 0; axis < kAxes; ++axis) {
      at(other.lower, axis) = std::max(at(lower, axis), at(other.lower, axis));
      at(other.upper, axis) = std::min(at(upper, axis), at(other.upper, axis));
    }
    return other;
  }

  /// True if the two overlap or touch.
  constexpr bool operator&(const Self& other) const {
    return isOrdered(lower, other.upper) && isOrdered(other.lower, upper);
  }
  constexpr bool operator&(const Bound& point) const { return isOrdered(lower, point) && isOrdered(point, upper); }

  /// True if this interval is null or lies within the other.
  constexpr bool operator<=(const Self& other) const { return liesWithin(other); }

  constexpr bool isNull() const {
    for (int axis = 0; axis < kAxes; ++axis) {
      if (at(lower, axis) > at(upper, axis)) return true;
    }
    return false;
  }

  /// The centre. Integer coordinates are rounded towards zero.
  constexpr Bound mid() const {
    Bound centre{};
    for (int axis = 0; axis < kAxes; ++axis) {
      at(centre, axis) = static_cast<Scalar>((static_cast<double>(at(lower, axis)) + at(upper, axis)) * 0.5);
    }
    return centre;
  }

  /// Moves every side outwards.
  constexpr void enlarge(Scalar margin) {
    for (int axis = 0; axis < kAxes; ++axis) {
      at(lower, axis) -= margin;
      at(upper, axis) += margin;
    }
  }

protected:
  template <class Other>
  constexpr bool liesWithin(const Other& other) const {
    return isNull() || (isOrdered(other.lower, lower) && isOrdered(upper, other.upper));
  }

private:
  static constexpr bool kIsReal = std::is_floating_point_v<Scalar>;
  static constexpr auto kHighest = static_cast<Scalar>(kIsReal ? kMaxReal : std::numeric_limits<std::int32_t>::max());
  static constexpr auto kLowest = static_cast<Scalar>(kIsReal ? kMinReal : std::numeric_limits<std::int32_t>::min());

  template <class Value>
  static constexpr decltype(auto) at(Value& bound, [[maybe_unused]] int axis) {
    if constexpr (kAxes == 1) {
      return bound;
    } else {
      return bound[axis];
    }
  }

  template <class Low, class High>
  static constexpr bool isOrdered(const Low& low, const High& high) {
    bool ordered = true;
    for (int axis = 0; axis < kAxes; ++axis) ordered = ordered && at(low, axis) <= at(high, axis);
    return ordered;
  }

  constexpr void include(const Bound& from, const Bound& to) {
    for (int axis = 0; axis < kAxes; ++axis) {
      at(lower, axis) = std::min(at(lower, axis), at(from, axis));
      at(upper, axis) = std::max(at(upper, axis), at(to, axis));
    }
  }
};

}  // namespace Tolvar
