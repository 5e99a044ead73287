/*
 * Computes the sign of the cross product without rounding.
 */
#include "platform/planar/Orientation.h"

#include "platform/planar/ExactSum.h"

namespace planar {

int exactTurn(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  ExactSum<16> sum;
  sum.addProduct(exactDifference(b.x, a.x), exactDifference(d.y, c.y));
  // Swapping `a` and `b` here supplies the minus sign.
  sum.addProduct(exactDifference(a.y, b.y), exactDifference(d.x, c.x));
  return sum.sign();
}

}  // namespace planar
