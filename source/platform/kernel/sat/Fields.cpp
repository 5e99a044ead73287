#include "platform/kernel/sat/Fields.h"

#include <cmath>
#include <string>

namespace sat {
namespace {

/// From this version on, a record has an id and, unless it is a transform or an attribute, a pattern.
constexpr int kVersionWithIds = 700;

/// No version comes near this, except in attributes. Planes, points and transforms may be shared and so be read many
/// times: the limit keeps the work linear.
constexpr std::size_t kMaxRecordLength = 4096;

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
    : records_(records), record_(record), rest_(records[record].fields) {
  const bool isAttribute = isKind(records[record].name, kAttrib);
  if (!isAttribute && records[record].fields.size() > kMaxRecordLength) fail("is too long");
  firstAttribute_ = optional(kAttrib);
  if (records.version() < kVersionWithIds) return;
  take();
  if (!isAttribute && records[record].name != "transform") anyPointer();
}

Pointer Fields::optional(std::string_view name) {
  const Pointer target = anyPointer();
  if (target != kNull && !isKind(records_[target].name, name)) {
    fail("leads to " + printable(records_[target].name) + " instead of " + std::string(name));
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

std::string_view Fields::last() {
  std::string_view token;
  while (!rest_.atEnd()) token = rest_.token();
  return token;
}

void Fields::fail(std::string_view problem) const {
  throw Error("record " + std::to_string(record_) + ", " + printable(records_[record_].name) + ", " +
              std::string(problem));
}

std::string_view Fields::take() {
  if (rest_.atEnd()) fail("ends too early");
  return rest_.token();
}

Pointer Fields::anyPointer() {
  std::string_view token = take();
  for (; token.front() != '$'; token = take()) {
    if (!toNumber<double>(token)) fail("lacks a pointer");
  }
  if (token == "$-1") return kNull;
  const std::optional<Pointer> target = toNumber<Pointer>(token.substr(1));
  if (!target || *target >= records_.size()) fail("points to no record");
  return *target;
}

}  // namespace sat
