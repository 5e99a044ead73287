#include "platform/kernel/sat/Records.h"

#include <string>

namespace sat {
namespace {

/// Before this version the header has only its first line.
constexpr int kVersionWithLongHeader = 200;

constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool endsRecords(std::string_view token) {
  return token == "End-of-ACIS-data" || token == "End-of-ASM-data" || token == "Begin-of-ACIS-History-data";
}

}  // namespace

class Records::Scanner {
public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool atEnd() {
    while (position_ < text_.size() && isSpace(text_[position_])) ++position_;
    return position_ == text_.size();
  }

  std::string_view word() {
    if (atEnd()) throw Error("the file is cut off");
    const std::size_t start = position_;
    while (position_ < text_.size() && !isSpace(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }

  /// A word, or "@n" together with the n characters that it counts.
  std::string_view token() {
    const std::string_view start = word();
    const auto length = start.front() == '@' ? toNumber<std::size_t>(start.substr(1)) : std::nullopt;
    return {start.data(), start.size() + (length ? skipString(*length) : 0)};
  }

  template <class Number>
  Number headerNumber() {
    std::string_view spelling = word();
    if (spelling.front() == '@') spelling.remove_prefix(1);
    if (const auto number = toNumber<Number>(spelling)) return *number;
    throw Error("the file has no SAT header");
  }

  /// Passes the blank after a count and the characters that it counts. Returns how many that makes.
  std::size_t skipString(std::size_t length) {
    if (length == 0) return 0;
    if (length >= text_.size() - position_) throw Error("a string is longer than the file");
    position_ += 1 + length;
    return 1 + length;
  }

private:
  std::string_view text_;
  std::size_t position_ = 0;
};

Records::Records(std::string_view text) {
  Scanner scanner(text);
  version_ = scanner.headerNumber<int>();
  const auto announced = scanner.headerNumber<std::size_t>();
  topLevelCount_ = scanner.headerNumber<std::size_t>();
  scanner.headerNumber<int>();  // whether history follows
  if (version_ >= kVersionWithLongHeader) {
    for (int i = 0; i < 3; ++i) scanner.skipString(scanner.headerNumber<std::size_t>());  // product, kernel, date
    for (int i = 0; i < 3; ++i) scanner.headerNumber<double>();                           // units, two tolerances
  }

  // Only a file that announces its records may lack the end marker.
  while (announced == 0 || !scanner.atEnd()) {
    const std::string_view first = scanner.word();
    if (endsRecords(first)) break;
    readRecord(scanner, first);
  }
  if ((announced != 0 && announced != size()) || topLevelCount_ > size()) {
    throw Error("the counts in the header do not match the " + std::to_string(size()) + " records");
  }
}

void Records::readRecord(Scanner& scanner, std::string_view first) {
  const bool isNumbered = first.front() == '-';
  const std::string_view recordName = isNumbered ? scanner.word() : first;
  if (recordName == "#" || (isNumbered && toNumber<std::size_t>(first.substr(1)) != size())) {
    throw Error("record " + std::to_string(size()) + " has no name or a wrong number");
  }
  for (std::string_view token = recordName; token != "#"; token = scanner.token()) tokens_.push_back(token);
  starts_.push_back(tokens_.size());
}

}  // namespace sat
