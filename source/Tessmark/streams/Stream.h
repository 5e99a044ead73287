#pragma once

#include <cstdint>

#include <Tolvar/Callbacks.h>

#include "platform/kxbase/KxStreamBuf.h"

namespace Zembrant2 {

/// A client's callback, as a stream of the host.
class Stream final : public KxStreamBuf {
public:
  explicit Stream(Tolvar::SaveRestoreCallback& callback) : callback_(callback) {}

  void getBytes(void* buffer, std::uint32_t count) override { callback_.read(buffer, count); }
  void putBytes(const void* bytes, std::uint32_t count) override { callback_.write(bytes, count); }

private:
  Tolvar::SaveRestoreCallback& callback_;
};

}  // namespace Zembrant2
