/*
 * Names the kernel's value types as aliases of the spatial and solid ones, and adds a comparison
 * within tolerance and makers of simple transforms.
 */
#pragma once

#include "platform/kernel/solid/Transform.h"

using SPAposition = spatial::Vec3;
using SPAvector = spatial::Vec3;
using SPAunit_vector = spatial::Vec3;  ///< of unit length
using SPAtransf = solid::Affine;

inline constexpr double SPAresabs = solid::kTolerance;

constexpr bool same_point(const SPAposition& a, const SPAposition& b) {
  // Comparing squares spares a square root. Points exactly the tolerance apart still count as the
  // same.
  return squaredLength(a - b) <= SPAresabs * SPAresabs;
}

constexpr SPAtransf translate_transf(const SPAvector& shift) { return {.origin = shift}; }
constexpr SPAtransf scale_transf(double factor) { return {{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}, {}}; }
/// Turns counter-clockwise about an axis through the origin.
SPAtransf rotate_transf(double angle, const SPAvector& axis);
