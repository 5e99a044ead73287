/*
 * Formats debug text and writes it to the debugger. Every line, those of the Boolean scopes
 * included, ends up in logLineV, which alone tests for a reader, shortens the text and adds the
 * prefix and newline.
 */
#include "Tessmark/core/base/Log.h"

#include <cstddef>
#include <string>

#include "platform/os/Debugger.h"
#include "platform/os/WideText.h"

namespace Tolvar {
namespace {

constexpr std::size_t kMaxTextLength = 1023;
constexpr const wchar_t* kBooleanScope = L"Body::boolOper()";

}  // namespace

bool isLogging() { return os::debugger().isAttached(); }

const wchar_t* logPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::kRaw: return L"";
    case LogLevel::kException: return L"[Tessmark 异常] ==> ";
    case LogLevel::kError: return L"[Tessmark 错误] ==> ";
    case LogLevel::kWarning: return L"[Tessmark 警告] ==> ";
    case LogLevel::kContinuation: return L"                        >>>";
    // Takes kMessage as well as unknown levels.
    default: return L"[Tessmark 消息] ==> ";
  }
}

void logLineV(LogLevel level, const wchar_t* format, std::va_list arguments) {
  if (!isLogging()) return;
  std::wstring text = os::formatWideV(format, arguments);
  // Only the text is cut, so with its prefix and newline a line can be longer than the limit.
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);

  os::Debugger& debugger = os::debugger();
  debugger.write(logPrefix(level));
  debugger.write(text.c_str());
  if (level != LogLevel::kRaw) debugger.write(L"\n");
}

void logLine(LogLevel level, const wchar_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  logLineV(level, format, arguments);
  va_end(arguments);
}

// The raw level adds no newline of its own, so exactly one is written.
void logNewline() { logRaw(L"\n"); }

void logScopeBegin() { logMessage(L"%s <Begin>", kBooleanScope); }

void logScopeEnd() { logMessage(L"%s <End>", kBooleanScope); }

void logScopeAbort() { logMessage(L"%s <Abort>", kBooleanScope); }

// Each call writes one closing line, so a scope should reach only one of these three functions.
void logScopeExit(bool ok) { ok ? logScopeEnd() : logScopeAbort(); }

}  // namespace Tolvar
