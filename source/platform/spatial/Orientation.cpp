/*
 * Decides on which side of a plane a point lies from the sign of a triple product. Plain doubles
 * settle it when the value exceeds an error bound; otherwise the sign comes from an exact sum over
 * the original coordinates, not over rounded differences.
 */
#include "platform/spatial/Orientation.h"

#include <cmath>
#include <limits>

#include "platform/planar/ExactSum.h"

namespace spatial {
namespace {

int exactOrientation(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  using planar::exactDifference;
  planar::ExactSum<192> sum;
  // Each pass adds two of the determinant's six terms. The second term is a negative one, and
  // swapping `d` and `a` in its first factor supplies the sign.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    sum.addProduct(exactDifference(d[i], a[i]), exactDifference(b[j], a[j]), exactDifference(c[k], a[k]));
    sum.addProduct(exactDifference(a[i], d[i]), exactDifference(b[k], a[k]), exactDifference(c[j], a[j]));
  }
  return sum.sign();
}

}  // namespace

int orientation(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  constexpr double kRelativeError = 4 * std::numeric_limits<double>::epsilon();
  const Vec3 u = b - a, v = c - a, w = d - a;
  const double volume = dot(cross(u, v), w);
  // Adds the sizes of the same products, so the bound stays large when the terms of `volume`
  // cancel.
  const double bound = kRelativeError * ((std::abs(u.y * v.z) + std::abs(u.z * v.y)) * std::abs(w.x) +
                                         (std::abs(u.z * v.x) + std::abs(u.x * v.z)) * std::abs(w.y) +
                                         (std::abs(u.x * v.y) + std::abs(u.y * v.x)) * std::abs(w.z));
  if (volume > bound) return 1;
  if (volume < -bound) return -1;
  // A zero bound means that each product came out as zero, so there is nothing to sum exactly.
  return bound == 0 ? 0 : exactOrientation(a, b, c, d);
}

}  // namespace spatial
