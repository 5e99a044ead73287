#pragma once

#include <span>

#include "platform/kxbase/KxGePoint2d.h"

struct KxGeClipUtils {
  /// Whether two sides of the closed polygon cross, touch within the tolerance, or run back along each other.
  static bool isPolygonSelfItersections(std::span<const KxGePoint2d> polygon, const KxGeTol& tol = KxGeContext::gTol);
};
