#include "platform/kernel/sat/Records.h"

#include <string>

#include "platform/kernel/sat/Scanner.h"

namespace sat {
namespace {

/// Before this version the header has only its first line.
constexpr int kVersionWithLongHeader = 200;

template <class Number>
Number readHeaderNumber(Scanner& scanner) {
  std::string_view spelling = scanner.word();
  if (spelling.front() == '@') spelling.remove_prefix(1);
  if (const auto number = toNumber<Number>(spelling)) return *number;
  throw Error("the file has no SAT header");
}

bool endsRecords(std::string_view token) {
  return token == "End-of-ACIS-data" || token == "End-of-ASM-data" || token == "Begin-of-ACIS-History-data";
}

/// `first` is the record's name, or its number with a "-" in front.
Record readRecord(Scanner& scanner, std::string_view first, std::size_t number) {
  const bool isNumbered = first.front() == '-';
  const std::string_view name = isNumbered ? scanner.word() : first;
  if (name == "#" || (isNumbered && toNumber<std::size_t>(first.substr(1)) != number)) {
    throw Error("record " + std::to_string(number) + " has no name or a wrong number");
  }
  const std::string_view start = scanner.rest();
  while (scanner.token() != "#") continue;
  return {name, start.substr(0, start.size() - scanner.rest().size() - 1)};
}

}  // namespace

Records::Records(std::string_view text) {
  Scanner scanner(text);
  version_ = readHeaderNumber<int>(scanner);
  const auto announced = readHeaderNumber<std::size_t>(scanner);
  topLevelCount_ = readHeaderNumber<std::size_t>(scanner);
  readHeaderNumber<int>(scanner);  // whether history follows
  if (version_ >= kVersionWithLongHeader) {
    for (int i = 0; i < 3; ++i) scanner.skipString(readHeaderNumber<std::size_t>(scanner));  // product, kernel, date
    for (int i = 0; i < 3; ++i) readHeaderNumber<double>(scanner);                           // units, two tolerances
  }

  // Only a file that announces its records may lack the end marker.
  while (announced == 0 || !scanner.atEnd()) {
    const std::string_view first = scanner.word();
    if (endsRecords(first)) break;
    records_.push_back(readRecord(scanner, first, size()));
  }
  if ((announced != 0 && announced != size()) || topLevelCount_ > size()) {
    throw Error("the counts in the header do not match the " + std::to_string(size()) + " records");
  }
}

}  // namespace sat
