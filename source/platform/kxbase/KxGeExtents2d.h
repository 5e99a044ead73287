#pragma once

#include <algorithm>

#include "platform/kxbase/KxGeMatrix2d.h"

/// An axis-parallel box in the plane. A new one is empty.
class KxGeExtents2d {
public:
  constexpr KxGeExtents2d() = default;
  constexpr KxGeExtents2d(const KxGePoint2d& minPoint, const KxGePoint2d& maxPoint) : min_(minPoint), max_(maxPoint) {}

  constexpr const KxGePoint2d& minPoint() const { return min_; }
  constexpr const KxGePoint2d& maxPoint() const { return max_; }
  /// False for an empty box.
  constexpr bool isValidExtents() const { return max_.x >= min_.x && max_.y >= min_.y; }

  constexpr KxGeExtents2d& addPoint(const KxGePoint2d& point) {
    if (!isValidExtents()) return *this = {point, point};
    min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y)};
    max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y)};
    return *this;
  }
  /// An empty box adds nothing.
  constexpr KxGeExtents2d& addExt(const KxGeExtents2d& box) {
    return box.isValidExtents() ? addPoint(box.min_).addPoint(box.max_) : *this;
  }

  constexpr bool isDisjoint(const KxGeExtents2d& box, const KxGeTol& tol = KxGeContext::gTol) const {
    const double margin = tol.equalPoint();
    return box.min_.x > max_.x + margin || box.min_.y > max_.y + margin || min_.x > box.max_.x + margin ||
           min_.y > box.max_.y + margin;
  }
  constexpr bool contains(const KxGePoint2d& point, const KxGeTol& tol = KxGeContext::gTol) const {
    return !isDisjoint({point, point}, tol);
  }

  /// Becomes the box round the images of its corners. An empty box stays empty.
  KxGeExtents2d& transformBy(const KxGeMatrix2d& matrix) {
    if (!isValidExtents()) return *this;
    KxGeExtents2d image;
    for (const double x : {min_.x, max_.x})
      for (const double y : {min_.y, max_.y}) image.addPoint(matrix * KxGePoint2d(x, y));
    return *this = image;
  }

private:
  static constexpr double kFar = 1e20;

  KxGePoint2d min_{kFar, kFar};
  KxGePoint2d max_{-kFar, -kFar};
};
