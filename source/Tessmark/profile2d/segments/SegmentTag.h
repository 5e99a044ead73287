#pragma once

#include <cstdint>

namespace Tolvar {

/// What a segment carries besides its geometry. In a contour it is stored at the segment's start vertex.
struct SegmentTag {
  /// The side code: 1 and 2, 4 and 8, 16 and 32 are pairs, swapped when the segment is reversed.
  static constexpr std::uint32_t kSideCodeMask = 0xFF;
  /// Bit 8: a mark for the callers' own use.
  static constexpr std::uint32_t kMarked = 0x100;
  /// Bit 9: the segment is a chord of an approximated arc.
  static constexpr std::uint32_t kApproximatesArc = 0x200;
  /// Bit 10: in a swept body the segment continues the surfaces of the one before it.
  static constexpr std::uint32_t kContinuesSurface = 0x400;

  static const SegmentTag kDefault;

  std::int64_t data = 0;  ///< The caller's own word: copied, never interpreted.
  std::uint32_t flags = 0;

  friend constexpr bool operator==(const SegmentTag&, const SegmentTag&) = default;
  constexpr bool isZero() const { return data == 0 && flags == 0; }

  constexpr bool has(std::uint32_t mark) const { return (flags & mark) != 0; }
  constexpr SegmentTag& set(std::uint32_t mark, bool on = true) {
    flags = on ? flags | mark : flags & ~mark;
    return *this;
  }

  constexpr std::uint8_t sideCode() const { return static_cast<std::uint8_t>(flags & kSideCodeMask); }
  constexpr SegmentTag& setSideCode(std::uint8_t code) { return set(kSideCodeMask, false).set(code); }

  /// The tag of the same segment run backwards.
  SegmentTag flipped() const;
};

inline constexpr SegmentTag SegmentTag::kDefault{};

/// Swaps the side code with its partner; a code outside the pairs stays.
SegmentTag& flipSideCode(SegmentTag& tag);

/// Takes the writes to a tag that does not exist. Every call resets it to the default.
SegmentTag& scratchTag();

}  // namespace Tolvar
