/*
 * Measures an edge along its contour and cuts it into pieces of segments. The whole part of a
 * parameter numbers a segment and the fraction is the place within it; an edge across the seam of
 * a closed contour has a parameter beyond the contour's end.
 */
#include <algorithm>
#include <cmath>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

/// `paramToLength`, but counting on into the next period of a closed contour.
double unwrappedLength(const IContour2D& contour, double param) {
  double length = 0;
  contour.paramToLength(param, length);
  return param > contour.endParam() ? length + contour.length() : length;
}

}  // namespace

double BooleanEngine::Edge::length() const {
  return std::abs(unwrappedLength(contour(), param[kEnd]) - unwrappedLength(contour(), param[kStart]));
}

KxGePoint2d BooleanEngine::Edge::pointFrom(int end, double distance) const {
  // The step leads into the edge: with 2.5 at this end and 1 at the other, it runs backwards.
  const double step = param[end] <= param[1 - end] ? distance : -distance;
  KxGePoint2d point;
  contour().evalPointAtLength(unwrappedLength(contour(), param[end]) + step, point);
  return point;
}

// An edge between 1.25 and 3.5 gives 4 - 1 = 3 pieces.
int BooleanEngine::Edge::pieceCount() const {
  const auto [low, high] = std::minmax(param[kStart], param[kEnd]);
  return static_cast<int>(std::ceil(high) - std::floor(low));
}

// Pieces count up from the lower parameter, even for an edge that runs backwards.
CachedSeg2D BooleanEngine::Edge::piece(int index) const {
  const auto [low, high] = std::minmax(param[kStart], param[kEnd]);
  const int segment = static_cast<int>(low) + index;
  const CachedSeg2D whole = contour().segmentAt(segment % contour().numSegs());
  if (low <= segment && high >= segment + 1) return whole;
  CachedSeg2D part;
  whole.getSubSeg(std::max(low - segment, 0.0), std::min(high - segment, 1.0), part);
  return part;
}

}  // namespace Tolvar::TessmarkProfile2DBool
