#include "Tessmark/profile2d/contours/SimpleContour2DImplData.h"

#include <algorithm>

namespace Tolvar {

double SimpleContour2DImplData::runStart(int index) const {
  double length = 0;
  for (int i = 0; i < index; ++i) length += segmentAt(i).length();
  return length;
}

int SimpleContour2DImplData::segmentAtLength(double length) const {
  int index = 0;
  for (double run = 0; index + 1 < segCount(); ++index) {
    run += segmentAt(index).length();
    if (length < run) break;
  }
  return index;
}

void SimpleContour2DImplData::reserve(int count) {
  // At least doubling, so that reserving before each of many appends stays linear.
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted > vertices_.capacity()) vertices_.reserve(std::max(wanted, 2 * vertices_.size()));
}

}  // namespace Tolvar
