/*
 * Converts by taking one code point at a time from the front of the input and appending it in the
 * other encoding. Each `takeCode` needs a non-empty view and removes at least one unit, so the
 * loop in `recode` ends. Both return scalar values only, which is what the `appendCode` functions
 * rely on.
 */
#include "platform/os/WideText.h"

#include <cstddef>

namespace os {
namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogatesEnd = 0xE000;

/// The least code point that needs 0, 1, 2 or 3 continuation bytes, and the marker of the byte that leads them.
constexpr char32_t kLeastCode[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned kLeadMarker[] = {0, 0xC0, 0xE0, 0xF0};

constexpr bool isScalarValue(char32_t code) {
  return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= 0x10FFFF);
}

char32_t takeCode(std::wstring_view& text) {
  auto code = static_cast<char32_t>(text.front());
  text.remove_prefix(1);
  if (kWideIsUtf16 && code >= kHighSurrogates && code < kLowSurrogates && !text.empty()) {
    const auto low = static_cast<char32_t>(text.front());
    if (low >= kLowSurrogates && low < kSurrogatesEnd) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate without a low
      // one leaves the next unit unread and becomes U+FFFD.
      code = 0x10000 + ((code - kHighSurrogates) << 10) + (low - kLowSurrogates);
      text.remove_prefix(1);
    }
  }
  return isScalarValue(code) ? code : kReplacement;
}

char32_t takeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  int continuations = 3;
  while (lead < kLeadMarker[continuations]) --continuations;
  // A continuation byte, 0x80 to 0xBF, cannot lead.
  if (continuations == 0) return kReplacement;

  char32_t code = lead - kLeadMarker[continuations];
  for (int i = 0; i < continuations; ++i) {
    // The byte that breaks the sequence is not removed, so it is decoded afresh: E2 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Rejects overlong forms, such as C0 80 for 0, and surrogates. Leads from F8 up also end here,
  // as their codes exceed 0x10FFFF.
  return code >= kLeastCode[continuations] && isScalarValue(code) ? code : kReplacement;
}

void appendCode(std::string& text, char32_t code) {
  int continuations = 3;
  while (code < kLeastCode[continuations]) --continuations;
  // U+20AC needs two continuations: E0 | 2, then 80 | 2 and 80 | 2C, so E2 82 AC.
  text += static_cast<char>(kLeadMarker[continuations] | code >> 6 * continuations);
  while (continuations-- > 0) text += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
}

void appendCode(std::wstring& text, char32_t code) {
  if (kWideIsUtf16 && code >= 0x10000) {
    text += static_cast<wchar_t>(kHighSurrogates + ((code - 0x10000) >> 10));
    // 0x10000 has no bits among the low ten, so it need not be subtracted here.
    code = kLowSurrogates + (code & 0x3FF);
  }
  text += static_cast<wchar_t>(code);
}

template <class Result, class View>
Result recode(View text) {
  Result result;
  while (!text.empty()) appendCode(result, takeCode(text));
  return result;
}

}  // namespace

std::string toUtf8(std::wstring_view text) { return recode<std::string>(text); }

std::wstring fromUtf8(std::string_view text) { return recode<std::wstring>(text); }

}  // namespace os
