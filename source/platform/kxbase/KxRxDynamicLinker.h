#pragma once

#include <memory>

#include "platform/kxbase/KxString.h"

/// A loaded module of the host.
class KxRxModule {
public:
  virtual ~KxRxModule() = default;
};

enum class KxRxLoadReason { kOnStartup = 2 };

/// Finds a module by name, or returns null. It does not throw.
using KxRxModuleLoader = std::shared_ptr<KxRxModule> (*)(const KxString& name, bool silent, KxRxLoadReason reason,
                                                         bool reload);

/// Installs the source of the host's modules, and returns the previous one. At first there is none.
KxRxModuleLoader kxrxSetModuleLoader(KxRxModuleLoader loader);

/// A reference to the named module, or null if the host has no such module.
std::shared_ptr<KxRxModule> kxrxDynamicLinkerLoadAppEx(const KxString& name, bool silent, KxRxLoadReason reason,
                                                       bool reload);
