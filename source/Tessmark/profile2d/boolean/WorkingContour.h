#pragma once

#include <memory>

#include "Tessmark/profile2d/contours/Contour2D.h"

namespace Tolvar {

/// A caller's contour, read through a cached copy where that pays or is asked for. Without a copy the source must stay
/// alive and unchanged.
class WorkingContour {
public:
  explicit WorkingContour(const IContour2D& source, bool forceCopy = false) : source_(&source) {
    constexpr int kLeastSegmentsCached = 4;
    if (forceCopy || (source.implType() != ImplType::kCached && source.numSegs() >= kLeastSegmentsCached)) {
      copy_ = toCachedContour(&source);
    }
  }

  const IContour2D& operator*() const { return copy_ ? *copy_ : *source_; }
  const IContour2D* operator->() const { return &**this; }

private:
  const IContour2D* source_;
  std::unique_ptr<IContour2D> copy_;
};

}  // namespace Tolvar
