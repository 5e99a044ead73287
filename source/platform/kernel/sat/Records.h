#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace sat {

/// Thrown for a text that cannot be read, or a body that cannot be written.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The number that a whole token spells, in any locale.
template <class Number>
std::optional<Number> toNumber(std::string_view token) {
  Number number{};
  const char* end = token.data() + token.size();
  const std::from_chars_result result = std::from_chars(token.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// A SAT text cut into records and tokens. It refers to the text, and knows nothing of what a record means.
class Records {
public:
  /// Throws `Error` for a malformed header, a count that the text does not bear out, or a text that is cut off.
  explicit Records(std::string_view text);

  int version() const { return version_; }
  std::size_t size() const { return starts_.size() - 1; }
  /// The records that were saved for their own sake come first.
  std::size_t topLevelCount() const { return topLevelCount_; }

  std::string_view name(std::size_t record) const { return tokens_[starts_[record]]; }
  /// The tokens between the name and the closing "#". A counted string is one token, and starts with its "@".
  std::span<const std::string_view> fields(std::size_t record) const {
    return std::span(tokens_).subspan(starts_[record] + 1, starts_[record + 1] - starts_[record] - 1);
  }

private:
  class Scanner;

  void readRecord(Scanner& scanner, std::string_view first);

  int version_ = 0;
  std::size_t topLevelCount_ = 0;
  std::vector<std::string_view> tokens_;
  std::vector<std::size_t> starts_{0};  ///< the first token of each record, and the end of the last
};

}  // namespace sat
