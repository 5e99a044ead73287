#pragma once

#include <algorithm>

#include "platform/spatial/Box.h"

namespace spatial {

/// The points `origin + t * direction` for t >= 0, prepared for tests against many boxes.
class Ray {
public:
  Ray(const Vec3& origin, const Vec3& direction)
      : origin_(origin), inverse_{inverse(direction.x), inverse(direction.y), inverse(direction.z)} {}

  /// Whether the box holds a point of the ray with t <= reach.
  bool meets(const Box& box, double reach) const {
    double enter = 0;
    return clip(box.lower.x - origin_.x, box.upper.x - origin_.x, inverse_.x, enter, reach) &&
           clip(box.lower.y - origin_.y, box.upper.y - origin_.y, inverse_.y, enter, reach) &&
           clip(box.lower.z - origin_.z, box.upper.z - origin_.z, inverse_.z, enter, reach);
  }

private:
  /// Zero stands for an axis along which the ray does not move.
  static double inverse(double step) { return step == 0 ? 0 : 1 / step; }

  static bool clip(double lower, double upper, double inverseStep, double& enter, double& leave) {
    if (inverseStep == 0) return lower <= 0 && 0 <= upper;
    enter = std::max(enter, std::min(lower * inverseStep, upper * inverseStep));
    leave = std::min(leave, std::max(lower * inverseStep, upper * inverseStep));
    return enter <= leave;
  }

  Vec3 origin_;
  Vec3 inverse_;
};

}  // namespace spatial
