#pragma once

#include <string>
#include <vector>

#include "platform/os/Debugger.h"
#include "platform/os/WideText.h"

namespace support {

/// Stands in for the debugger while it lives, and keeps what is written, in UTF-8.
class LogCapture final : public os::Debugger {
public:
  explicit LogCapture(bool attached = true) : attached_(attached), previous_(os::replaceDebugger(this)) {}
  ~LogCapture() { os::replaceDebugger(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool isAttached() const override { return attached_; }
  void write(const wchar_t* text) override { writes_.push_back(os::toUtf8(text)); }

  /// The pieces, as the debugger received them.
  const std::vector<std::string>& writes() const { return writes_; }

  std::string text() const {
    std::string all;
    for (const std::string& piece : writes_) all += piece;
    return all;
  }

  /// The text of each error line, without its prefix.
  std::vector<std::string> errors() const {
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < writes_.size(); ++i) {
      if (writes_[i - 1] == "[Tessmark 错误] ==> ") lines.push_back(writes_[i]);
    }
    return lines;
  }

private:
  bool attached_;
  os::Debugger* previous_;
  std::vector<std::string> writes_;
};

}  // namespace support
