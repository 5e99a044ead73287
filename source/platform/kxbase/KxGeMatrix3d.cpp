/*
 * Builds, inverts, compares and multiplies 4 x 4 maps of space. The maps with a fixed point state
 * what they do to vectors, and a shared helper derives the columns and the translation. Plane
 * frames are inverted by transposing, other matrices by elimination. Products work on all sixteen
 * entries, so a perspective row survives them.
 */
#include "platform/kxbase/KxGeMatrix3d.h"

#include <algorithm>

#include "platform/kxbase/KxGePlane.h"

namespace {

constexpr int kOrder = 4;

/// The affine map that keeps `fixed` in place and does to vectors what `map` does.
template <class LinearMap>
KxGeMatrix3d about(const KxGePoint3d& fixed, LinearMap map) {
  // `map` must be linear, since its results for the three unit vectors stand for all others.
  // Subtracting map(fixed) pins the point: scaling by 2 about (3, 0, 0) gives the origin (-3, 0,
  // 0), and x = 3 goes to 6 - 3 = 3.
  return KxGeMatrix3d().setCoordSystem(fixed - map(fixed.asVector()), map(KxGeVector3d::kXAxis),
                                       map(KxGeVector3d::kYAxis), map(KxGeVector3d::kZAxis));
}

/// The inverse of a rotation and translation, without the rounding of an elimination.
KxGeMatrix3d rigidInverse(const KxGeMatrix3d& rigid) {
  KxGeMatrix3d transposed;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) transposed.entry[row][column] = rigid.entry[column][row];
  // Moves the origin back first, then turns back. The transpose undoes the turn only if the axes
  // are perpendicular unit vectors, so a scaled matrix must go through inverse() instead.
  return transposed * KxGeMatrix3d::translation(-rigid.origin().asVector());
}

}  // namespace

KxGeMatrix3d KxGeMatrix3d::translation(const KxGeVector3d& offset) {
  return {{{1, 0, 0, offset.x}, {0, 1, 0, offset.y}, {0, 0, 1, offset.z}, {0, 0, 0, 1}}};
}

KxGeMatrix3d KxGeMatrix3d::rotation(double angle, const KxGeVector3d& axis, const KxGePoint3d& centre) {
  return about(centre, [&](KxGeVector3d v) { return v.rotateBy(angle, axis); });
}

KxGeMatrix3d KxGeMatrix3d::scaling(double factor, const KxGePoint3d& centre) {
  return scaling({factor, factor, factor}, centre);
}

KxGeMatrix3d KxGeMatrix3d::scaling(const KxGeVector3d& factors, const KxGePoint3d& centre) {
  return about(centre,
               [&](const KxGeVector3d& v) { return KxGeVector3d(v.x * factors.x, v.y * factors.y, v.z * factors.z); });
}

KxGeMatrix3d KxGeMatrix3d::mirroring(const KxGePlane& plane) {
  const KxGeVector3d& normal = plane.normal();
  // Takes away the part along the normal twice, which needs a unit normal: with (0, 0, 1), the
  // vector (1, 2, 3) becomes (1, 2, -3).
  return about(plane.pointOnPlane(), [&](const KxGeVector3d& v) { return v - normal * (2 * v.dotProduct(normal)); });
}

KxGeMatrix3d KxGeMatrix3d::projection(const KxGePlane& plane, const KxGeVector3d& direction) {
  // Vectors are projected onto the parallel plane through the origin, because a plane elsewhere
  // would add a constant offset and the map would not be linear.
  const KxGePlane throughOrigin(KxGePoint3d::kOrigin, plane.normal());
  return about(plane.pointOnPlane(), [&](const KxGeVector3d& v) {
    return (KxGePoint3d::kOrigin + v).project(throughOrigin, direction).asVector();
  });
}

KxGeMatrix3d KxGeMatrix3d::planeToWorld(const KxGeVector3d& normal) {
  return planeToWorld(KxGePlane(KxGePoint3d::kOrigin, normal));
}

KxGeMatrix3d KxGeMatrix3d::planeToWorld(const KxGePlane& plane) {
  if (plane.normal().isZeroLength()) return translation(plane.pointOnPlane().asVector());
  return KxGeMatrix3d().setCoordSystem(plane.pointOnPlane(), plane.uAxis(), plane.vAxis(), plane.normal());
}

KxGeMatrix3d KxGeMatrix3d::worldToPlane(const KxGeVector3d& normal) { return rigidInverse(planeToWorld(normal)); }

KxGeMatrix3d KxGeMatrix3d::worldToPlane(const KxGePlane& plane) { return rigidInverse(planeToWorld(plane)); }

