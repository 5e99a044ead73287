/*
 * Swaps side codes in place or on a copy, and lends a shared throwaway tag.
 */
#include "Tessmark/profile2d/segments/SegmentTag.h"

#include <Tolvar/BitFlags.h>

namespace Tolvar {

SegmentTag SegmentTag::flipped() const {
  SegmentTag copy = *this;
  return flipSideCode(copy);
}

SegmentTag& flipSideCode(SegmentTag& tag) {
  return tag.setSideCode(static_cast<std::uint8_t>(oppositeSideCode(tag.sideCode())));
}

SegmentTag& scratchTag() {
  // One object serves all callers, so a reference kept across calls sees its values reset.
  static SegmentTag scratch;
  return scratch = SegmentTag::kDefault;
}

}  // namespace Tolvar
