/*
 * Keeps one process-wide loader that load requests are forwarded to; installing another hands back
 * the old one, so a caller can restore it.
 */
#include "platform/kxbase/KxRxDynamicLinker.h"

#include <utility>

namespace {

constinit KxRxModuleLoader gLoader = nullptr;

}  // namespace

KxRxModuleLoader kxrxSetModuleLoader(KxRxModuleLoader loader) { return std::exchange(gLoader, loader); }

std::shared_ptr<KxRxModule> kxrxDynamicLinkerLoadAppEx(const KxString& name, bool silent, KxRxLoadReason reason,
                                                       bool reload) {
  return gLoader ? gLoader(name, silent, reason, reload) : nullptr;
}
