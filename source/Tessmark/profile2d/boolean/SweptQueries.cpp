/*
 * Answers questions about one or two contours with the sweep of the intersector or the validity
 * check of the Boolean engine. Each call builds its own intersector or engine, so no state is
 * carried over.
 */
#include "Tessmark/profile2d/contours/SweptQueries.h"

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/boolean/Contour2DIntersector.h"

namespace Tolvar {

Status2D isSelfIntersectingSwept(const IContour2D& contour, const KxGeTol& tol, bool& answer) {
  Contour2DIntersector intersector(tol);
  // `true` has the contours of the group tested against themselves and each other;
  // `intersectSwept` passes `false` and uses two groups, so it finds only meetings between the two
  // contours.
  intersector.addContour(contour, 0, intersector.addGroup(true));
  answer = intersector.hasIntersection(IntersectionMask::kAll);
  return Status2D::kOk;
}

Status2D intersectSwept(const IContour2D& contour, const IContour2D& other, std::vector<Intersection2D>& out,
                        const KxGeTol& tol) {
  Contour2DIntersector intersector(tol);
  intersector.addContour(contour, 0, intersector.addGroup(false));
  intersector.addContour(other, 1, intersector.addGroup(false));
  std::vector<ContourIntersection2D> records;
  intersector.collectIntersections(records);
  // Appends, so records that `out` already holds stay.
  out.insert(out.end(), records.begin(), records.end());
  return Status2D::kOk;
}

Status2D checkRegion(const IContour2D& contour, const KxGeTol& tol, bool& valid) {
  using namespace TessmarkProfile2DBool;
  valid = false;
  // These cases are answers, not errors: `valid` stays false and the status is `kOk`. Two segments
  // are the least that can bound a region, as two half circles do.
  if (!contour.isClosed() || contour.numSegs() < 2 || !contour.isCounterClockwise()) return Status2D::kOk;
  Profile2D profile;
  *profile.appendEmptyCached() = contour;
  unsigned flags = 0;
  const Status2D status = BooleanEngine().checkValidity(profile, flags, RunFlag::kAll, tol);
  if (isFailure(status)) return status;
  valid = (flags & RunFlag::kInvalid) == 0;
  return Status2D::kOk;
}

}  // namespace Tolvar