KxGeMatrix3d& KxGeMatrix3d::setCoordSystem(const KxGePoint3d& origin, const KxGeVector3d& xAxis,
                                           const KxGeVector3d& yAxis, const KxGeVector3d& zAxis) {
  return *this = {{{xAxis.x, yAxis.x, zAxis.x, origin.x},
                   {xAxis.y, yAxis.y, zAxis.y, origin.y},
                   {xAxis.z, yAxis.z, zAxis.z, origin.z},
                   {0, 0, 0, 1}}};
}

void KxGeMatrix3d::getCoordSystem(KxGePoint3d& origin, KxGeVector3d& xAxis, KxGeVector3d& yAxis,
                                  KxGeVector3d& zAxis) const {
  origin = this->origin();
  xAxis = axis(0);
  yAxis = axis(1);
  zAxis = axis(2);
}

double KxGeMatrix3d::scale() const {
  // Compares squares so that one root is enough. With axes that are not perpendicular, some
  // slanted direction can be stretched further than this.
  return std::sqrt(std::max({axis(0).lengthSqrd(), axis(1).lengthSqrd(), axis(2).lengthSqrd()}));
}

// Gauss-Jordan elimination with row pivoting. The bottom row of an affine matrix stays exactly (0, 0, 0, 1).
bool KxGeMatrix3d::inverse(KxGeMatrix3d& result, double tolerance) const {
  // Row operations that turn `left` into the identity turn `right` into the inverse. Working on
  // copies lets `result` be this very matrix.
  KxGeMatrix3d left = *this, right;
  for (int step = 0; step < kOrder; ++step) {
    int pivotRow = step;
    for (int row = step + 1; row < kOrder; ++row)
      if (std::abs(left.entry[row][step]) > std::abs(left.entry[pivotRow][step])) pivotRow = row;
    const double pivot = left.entry[pivotRow][step];
    // Written as a negation so that a NaN pivot fails too.
    if (!(std::abs(pivot) > tolerance)) return false;

    for (KxGeMatrix3d* half : {&left, &right}) {
      std::swap(half->entry[step], half->entry[pivotRow]);
      for (double& value : half->entry[step]) value /= pivot;
    }
    for (int row = 0; row < kOrder; ++row) {
      if (row == step) continue;
      // Copied before the loop, which clears this very entry in `left` before `right` needs the
      // factor.
      const double factor = left.entry[row][step];
      for (KxGeMatrix3d* half : {&left, &right})
        for (int column = 0; column < kOrder; ++column) half->entry[row][column] -= factor * half->entry[step][column];
    }
  }
  result = right;
  return true;
}

KxGeMatrix3d KxGeMatrix3d::inverse() const {
  KxGeMatrix3d result;
  // With tolerance 0 a pivot has to be exactly zero, or NaN, to fail. The caller gets no sign of
  // failure, so use the other overload where that matters.
  return inverse(result, 0) ? result : *this;
}

bool KxGeMatrix3d::isEqualTo(const KxGeMatrix3d& matrix, const KxGeTol& tol) const {
  for (int row = 0; row < kOrder; ++row)
    for (int column = 0; column < kOrder; ++column) {
      // The last column holds the translation, which is a distance; the other columns hold parts
      // of directions.
      const double limit = column == kOrder - 1 ? tol.equalPoint() : tol.equalVector();
      if (!(std::abs(entry[row][column] - matrix.entry[row][column]) <= limit)) return false;
    }
  return true;
}

bool KxGeMatrix3d::isScaledOrtho(const KxGeTol& tol) const {
  return axis(0).isPerpendicularTo(axis(1), tol) && axis(1).isPerpendicularTo(axis(2), tol) &&
         axis(2).isPerpendicularTo(axis(0), tol);
}

bool KxGeMatrix3d::isUniScaledOrtho(const KxGeTol& tol) const {
  const auto [shortest, longest] = std::minmax({axis(0).length(), axis(1).length(), axis(2).length()});
  // The allowance is relative to the size: at a vector tolerance of 0.001, axes of length 1000 and
  // 1000.5 pass, but 1 and 1.5 do not.
  return isScaledOrtho(tol) && longest - shortest <= tol.equalVector() * longest;
}

KxGeMatrix3d KxGeMatrix3d::operator*(const KxGeMatrix3d& first) const {
  KxGeMatrix3d product;
  for (int row = 0; row < kOrder; ++row)
    for (int column = 0; column < kOrder; ++column) {
      double sum = 0;
      for (int k = 0; k < kOrder; ++k) sum += entry[row][k] * first.entry[k][column];
      product.entry[row][column] = sum;
    }
  return product;
}

// A vector is turned and stretched but not moved, whereas the point version below also applies the
// translation and the perspective row.
KxGeVector3d& KxGeVector3d::transformBy(const KxGeMatrix3d& matrix) { return *this = matrix * *this; }

KxGePoint3d& KxGePoint3d::transformBy(const KxGeMatrix3d& matrix) { return *this = matrix * *this; }
