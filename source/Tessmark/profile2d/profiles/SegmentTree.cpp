/*
 * Finds the main direction of some contours, and builds a box tree in a frame turned to a given
 * direction. The constructor lists the segments contour by contour and adds their boxes in the
 * same order, so an index from the tree is also an index into `segments_`. Query points have to be
 * turned by the same `rotation_` before they reach the tree.
 */
#include "Tessmark/profile2d/profiles/SegmentTree.h"

#include <cmath>

#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {

KxGeVector2d principalAxis(std::span<const IContour2D* const> contours) {
  constexpr double kLeastCovariance = 1e-5;
  constexpr double kLeastLean = 1e-3;

  double count = 0;
  KxGeVector2d sum;
  for (const IContour2D* contour : contours) {
    count += contour->numVerts();
    for (const ContourVertex& vertex : contour->vertices()) sum += vertex.point.asVector();
  }
  if (count <= 1) return KxGeVector2d::kXAxis;

  const KxGeVector2d mean = sum / count;
  double xx = 0, xy = 0, yy = 0;
  for (const IContour2D* contour : contours) {
    for (const ContourVertex& vertex : contour->vertices()) {
      const KxGeVector2d offset = vertex.point.asVector() - mean;
      xx += offset.x * offset.x;
      xy += offset.x * offset.y;
      yy += offset.y * offset.y;
    }
  }
  if (std::abs(xy) > kLeastCovariance * count && std::abs(xy) > kLeastLean * (xx + yy)) {
    const double largerEigenvalue = (xx + yy + std::sqrt(4 * xy * xy + (xx - yy) * (xx - yy))) / 2;
    // The slope follows from the first row of the covariance matrix, and the test above keeps `xy`
    // from zero. For (0, 0) and (2, 2) all three sums are 2, the eigenvalue is 4 and the direction
    // is (1, 1) before scaling.
    return KxGeVector2d(1, (largerEigenvalue - xx) / xy).normal();
  }
  return xx >= yy ? KxGeVector2d::kXAxis : KxGeVector2d::kYAxis;
}

SegmentTree::SegmentTree(std::span<const IContour2D* const> contours, const KxGeVector2d& axis, double margin) {
  // The axis (0.6, 0.8) goes to (1, 0). It must have unit length, or distances would be scaled.
  rotation_.setCoordSystem(KxGePoint2d::kOrigin, {axis.x, -axis.y}, {axis.y, axis.x});
  std::size_t count = 0;
  for (const IContour2D* contour : contours) count += contour->numSegs();
  segments_.reserve(count);
  for (std::uint32_t contour = 0; contour < contours.size(); ++contour) {
    for (int index = 0, end = contours[contour]->numSegs(); index < end; ++index) {
      segments_.push_back({contours[contour], contour, index});
    }
  }

  std::vector<spatial::Box> boxes;
  boxes.reserve(count);
  for (const Segment& segment : segments_) {
    const CachedSeg2D geometry = segment.geometry();
    KxGeExtents2d box;
    // The rotation does not mirror, so the bulge keeps its sign.
    BulgeSeg2D(rotation_ * geometry.startPt(), rotation_ * geometry.endPt(), geometry.bulge())
        .addToExtents(box, margin);
    boxes.push_back({{box.minPoint().x, box.minPoint().y, -margin}, {box.maxPoint().x, box.maxPoint().y, margin}});
  }
  tree_ = spatial::BoxTree(boxes);
}

}  // namespace Tolvar
