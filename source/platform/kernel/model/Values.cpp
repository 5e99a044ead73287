/*
 * Builds a rotation by turning the three basis vectors with Rodrigues' formula; the axis need not
 * have unit length.
 */
#include "platform/kernel/model/Values.h"

#include <cmath>

SPAtransf rotate_transf(double angle, const SPAvector& axis) {
  const SPAunit_vector unit = normalized(axis);
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const auto turn = [&](const SPAvector& v) {
    return v * cosine + cross(unit, v) * sine + unit * (dot(unit, v) * (1 - cosine));
  };
  return {turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1}), {}};
}
