#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

/// How a call of the kernel went. No API function throws, and one that fails leaves its arguments as they were.
class outcome {
public:
  outcome() = default;
  explicit outcome(std::string message) : message_(std::move(message)), failed_(true) {}

  bool ok() const { return !failed_; }
  /// Zero on success.
  int error_number() const { return failed_ ? 1 : 0; }
  const char* error_message() const { return message_.c_str(); }

private:
  std::string message_;
  bool failed_ = false;
};

/// The API block: runs `steps`, which may return an outcome. An error that they raise ends them with a failed one.
template <class Steps>
outcome api_block(Steps&& steps) {
  try {
    if constexpr (std::is_void_v<decltype(steps())>) {
      steps();
      return {};
    } else {
      return steps();
    }
  } catch (const std::exception& error) {
    return outcome(error.what());
  }
}

/// Raises an error inside an API block.
[[noreturn]] void sys_error(const char* message);

/// What an argument points to. A null one is an error.
template <class T>
T& required(T* argument) {
  if (!argument) sys_error("an entity is missing or of the wrong type");
  return *argument;
}
