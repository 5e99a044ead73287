#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace os {

/// Formats as printf does, but alike on every system: "%s" is a wide string, "%hs" a narrow one in UTF-8, and "%p" a
/// pointer in capital hexadecimal digits of full width, without prefix. An unknown conversion ends the formatting: the
/// rest of the format is copied.
std::wstring formatWide(const wchar_t* format, ...);
std::wstring formatWideV(const wchar_t* format, std::va_list arguments);

/// Between UTF-8 and the system's wide encoding. What is malformed becomes U+FFFD.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

}  // namespace os
