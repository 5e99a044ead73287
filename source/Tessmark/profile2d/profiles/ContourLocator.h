#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Tessmark/profile2d/profiles/SegmentTree.h"

namespace Tolvar {

/// `IContour2D::contains` for many points and many contours at once.
///
/// The locator walks straight from each point to the next and notes the contours it crosses, so a query costs what
/// lies on that way, and next to nothing for a point close to the last. Crossings are decided exactly: no error builds
/// up along the walk, and no answer depends on the questions before it.
class ContourLocator {
public:
  struct Hit {
    std::uint32_t contour = 0;  ///< A position in the list that the locator was made of.
    bool onBoundary = false;
  };

  /// The contours are closed, and stay alive and unchanged.
  explicit ContourLocator(std::span<const IContour2D* const> contours);

  /// The contours that contain the point, boundary included, in their order. Valid until the next call.
  std::span<const Hit> locate(const KxGePoint2d& point, const KxGeTol& tol);

private:
  void walkTo(const KxGePoint2d& point);

  SegmentTree tree_;
  KxGePoint2d position_;
  std::vector<Hit> around_;  ///< The contours around the position, in their order.
  std::vector<Hit> hits_;
};

}  // namespace Tolvar
