#pragma once

#include <Tolvar/Export.h>

namespace Tolvar {

using AssertHook = void (*)(const wchar_t* file, int line, const wchar_t* message, const wchar_t* details,
                            void* context);
using TraceHook = void (*)(const wchar_t* text);

/// Installs a process-wide hook, or none for null, and returns the previous one. `defaultAssertHandler` counts as none.
TOLVAR_API AssertHook setAssertHook(AssertHook hook);
TOLVAR_API TraceHook setTraceHook(TraceHook hook);

/// Reports a failed assertion to the assertion hook, or without one to the host. Any of the texts may be null.
TOLVAR_API void defaultAssertHandler(const wchar_t* file, int line, const wchar_t* message, const wchar_t* details,
                                     void* context);

/// Sends printf-style text to the trace hook, or without one to the host. "%s" is a wide string, "%hs" a narrow one.
TOLVAR_API void traceMessage(const wchar_t* format, ...);

/// Inert.
TOLVAR_API void assertFunction(int, const wchar_t*, int, const wchar_t*);

}  // namespace Tolvar
