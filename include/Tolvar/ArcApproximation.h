#pragma once

#include <cstdint>

#include <Tolvar/Export.h>

namespace Tolvar {

/// How finely arcs are replaced by chords.
struct ArcApproximation {
  constexpr explicit ArcApproximation(double deviation, std::uint16_t perCircle = 128, std::uint16_t minPerCircle = 8)
      : maxDeviation(deviation), perCircleCount(perCircle), minPerCircleCount(minPerCircle) {}

  double maxDeviation;              ///< how far a chord may lie from its arc
  std::uint16_t perCircleCount;     ///< the most chords that a full circle gets
  std::uint16_t minPerCircleCount;  ///< the fewest
};

inline constexpr ArcApproximation gDefaultArcApproximation(0.5);

constexpr ArcApproximation defaultArcApproximation() { return gDefaultArcApproximation; }

/// The number of chords for an arc that sweeps `angle` radians: at least two, unless `minPerCircleCount` is below
/// two. `perCircleCount` does not limit an arc of negative angle.
TOLVAR_API std::uint16_t approxSegmentCount(double angle, double radius, const ArcApproximation& settings);

}  // namespace Tolvar
