#pragma once

#include <cstdarg>

// Debug output. It goes to an attached debugger and nowhere else; without one, nothing is even formatted. Formats are
// printf-style, with "%s" a wide string and "%hs" a narrow one, and the text is cut to 1023 characters.

namespace Tolvar {

enum class LogLevel { kRaw, kException, kError, kWarning, kMessage, kContinuation };

/// True if the log has a reader: a test for callers whose arguments are costly to gather.
bool isLogging();

/// What starts a line of this level. An unknown level is a message.
const wchar_t* logPrefix(LogLevel level);

/// Writes the prefix, the text and, unless the level is raw, a newline.
void logLineV(LogLevel level, const wchar_t* format, std::va_list arguments);
void logLine(LogLevel level, const wchar_t* format, ...);

template <class... Arguments>
void logError(const wchar_t* format, Arguments... arguments) {
  logLine(LogLevel::kError, format, arguments...);
}

template <class... Arguments>
void logWarning(const wchar_t* format, Arguments... arguments) {
  logLine(LogLevel::kWarning, format, arguments...);
}

template <class... Arguments>
void logMessage(const wchar_t* format, Arguments... arguments) {
  logLine(LogLevel::kMessage, format, arguments...);
}

/// A line that continues the one before.
template <class... Arguments>
void logDetail(const wchar_t* format, Arguments... arguments) {
  logLine(LogLevel::kContinuation, format, arguments...);
}

/// Text without prefix or newline.
template <class... Arguments>
void logRaw(const wchar_t* format, Arguments... arguments) {
  logLine(LogLevel::kRaw, format, arguments...);
}

void logNewline();

/// The lines that open and close a Boolean operation. `logScopeExit` is `logScopeEnd` if `ok`, else `logScopeAbort`.
void logScopeBegin();
void logScopeEnd();
void logScopeAbort();
void logScopeExit(bool ok);

}  // namespace Tolvar
