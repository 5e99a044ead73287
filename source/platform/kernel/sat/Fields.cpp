#include "platform/kernel/sat/Fields.h"

#include <cmath>
#include <string>

namespace sat {
namespace {

/// From this version on, a record has an id and, unless it is a transform or an attribute, a pattern.
constexpr int kVersionWithIds = 700;

/// No version puts more numbers between two pointers.
constexpr int kMaxNumbersBeforePointer = 4;

/// The limit of the modeler's coordinates. Below it no product of a few of them overflows.
constexpr double kMaxReal = 1e30;

bool isKind(std::string_view name, std::string_view kind) {
  return kind == kAttrib ? name.ends_with(kind) : name == kind;
}

/// A name from the file, fit for a line of the log.
std::string printable(std::string_view name) {
  constexpr std::size_t kMaxLength = 40;
  std::string text(name.substr(0, kMaxLength));
  for (char& c : text) c = c >= ' ' && c <= '~' ? c : '?';
  return text;
}

}  // namespace

Fields::Fields(const Records& records, Pointer record)
    : records_(records), record_(record), rest_(records.fields(record)), firstAttribute_(optional(kAttrib)) {
  if (records.version() < kVersionWithIds) return;
  take();
  if (records.name(record) != "transform" && !isKind(records.name(record), kAttrib)) anyPointer();
}

Pointer Fields::optional(std::string_view name) {
  const Pointer target = anyPointer();
  if (target != kNull && !isKind(records_.name(target), name)) {
    fail("leads to " + printable(records_.name(target)) + " instead of " + std::string(name));
  }
  return target;
}

Pointer Fields::required(std::string_view name) {
  const Pointer target = optional(name);
  if (target == kNull) fail("has no " + std::string(name));
  return target;
}

void Fields::absent(std::string_view name) {
  if (anyPointer() != kNull) fail("has a " + std::string(name) + ", which is not supported");
}

double Fields::real() {
  const std::optional<double> number = toNumber<double>(take());
  if (!number || !(std::abs(*number) < kMaxReal)) fail("has a bad number");
  return *number;
}

spatial::Vec3 Fields::vector() { return {real(), real(), real()}; }

bool Fields::isReversed() {
  const std::string_view sense = take();
  if (sense == "forward" || sense == "0") return false;
  if (sense == "reversed" || sense == "1") return true;
  fail("has a bad sense");
}

void Fields::fail(std::string_view problem) const {
  throw Error("record " + std::to_string(record_) + ", " + printable(records_.name(record_)) + ", " +
              std::string(problem));
}

std::string_view Fields::take() {
  if (rest_.empty()) fail("ends too early");
  const std::string_view token = rest_.front();
  rest_ = rest_.subspan(1);
  return token;
}

Pointer Fields::anyPointer() {
  std::string_view token = take();
  for (int passed = 0; token.front() != '$'; ++passed, token = take()) {
    if (passed == kMaxNumbersBeforePointer || !toNumber<double>(token)) fail("lacks a pointer");
  }
  if (token == "$-1") return kNull;
  const std::optional<Pointer> target = toNumber<Pointer>(token.substr(1));
  if (!target || *target >= records_.size()) fail("points to no record");
  return *target;
}

}  // namespace sat
