#include "platform/os/Debugger.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/os/WideText.h"
#endif

namespace os {
namespace {

#ifdef _WIN32

class SystemDebugger final : public Debugger {
public:
  bool isAttached() const override { return IsDebuggerPresent() != 0; }
  void write(const wchar_t* text) override { OutputDebugStringW(text); }
};

#else

bool isTraced() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "TracerPid:") return status >> word && word != "0";
  }
  return false;
}

/// Linux has no channel to a debugger, so the text goes to the standard error stream of a traced process. Asking costs
/// as much as a small Boolean, so it is done once.
class SystemDebugger final : public Debugger {
public:
  bool isAttached() const override {
    static const bool attached = isTraced();
    return attached;
  }
  void write(const wchar_t* text) override { std::fputs(toUtf8(text).c_str(), stderr); }
};

#endif

constinit SystemDebugger gSystemDebugger;
constinit Debugger* gReplacement = nullptr;

}  // namespace

Debugger& debugger() { return gReplacement ? *gReplacement : gSystemDebugger; }

Debugger* replaceDebugger(Debugger* replacement) { return std::exchange(gReplacement, replacement); }

}  // namespace os
