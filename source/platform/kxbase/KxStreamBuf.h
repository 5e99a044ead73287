#pragma once

#include <cstdint>

/// A sequence of bytes that is read or written from front to back. A stream that cannot go on throws.
class KxStreamBuf {
public:
  virtual ~KxStreamBuf() = default;

  virtual void getBytes(void* buffer, std::uint32_t count) = 0;
  virtual void putBytes(const void* bytes, std::uint32_t count) = 0;
};
