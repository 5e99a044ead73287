/*
 * Walks the format from left to right, copying plain characters and turning each conversion into
 * wide text. The unread format and the argument list both only move forward, so arguments have to
 * be fetched in the order in which the format uses them: width, precision, value. Characters,
 * strings and pointers are padded here, while numbers are widened and handed to snprintf with a
 * rebuilt format.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/os/WideText.h"

// The systems' own wide printf functions disagree on "%s", "%p" and overflow, and depend on the locale for narrow text.
// So the format is taken apart here, and only numbers are left to the library.

namespace os {
namespace {

/// One conversion: %[flags][width][.precision][size]type
struct Conversion {
  std::string flags;
  int width = 0;       ///< negative aligns to the left
  int precision = -1;  ///< negative for none
  std::wstring_view size;
  wchar_t type = 0;
};

class Formatter {
public:
  // Reads from a copy of the list, which the destructor must end; the caller still ends its own.
  Formatter(const wchar_t* format, std::va_list arguments) : rest_(format) { va_copy(arguments_, arguments); }
  ~Formatter() { va_end(arguments_); }
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  std::wstring run() {
    std::wstring text;
    while (!rest_.empty()) {
      // Kept from before the percent sign, because a failed conversion has already consumed its
      // characters: "%d %y %d" with 5 gives "5 %y %d".
      const std::wstring_view start = rest_;
      if (!accept(L'%')) {
        text += take(1);
      } else if (const std::optional<std::wstring> converted = convert(takeConversion())) {
        text += *converted;
      } else {
        return text.append(start);
      }
    }
    return text;
  }

private:
  std::wstring_view take(std::size_t count) {
    const std::wstring_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // If all the rest matches, the search gives npos, which `take` cuts down to what is left.
  std::wstring_view takeAnyOf(const wchar_t* characters) { return take(rest_.find_first_not_of(characters)); }

  bool accept(wchar_t character) { return rest_.starts_with(character) && !take(1).empty(); }

  int takeNumber() {
    constexpr int kLimit = 1 << 20;
    // The limit of 2^20 keeps `number * 10` below from overflowing an int, and lets `padded`
    // negate any width.
    if (accept(L'*')) return std::clamp(va_arg(arguments_, int), -kLimit, kLimit);
    int number = 0;
    for (const wchar_t digit : takeAnyOf(L"0123456789")) number = std::min(number * 10 + (digit - L'0'), kLimit);
    return number;
  }

  Conversion takeConversion() {
    Conversion conversion;
    conversion.flags = toUtf8(takeAnyOf(L"-+ #0"));
    conversion.width = takeNumber();
    // A point without digits means precision 0, which is not the same as the -1 of no point: "%.s"
    // prints nothing.
    if (accept(L'.')) conversion.precision = takeNumber();
    conversion.size = takeAnyOf(L"hlz");
    if (!rest_.empty()) conversion.type = take(1).front();
    return conversion;
  }

  std::optional<std::wstring> convert(const Conversion& conversion) {
    switch (conversion.type) {
      case L'%': return L"%";
      case L'c': return padded(conversion, std::wstring(1, static_cast<wchar_t>(va_arg(arguments_, int))));
      case L's': return padded(conversion, nextString(conversion));
      case L'p': return padded(conversion, nextPointer());
      case L'd':
      case L'i': return printed(conversion, "ll", nextInteger<int, long, long long, std::ptrdiff_t>(conversion.size));
      case L'o':
      case L'u':
      case L'x':
      case L'X':
        return printed(conversion, "ll",
                       nextInteger<unsigned, unsigned long, unsigned long long, std::size_t>(conversion.size));
      case L'e':
      case L'E':
      case L'f':
      case L'g':
      case L'G': return printed(conversion, "", va_arg(arguments_, double));
      default: return std::nullopt;
    }
  }

  template <class Int, class Long, class LongLong, class Size>
  LongLong nextInteger(std::wstring_view size) {
    // The type read must be the one passed, or the arguments after it would be misread. Types
    // smaller than int arrive promoted, so "h" takes the last line.
    if (size == L"l") return va_arg(arguments_, Long);
    if (size == L"ll") return va_arg(arguments_, LongLong);
    if (size == L"z") return va_arg(arguments_, Size);
    return va_arg(arguments_, Int);
  }

  std::wstring nextString(const Conversion& conversion) {
    std::wstring text = L"(null)";
    if (conversion.size == L"h") {
      if (const char* narrow = va_arg(arguments_, const char*)) text = fromUtf8(narrow);
    } else if (const wchar_t* wide = va_arg(arguments_, const wchar_t*)) {
      text = wide;
    }
    return conversion.precision < 0 ? text : text.substr(0, conversion.precision);
  }

  std::wstring nextPointer() {
    const unsigned long long address = reinterpret_cast<std::uintptr_t>(va_arg(arguments_, const void*));
    // With 8-byte pointers the width is 16, so address 0x1F becomes 000000000000001F; `convert`
    // then pads that to the width asked for.
    return printed({"0", 2 * sizeof(void*), -1, {}, L'X'}, "ll", address);
  }

  static std::wstring padded(const Conversion& conversion, const std::wstring& text) {
    // Taking the larger of the two sizes first keeps the unsigned subtraction from wrapping when
    // the text is wider than the field. Width -5 and "abc" give two blanks, on the right.
    const std::wstring blanks(std::max<std::size_t>(std::abs(conversion.width), text.size()) - text.size(), L' ');
    const bool alignsLeft = conversion.width < 0 || conversion.flags.find('-') != std::string::npos;
    return alignsLeft ? text + blanks : blanks + text;
  }

  template <class Number>
  static std::wstring printed(const Conversion& conversion, const char* size, Number number) {
    // "%-8.3d" becomes "%-*.*lld" with 8 and 3 as arguments. To snprintf a negative width means
    // left alignment and a negative precision means none, so both pass unchanged.
    const std::string format = '%' + conversion.flags + "*.*" + size + static_cast<char>(conversion.type);
    const auto print = [&](char* buffer, std::size_t room) {
      return std::snprintf(buffer, room, format.c_str(), conversion.width, conversion.precision, number);
    };
    // The first call only measures, and an error counts as length 0. The second needs room for one
    // more character, the terminator, which falls on the string's own.
    std::string text(std::max(print(nullptr, 0), 0), '\0');
    print(text.data(), text.size() + 1);
    return fromUtf8(text);
  }

  std::wstring_view rest_;
  std::va_list arguments_;
};

}  // namespace

std::wstring formatWideV(const wchar_t* format, std::va_list arguments) { return Formatter(format, arguments).run(); }

std::wstring formatWide(const wchar_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::wstring text = formatWideV(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace os
