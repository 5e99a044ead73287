/*
 * Ties onProcessAttach to the loading of the library, through DllMain on Windows and through a
 * static initialiser elsewhere.
 */
#include "Tessmark/core/base/EntryPoint.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/kxbase/KxRxDynamicLinker.h"

void Tolvar::onProcessAttach() noexcept {
  kxrxDynamicLinkerLoadAppEx(L"kxmodlr", /*silent=*/true, KxRxLoadReason::kOnStartup, /*reload=*/false);
}

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  // Windows also calls this for threads and on unloading.
  if (reason == DLL_PROCESS_ATTACH) Tolvar::onProcessAttach();
  return TRUE;
}
#else
[[maybe_unused]] static const bool kAttached = (Tolvar::onProcessAttach(), true);
#endif
