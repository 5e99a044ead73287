#pragma once

#include <Tolvar/IntPoints.h>
#include <Tolvar/Points.h>

namespace Tolvar {

/// Maps the integer coordinates of a projection back to real ones.
class HideIntegerTransform {
public:
  double scaleX = 1, offsetX = 0;
  double scaleY = 1, offsetY = 0;
  double scaleZ = 1, offsetZ = 0;

  constexpr Point3d projectedIntToProjectedDouble(const IntPoint3d& p) const {
    return {p.x * scaleX + offsetX, p.y * scaleY + offsetY, p.z * scaleZ + offsetZ};
  }
};

}  // namespace Tolvar
