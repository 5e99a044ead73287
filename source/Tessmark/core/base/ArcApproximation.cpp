#include <Tolvar/ArcApproximation.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {
namespace {

/// A whole number as a limit on the chord count. A negative one wraps to a high limit; one that does not fit, or is no
/// number, limits nothing.
std::uint16_t toLimit(double count) {
  constexpr std::uint16_t kNoLimit = std::numeric_limits<std::uint16_t>::max();
  return std::abs(count) <= kNoLimit ? static_cast<std::uint16_t>(static_cast<std::int32_t>(count)) : kNoLimit;
}

}  // namespace

std::uint16_t approxSegmentCount(double angle, double radius, const ArcApproximation& settings) {
  const std::uint16_t least = settings.minPerCircleCount > 1 ? 2 : 0;
  if (!std::isfinite(angle)) return least;

  const double step = radius > settings.maxDeviation ? 2 * std::acos((radius - settings.maxDeviation) / radius) : kPi;
  const double perCircle = kTwoPi / step;
  const double scale = settings.minPerCircleCount > perCircle ? settings.minPerCircleCount / perCircle : 1;
  const double byCount = std::floor(settings.perCircleCount * angle / kTwoPi + gModuleTol.equalPoint());
  const double byDeviation = std::ceil(std::abs(angle) / step * scale);
  return std::max(least, std::min(toLimit(byCount), toLimit(byDeviation)));
}

}  // namespace Tolvar
