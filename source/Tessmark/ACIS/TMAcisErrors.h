#pragma once

#include "Tessmark/core/base/Log.h"
#include "platform/kernel/api/Outcome.h"

namespace Tolvar {

/// Writes the error lines of one source file. A call site is known by its file's name and a fixed number, so that a
/// line in a log means the same for every build.
struct KernelCallLog {
  const char* source;

  /// Whether the call succeeded. A failure writes its line.
  bool check(const outcome& result, const char* function, int line) const {
    if (!result.ok()) logError(L"%hs(): %hs(%hs @ %d)", function, result.error_message(), source, line);
    return result.ok();
  }
};

}  // namespace Tolvar
