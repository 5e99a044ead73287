/*
 * Sends assertions and trace text to the hooks that are set, or to the platform's own functions
 * where a hook is null.
 */
#include <Tolvar/Hooks.h>

#include <cstdarg>
#include <utility>

#include "platform/kxbase/KxDebug.h"
#include "platform/kxbase/KxString.h"
#include "platform/os/WideText.h"

namespace Tolvar {
namespace {

constinit AssertHook gAssertHook = nullptr;
constinit TraceHook gTraceHook = nullptr;

}  // namespace

AssertHook setAssertHook(AssertHook hook) {
  // The default handler calls the hook itself, so storing it as the hook would make it recurse
  // without end. It is stored as null, which is also what the next call then returns as the
  // previous hook.
  return std::exchange(gAssertHook, hook == defaultAssertHandler ? nullptr : hook);
}

TraceHook setTraceHook(TraceHook hook) { return std::exchange(gTraceHook, hook); }

void defaultAssertHandler(const wchar_t* file, int line, const wchar_t* message, const wchar_t* details,
                          void* context) {
  if (gAssertHook) return gAssertHook(file, line, message, details, context);

  // A null message or file becomes empty text, and null details add no second line.
  KxString text = message ? message : L"";
  if (details) text.append(L"\n").append(details);
  KxAssert(os::toUtf8(text).c_str(), os::toUtf8(file ? file : L"").c_str(), line);
}

void traceMessage(const wchar_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const KxString text = os::formatWideV(format, arguments);
  va_end(arguments);
  (gTraceHook ? gTraceHook : KxTrace)(text.c_str());
}

void assertFunction(int, const wchar_t*, int, const wchar_t*) {}

}  // namespace Tolvar
