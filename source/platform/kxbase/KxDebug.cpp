/*
 * Formats a failed assertion as one line for KxTrace, which drops text when no debugger is
 * attached.
 */
#include "platform/kxbase/KxDebug.h"

#include "platform/os/Debugger.h"
#include "platform/os/WideText.h"

void KxAssert(const char* text, const char* file, int line) {
  KxTrace(os::formatWide(L"%hs(%d): assertion failed: %hs\n", file, line, text).c_str());
}

void KxTrace(const wchar_t* text) {
  if (os::debugger().isAttached()) os::debugger().write(text);
}
