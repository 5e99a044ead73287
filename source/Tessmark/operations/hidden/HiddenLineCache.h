#pragma once

#include <cstdint>
#include <vector>

#include "platform/kxbase/KxGeLine3d.h"

namespace Tolvar {

struct HiddenLineSegment {
  KxGeLineSeg3d line;
  std::uint32_t flags = 0;  ///< those of the edge that it came from
};

/// The drawing of a body for one view direction, in model coordinates.
struct HiddenLineCache {
  std::vector<HiddenLineSegment> visible;
  std::vector<HiddenLineSegment> hidden;
};

/// The piece between two parameters, which run from 0 to 1. It shares the ends of the segment exactly.
inline HiddenLineSegment segmentPiece(const HiddenLineSegment& segment, double from, double to) {
  const KxGeLineSeg3d& line = segment.line;
  return {{line.evalPoint(from), to == 1 ? line.endPoint() : line.evalPoint(to)}, segment.flags};
}

}  // namespace Tolvar
