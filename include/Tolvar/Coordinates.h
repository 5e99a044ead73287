#pragma once

#include <cmath>

namespace Tolvar {

/// What points and vectors of one dimension share. `Self` is the class itself and `Host` is the host's class of the
/// same layout: either can be viewed as the other in place. Nothing checks an index or a divisor.
template <class Self, class Host>
class Coordinates {
public:
  double length() const { return std::sqrt(self().lengthSqrd()); }
  double dist(const Self& other) const { return std::sqrt(distSqrd(other)); }
  constexpr double distSqrd(const Self& other) const { return (self() - other).lengthSqrd(); }

  /// The `Rect` forms measure by the sum of the absolute coordinates; their tolerance is not squared.
  double distRect(const Self& other) const { return (self() - other).lengthRect(); }
  bool isEqualRect(const Self& other, double tol) const { return tol >= distRect(other); }

  operator Host&() { return reinterpret_cast<Host&>(static_cast<Self&>(*this)); }
  operator const Host&() const { return reinterpret_cast<const Host&>(self()); }
  static Self& cast(Host& value) { return reinterpret_cast<Self&>(value); }
  static const Self& cast(const Host& value) { return reinterpret_cast<const Self&>(value); }

private:
  constexpr const Self& self() const { return static_cast<const Self&>(*this); }
};

template <class Self, class Host>
class Coordinates2d : public Coordinates<Self, Host> {
public:
  double x = 0, y = 0;

  constexpr Coordinates2d() = default;
  constexpr Coordinates2d(double atX, double atY) : x(atX), y(atY) {}

  constexpr double operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : y; }

  constexpr Self operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Self operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr void operator*=(double factor) { *this = *this * factor; }
  constexpr void operator/=(double divisor) { *this = *this / divisor; }

  constexpr double lengthSqrd() const { return x * x + y * y; }
  double lengthRect() const { return std::abs(x) + std::abs(y); }
};

template <class Self, class Host>
class Coordinates3d : public Coordinates<Self, Host> {
public:
  double x = 0, y = 0, z = 0;

  constexpr Coordinates3d() = default;
  constexpr Coordinates3d(double atX, double atY, double atZ) : x(atX), y(atY), z(atZ) {}

  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr Self operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Self operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr void operator*=(double factor) { *this = *this * factor; }
  constexpr void operator/=(double divisor) { *this = *this / divisor; }

  constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
  double lengthRect() const { return std::abs(x) + std::abs(y) + std::abs(z); }

protected:
  /// The two coordinates that are left without `axis`, in cyclic order.
  template <class Flat>
  constexpr Flat without(int axis) const {
    return axis == 0 ? Flat(y, z) : axis == 1 ? Flat(z, x) : Flat(x, y);
  }
};

}  // namespace Tolvar
