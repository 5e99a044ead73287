/*
 * Asks the flat contour in local coordinates and takes its answer to world space through the
 * placement, unless the contour reports a failure.
 */
#include "Tessmark/profile2d/profiles/PlacedContour2D.h"

#include <Tolvar/ArcApproximation.h>

namespace Tolvar {

Status2D PlacedContour2D::pointAt(int index, KxGePoint3d& out) const {
  KxGePoint2d local;
  const Status2D status = contour.getPointAt(index, local);
  // `toWorldPoint` fills `out` and returns it. A status that is no failure is passed on beside the
  // converted point.
  out = isFailure(status) ? KxGePoint3d::kOrigin : placement.toWorldPoint(local, out);
  return status;
}

Status2D PlacedContour2D::evalPoint(double param, KxGePoint3d& out) const {
  KxGePoint2d local;
  const Status2D status = contour.evalPoint(param, local);
  out = isFailure(status) ? KxGePoint3d::kOrigin : placement.toWorldPoint(local, out);
  return status;
}

Status2D PlacedContour2D::evalTangent(double param, KxGeVector3d& out) const {
  KxGeVector2d local;
  const Status2D status = contour.evalTangent(param, local);
  // A vector takes on the scale of the placement's axes but not its origin.
  out = isFailure(status) ? KxGeVector3d::kIdentity : placement.toWorldVector(local, out);
  return status;
}

Status2D PlacedContour2D::transformContourBy(const KxGeMatrix2d& matrix) {
  return contour.transformBy(matrix, gDefaultArcApproximation);
}

}  // namespace Tolvar
