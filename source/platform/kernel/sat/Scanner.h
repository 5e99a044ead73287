#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/kernel/sat/Error.h"

namespace sat {

/// The number that a whole token spells, in any locale.
template <class Number>
std::optional<Number> toNumber(std::string_view token) {
  Number number{};
  const char* end = token.data() + token.size();
  const std::from_chars_result result = std::from_chars(token.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Takes tokens off the front of a text. Throws `Error` when the text ends before what is asked for.
class Scanner {
public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }

  /// Passes white space.
  bool atEnd() {
    while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
    return rest_.empty();
  }

  std::string_view word() {
    if (atEnd()) throw Error("the file is cut off");
    std::size_t length = 1;
    while (length < rest_.size() && !isSpace(rest_[length])) ++length;
    return take(length);
  }

  /// A word. If it is "@n", the n characters that it counts are passed too.
  std::string_view token() {
    const std::string_view start = word();
    if (start.front() == '@') skipString(toNumber<std::size_t>(start.substr(1)).value_or(0));
    return start;
  }

  /// Passes the blank after a count, and the characters that it counts.
  void skipString(std::size_t length) {
    if (length == 0) return;
    if (length >= rest_.size()) throw Error("a string is longer than the file");
    take(1 + length);
  }

private:
  static constexpr bool isSpace(char c) { return c <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r')); }

  std::string_view take(std::size_t length) {
    const std::string_view taken(rest_.data(), length);
    rest_.remove_prefix(length);
    return taken;
  }

  std::string_view rest_;
};

}  // namespace sat
