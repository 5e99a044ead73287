/*
 * Defines the constant directions and the vector operations that need the host library, a
 * transformation or random numbers. Angles and comparisons view the vector as a host vector
 * through `toHost`. The 3D comparisons take their tolerance from the caller, while the 2D ones use
 * the host's default.
 */
#include <Tolvar/Vectors.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/os/Random.h"

namespace Tolvar {

constinit const Vector2d Vector2d::kNull(0, 0);
constinit const Vector2d Vector2d::kXDir(1, 0);
constinit const Vector2d Vector2d::kYDir(0, 1);

bool Vector2d::isParallel(const Vector2d& other) const { return toHost(*this).isParallelTo(other); }

bool Vector2d::isPerpend(const Vector2d& other) const { return toHost(*this).isPerpendicularTo(other); }

Vector2d Vector2d::normalize() const {
  const double size = length();
  // Vectors no longer than `kEpsZero` become null instead of being divided by almost nothing. (3,
  // 4) has length 5 and gives (0.6, 0.8).
  return size > kEpsZero ? *this / size : kNull;
}

double Vector2d::angle(const Vector2d& other) const { return toHost(*this).angleTo(other); }

constinit const Vector3d Vector3d::kNull(0, 0, 0);
constinit const Vector3d Vector3d::kXDir(1, 0, 0);
constinit const Vector3d Vector3d::kYDir(0, 1, 0);
constinit const Vector3d Vector3d::kZDir(0, 0, 1);

Vector3d Vector3d::random() {
  Vector3d vector;
  // Z is drawn first and X last. Another order would give different vectors for the same random
  // sequence.
  for (int axis = 2; axis >= 0; --axis) vector[axis] = os::threadRandom().nextFraction();
  return vector;
}

void Vector3d::operator*=(const Transf3d& transform) { *this = transform * *this; }

bool Vector3d::isParallel(const Vector3d& other, double tol) const {
  return toHost(*this).isParallelTo(other, KxGeTol(tol));
}

bool Vector3d::isParallelNorm(const Vector3d& other, double tol) const {
  // Unlike `isParallel`, this rejects opposite directions: (1, 0, 0) and (-1, 0, 0) are parallel
  // but not codirectional.
  return toHost(*this).isCodirectionalTo(other, KxGeTol(tol));
}

bool Vector3d::isPerpend(const Vector3d& other, double tol) const {
  return toHost(*this).isPerpendicularTo(other, KxGeTol(tol));
}

Vector3d Vector3d::perpend() const { return toHost(*this).perpVector(); }

Vector3d Vector3d::normalize() const { return toHost(*this).normal(); }

double Vector3d::angle(const Vector3d& other) const { return toHost(*this).angleTo(other); }

}  // namespace Tolvar
