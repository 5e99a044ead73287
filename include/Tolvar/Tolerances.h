#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <Tolvar/Export.h>

class KxGeTol;

namespace Tolvar {

class Interval3d;

inline constexpr double gEpsAbs = 1e-6;       ///< lengths below this are zero
inline constexpr double gEpsAbsSqrd = 1e-12;  ///< for squared distances
inline constexpr double gEpsNor = 1e-10;      ///< for unit normals and directions
inline constexpr double gEpsNorSqrd = 1e-20;  ///< for the squared length of a vector

inline constexpr double kMaxReal = 1e30;
inline constexpr double kMinReal = -1e30;
inline constexpr double kEpsZero = 1e-12;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kDeg2Rad = kPi / 180;

constexpr double epsAbs() { return gEpsAbs; }
constexpr double epsAbsSqrd() { return gEpsAbsSqrd; }
constexpr double epsNor() { return gEpsNor; }
constexpr double epsNorSqrd() { return gEpsNorSqrd; }

constexpr bool isZeroWithTol(double a, double tol) { return -tol <= a && a <= tol; }
constexpr bool isPositiveWithTol(double a, double tol) { return a > tol; }
constexpr bool isNegativeWithTol(double a, double tol) { return a < -tol; }
constexpr bool isLessWithTol(double a, double b, double tol) { return a < b - tol; }
constexpr bool isGreaterWithTol(double a, double b, double tol) { return a > b + tol; }

/// True if the numbers differ by at most `tol`. A tolerance below 1e-7 also serves as a relative one.
inline bool isEqualWithTol(double a, double b, double tol) {
  constexpr double kRelativeBelow = 1e-7;
  const double difference = a - b;
  if (isZeroWithTol(difference, tol)) return true;
  return tol < kRelativeBelow && isZeroWithTol(difference / std::max(std::abs(a), std::abs(b)), tol);
}

/// Sets both values of the tolerance that the modeler hands to the host's geometry, 1e-6 at load, and returns it.
TOLVAR_API const KxGeTol& setModuleTol(double tol);

/// Inert: the tolerances keep their values for the life of the process. The last returns false.
TOLVAR_API void setEpsAbs(double);
TOLVAR_API void setEpsNor(double);
TOLVAR_API void setMaxEpsAbs(double);
TOLVAR_API void adjustEpsAbsByObject(const Interval3d&);
TOLVAR_API bool setAdjustEpsAbsInFlatIntersections(bool);

}  // namespace Tolvar
