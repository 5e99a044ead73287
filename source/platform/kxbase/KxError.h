/*
 * Reports failures as exceptions that carry a status code, a text or both forms through what().
 */
#pragma once

#include <stdexcept>
#include <string>

enum class KxStatus { kInvalidInput = 3, kInvalidIndex = 24, kText = 255 };

/// The host's exception: a status, or a text.
class KxError : public std::runtime_error {
public:
  // For kInvalidIndex, what() reads "status 24".
  explicit KxError(KxStatus status)
      : runtime_error("status " + std::to_string(static_cast<int>(status))), status_(status) {}
  // Leaves the status at kText.
  explicit KxError(const char* text) : runtime_error(text) {}

  KxStatus status() const { return status_; }

private:
  KxStatus status_ = KxStatus::kText;
};

class KxError_InvalidIndex : public KxError {
public:
  KxError_InvalidIndex() : KxError(KxStatus::kInvalidIndex) {}
};
