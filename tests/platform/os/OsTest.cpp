/*
 * Checks that the platform layer gives the same results on every system: wide text formatting and
 * UTF-8 conversion, a repeatable random sequence, a replaceable clock and binary file access. Each
 * group also covers input that has to be refused or replaced, such as broken formats, malformed
 * sequences and missing files.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "platform/os/File.h"
#include "platform/os/Random.h"
#include "platform/os/WideText.h"
#include "support/TemporaryFile.h"

namespace os {
namespace {

TEST(WideText, FormatsAlikeOnEverySystem) {
  // Both %s and %ls take wide text here, while %hs takes UTF-8, which is decoded.
  EXPECT_EQ(formatWide(L"%s, %hs, %ls", L"墙", "Tür", L"wide"), L"墙, Tür, wide");
  EXPECT_EQ(formatWide(L"%d %u %04X %lld %zu %ld", -7, 4000000000U, 255, -5000000000LL, std::size_t{9}, 8L),
            L"-7 4000000000 00FF -5000000000 9 8");
  // The star takes its width from the arguments, so 3 and 6 together give the 6 padded to three
  // places.
  EXPECT_EQ(formatWide(L"%.2f %g %8.3f|%-4d|%*d|%+d", 0.126, 1.5, 2.0, 5, 3, 6, 1), L"0.13 1.5    2.000|5   |  6|+1");
  EXPECT_EQ(formatWide(L"%5s|%-5hs|%.2s|%c|100%%", L"ab", "cd", L"efg", L'h'), L"   ab|cd   |ef|h|100%");
  // Pointers are written as 16 upper-case digits without a prefix, so the format supplies the 0x
  // itself.
  EXPECT_EQ(formatWide(L"0x%p", reinterpret_cast<void*>(std::uintptr_t{0xABC})), L"0x0000000000000ABC");
}

TEST(WideText, SurvivesBadFormatsAndNullStrings) {
  // Formatting stops at the first specifier it does not know, and the rest is copied as it stands.
  // The last %d therefore stays text, although an argument for it was passed.
  EXPECT_EQ(formatWide(L"%d %n %d", 1, nullptr, 2), L"1 %n %d");
  EXPECT_EQ(formatWide(L"ends in %"), L"ends in %");
  EXPECT_EQ(formatWide(L"%s%hs", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)),
            L"(null)(null)");
}

TEST(WideText, ConvertsEveryLengthOfSequenceAndReplacesMalformedOnes) {
  // The four characters take one, two, three and four bytes.
  const std::string narrow = "a\xC3\xA9\xE5\xA2\x99\xF0\x9F\xA7\xB1";
  const std::wstring wide = L"a\u00E9\u5899\U0001F9F1";
  EXPECT_EQ(toUtf8(wide), narrow);
  EXPECT_EQ(fromUtf8(narrow), wide);

  // A stray continuation, a cut sequence, an overlong slash, a surrogate, a code beyond the last.
  for (const std::string bad : {"\x80", "\xE5\xA2", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // A malformed sequence becomes one replacement character however many bytes it has, and the z
    // after it must survive.
    EXPECT_EQ(fromUtf8(bad + "z"), L"\uFFFDz");
  }
  // A surrogate without its partner has no UTF-8 form, so the bytes of U+FFFD take its place.
  EXPECT_EQ(toUtf8(std::wstring(1, static_cast<wchar_t>(0xD800)) + L"z"), "\xEF\xBF\xBDz");
}

TEST(Random, FillsFifteenBitsAndRepeatsItsSequence) {
  Random random, again;
  int lowest = Random::kMax, highest = 0;
  // With 32768 possible values, 300000 draws hit each about nine times, enough to expect both ends
  // of the range.
  for (int i = 0; i < 300000; ++i) {
    const int number = random.next();
    ASSERT_EQ(number, again.next());
    lowest = std::min(lowest, number);
    highest = std::max(highest, number);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 32767);
}

TEST(Clock, CanBeReplaced) {
  const Clock stopped = [] { return std::uint32_t{42}; };
  EXPECT_EQ(replaceClock(stopped), nullptr);
  EXPECT_EQ(tickCount(), 42U);
  // Replacing returns the clock that was set before, and nullptr stands for the default. This call
  // also restores the default, since the clock is shared by the whole process.
  EXPECT_EQ(replaceClock(nullptr), stopped);
}

TEST(File, KeepsBytesAsTheyAreUnderAWidePath) {
  const support::TemporaryFile temporary;
  EXPECT_FALSE(File(temporary.path(), File::Mode::kRead).isOpen());
  EXPECT_FALSE(File(nullptr, File::Mode::kWrite).isOpen());

  // A text mode could change the line ends or stop at the byte 0x1A. The length 7 is given because
  // the zero byte would otherwise end the string early.
  const std::string bytes = std::string("a\r\n\x1A\0b\n", 7) + std::string(5000, 'c');
  File output(temporary.path(), File::Mode::kWrite);
  EXPECT_TRUE(output.write(bytes.data(), bytes.size()));
  EXPECT_TRUE(output.close());
  EXPECT_FALSE(output.write("x", 1));
  EXPECT_EQ(temporary.read(), bytes);

  File input(temporary.path(), File::Mode::kRead);
  char first = 0;
  EXPECT_TRUE(input.read(&first, 1));
  // Reading to the end continues after the byte already taken, so the two parts together give the
  // whole file.
  EXPECT_EQ(first + input.readToEnd().value(), bytes);
  EXPECT_FALSE(input.read(&first, 1));
}

}  // namespace
}  // namespace os
