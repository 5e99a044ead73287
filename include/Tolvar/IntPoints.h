#pragma once

#include <cstdint>

#include <Tolvar/Export.h>

// Points and vectors with 32-bit coordinates. Nothing checks an index or an overflow.

namespace Tolvar {

class TOLVAR_API IntVector2d {
public:
  std::int32_t x, y;

  constexpr IntVector2d(std::int32_t atX, std::int32_t atY) : x(atX), y(atY) {}

  constexpr std::int32_t operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr std::int32_t& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr bool operator==(const IntVector2d&) const = default;

  constexpr IntVector2d operator+(const IntVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr IntVector2d operator-(const IntVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr void operator+=(const IntVector2d& v) { *this = *this + v; }
  constexpr void operator-=(const IntVector2d& v) { *this = *this - v; }
};

class TOLVAR_API IntVector3d {
public:
  std::int32_t x, y, z;

  constexpr IntVector3d(std::int32_t atX, std::int32_t atY, std::int32_t atZ) : x(atX), y(atY), z(atZ) {}

  constexpr std::int32_t operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr std::int32_t& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const IntVector3d&) const = default;

  constexpr IntVector3d operator+(const IntVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr IntVector3d operator-(const IntVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr void operator+=(const IntVector3d& v) { *this = *this + v; }
  constexpr void operator-=(const IntVector3d& v) { *this = *this - v; }
};

class TOLVAR_API IntPoint2d {
public:
  static const IntPoint2d kNull;

  std::int32_t x = 0, y = 0;

  constexpr IntPoint2d() = default;
  constexpr IntPoint2d(std::int32_t atX, std::int32_t atY) : x(atX), y(atY) {}

  constexpr std::int32_t operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr std::int32_t& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr bool operator==(const IntPoint2d&) const = default;

  constexpr IntPoint2d operator-() const { return {-x, -y}; }
  constexpr IntPoint2d operator+(const IntPoint2d& p) const { return {x + p.x, y + p.y}; }
  constexpr IntPoint2d operator+(const IntVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr IntVector2d operator-(const IntPoint2d& p) const { return {x - p.x, y - p.y}; }
  constexpr IntPoint2d operator-(const IntVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr void operator+=(const IntPoint2d& p) { *this = *this + p; }
  constexpr void operator+=(const IntVector2d& v) { *this = *this + v; }
  constexpr void operator-=(const IntPoint2d& p) { *this -= IntVector2d(p.x, p.y); }
  constexpr void operator-=(const IntVector2d& v) { *this = *this - v; }
};

class TOLVAR_API IntPoint3d {
public:
  static const IntPoint3d kNull;

  std::int32_t x = 0, y = 0, z = 0;

  constexpr IntPoint3d() = default;
  constexpr IntPoint3d(std::int32_t atX, std::int32_t atY, std::int32_t atZ) : x(atX), y(atY), z(atZ) {}

  constexpr std::int32_t operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr std::int32_t& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const IntPoint3d&) const = default;

  constexpr IntPoint3d operator-() const { return {-x, -y, -z}; }
  constexpr IntPoint3d operator+(const IntPoint3d& p) const { return {x + p.x, y + p.y, z + p.z}; }
  constexpr IntPoint3d operator+(const IntVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr IntVector3d operator-(const IntPoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  constexpr IntPoint3d operator-(const IntVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr void operator+=(const IntPoint3d& p) { *this = *this + p; }
  constexpr void operator+=(const IntVector3d& v) { *this = *this + v; }
  constexpr void operator-=(const IntPoint3d& p) { *this -= IntVector3d(p.x, p.y, p.z); }
  constexpr void operator-=(const IntVector3d& v) { *this = *this - v; }

  /// A view of x and y, in place.
  const IntPoint2d& toIntPoint2d() const { return reinterpret_cast<const IntPoint2d&>(*this); }
};

}  // namespace Tolvar
