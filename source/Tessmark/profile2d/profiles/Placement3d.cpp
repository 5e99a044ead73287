/*
 * Keeps a plane's matrix and its inverse in step, since each change of the matrix goes through
 * `setMatrix` or swaps both. The inverse takes world coordinates to local ones, where z is the
 * height above the plane. That height decides what is off the plane and whether two placements
 * share one.
 */
#include "Tessmark/profile2d/profiles/Placement3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {
namespace {

constexpr double kSingularDeterminant = 1e-6;
/// Two placements share a plane when they part by no more than the vector tolerance over this, or the least below.
constexpr double kPlaneToleranceDivisor = 1000;
constexpr double kLeastPlaneTolerance = 1e-12;

Status2D planeStatus(double height, double tolerance) {
  return std::abs(height) > tolerance ? Status2D::kOffPlane : Status2D::kOk;
}

}  // namespace

Status2D Placement3d::setMatrix(const KxGeMatrix3d& matrix) {
  // Written as a negation so that a NaN determinant is refused too. A uniform scale of 0.005 has
  // the determinant 1.25e-7 and is refused.
  if (!(std::abs(matrix.det()) > kSingularDeterminant)) return Status2D::kSingularMatrix;
  matrix_ = matrix;
  inverse_ = matrix_.inverse();
  return Status2D::kOk;
}

Status2D Placement3d::setFromAxes(const KxGeVector3d& xAxis, const KxGeVector3d& yAxis, const KxGePoint3d& origin) {
  // With a unit normal as the third axis, the determinant is the area that the two axes span, so
  // parallel axes are refused.
  return setMatrix(KxGeMatrix3d().setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis).normal()));
}

void Placement3d::swap(Placement3d& other) noexcept { std::swap(*this, other); }

Status2D Placement3d::toLocalPoint(const KxGePoint3d& point, KxGePoint2d& out) const {
  const KxGePoint3d local = inverse_ * point;
  out = {local.x, local.y};
  // `out` is filled in either case. The height counts in units of the third axis, which need not
  // have length 1.
  return planeStatus(local.z, gModuleTol.equalPoint());
}

Status2D Placement3d::toLocalVector(const KxGeVector3d& vector, KxGeVector2d& out) const {
  const KxGeVector3d local = inverse_ * vector;
  out = {local.x, local.y};
  return planeStatus(local.z, gModuleTol.equalVector());
}

bool Placement3d::isSamePlane(const Placement3d& other, KxGeMatrix3d& common, KxGeMatrix2d& thisToOther) const {
  common = matrix_;
  thisToOther = KxGeMatrix2d();
  const double tolerance = std::max(kLeastPlaneTolerance, gModuleTol.equalVector() / kPlaneToleranceDivisor);
  if (matrix_.isEqualTo(other.matrix_, KxGeTol(tolerance))) return true;

  // This placement's axes and origin as the other one sees them.
  const KxGeVector3d xAxis = other.inverse_ * matrix_.axis(0), yAxis = other.inverse_ * matrix_.axis(1);
  const KxGeVector3d origin = other.inverse_ * (matrix_.origin() - other.matrix_.origin());
  // The origin and two axes fix the plane. The normals are not compared, so opposite facings pass.
  if (std::max({std::abs(xAxis.z), std::abs(yAxis.z), std::abs(origin.z)}) > tolerance) return false;

  thisToOther.setCoordSystem({origin.x, origin.y}, {xAxis.x, xAxis.y}, {yAxis.x, yAxis.y});
  common = other.matrix_;
  return true;
}

}  // namespace Tolvar
