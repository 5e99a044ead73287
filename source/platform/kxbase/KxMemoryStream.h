#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/kxbase/KxError.h"
#include "platform/kxbase/KxStreamBuf.h"

/// A queue of bytes in memory: writing appends, and reading starts at the front. Throws `KxError` when more is read
/// than was written, or when the length would not fit 32 bits.
class KxMemoryStream final : public KxStreamBuf {
public:
  void getBytes(void* buffer, std::uint32_t count) override {
    if (count > length() - position_) throw KxError("end of stream");
    position_ += static_cast<std::uint32_t>(bytes_.copy(static_cast<char*>(buffer), count, position_));
  }

  void putBytes(const void* bytes, std::uint32_t count) override {
    if (count > std::numeric_limits<std::uint32_t>::max() - length()) throw KxError("stream too long");
    bytes_.append(static_cast<const char*>(bytes), count);
  }

  std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
  /// Sends all that was written, in one piece.
  void copyDataTo(KxStreamBuf& other) const { other.putBytes(bytes_.data(), length()); }

private:
  std::string bytes_;
  std::uint32_t position_ = 0;
};
