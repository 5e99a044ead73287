#pragma once

#include <cmath>
#include <numbers>

constexpr double kKxFullTurn = 2 * std::numbers::pi;

/// The same direction as an angle in [0, 2 pi).
inline double kxNormalizedAngle(double angle) {
  const double turned = angle - std::floor(angle / kKxFullTurn) * kKxFullTurn;
  return turned >= kKxFullTurn || turned < 0 ? 0 : turned;
}
