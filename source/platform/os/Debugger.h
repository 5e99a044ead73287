#pragma once

namespace os {

/// The reader of debug output.
class Debugger {
public:
  virtual bool isAttached() const = 0;
  virtual void write(const wchar_t* text) = 0;

protected:
  ~Debugger() = default;
};

/// The system's debugger, unless a test has replaced it.
Debugger& debugger();

/// Installs a replacement that the caller owns, or the system's debugger for null. Returns the previous replacement.
Debugger* replaceDebugger(Debugger* replacement);

}  // namespace os
