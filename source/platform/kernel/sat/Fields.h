#pragma once

#include <cstddef>
#include <string_view>

#include "platform/kernel/sat/Records.h"
#include "platform/kernel/sat/Scanner.h"
#include "platform/spatial/Vec3.h"

namespace sat {

/// The number of a record, or `kNull`.
using Pointer = std::size_t;
inline constexpr Pointer kNull = ~Pointer{0};

/// Stands for every name that ends in it.
inline constexpr std::string_view kAttrib = "attrib";

/// Reads the fields of one record from left to right, alike for all versions. It starts behind the fields that every
/// record has. Whatever is missing or malformed throws an `Error` that names the record.
class Fields {
public:
  Fields(const Records& records, Pointer record);

  Pointer firstAttribute() const { return firstAttribute_; }

  /// The next pointer, which must be null or lead to a record of this name. Numbers before it are passed over: that is
  /// where the versions differ.
  Pointer optional(std::string_view name);
  /// The same, but it must not be null.
  Pointer required(std::string_view name);
  /// Passes a pointer that must be null, because it would lead to something that no polyhedron has.
  void absent(std::string_view name);

  double real();
  spatial::Vec3 vector();
  bool isReversed();

  /// The last of the fields not yet read; empty if there is none.
  std::string_view last();

  [[noreturn]] void fail(std::string_view problem) const;

private:
  std::string_view take();
  Pointer anyPointer();

  const Records& records_;
  Pointer record_;
  Scanner rest_;
  Pointer firstAttribute_ = kNull;
};

}  // namespace sat
