#pragma once

#include "Tessmark/core/base/Log.h"
#include "platform/kernel/api/Outcome.h"

namespace Tolvar {

/// Whether the kernel call succeeded. A failure writes its line, naming the call, the kernel's message and the site.
inline bool logAcisOutcome(const outcome& result, const char* function, const char* source, int line) {
  if (!result.ok()) logError(L"%hs(): %hs(%hs @ %d)", function, result.error_message(), source, line);
  return result.ok();
}

/// Writes the error lines of one source file. A call site is known by its file's name and a fixed number, so that a
/// line in a log means the same for every build.
struct KernelCallLog {
  const char* source;

  bool check(const outcome& result, const char* function, int line) const {
    return logAcisOutcome(result, function, source, line);
  }
};

}  // namespace Tolvar
