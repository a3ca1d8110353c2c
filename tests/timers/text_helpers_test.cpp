/*
 * Checks numericValue, which reads the leading number of a text, and the conversion between
 * Windows-1252 bytes and UTF-8 in both directions, including what happens to characters the code
 * page lacks and to broken UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "timers/numeric_value.h"
#include "common/windows1252.h"

namespace lumivox {
namespace {

TEST(NumericValue, LeadingNumberOfAText) {
  // The cases show these rules. Leading spaces are skipped, and a sign counts only when a digit
  // follows it directly. Reading stops at the first non-digit, no digits give 0, and overflow is
  // clamped to plus or minus numericValueLimit.
  const std::pair<std::string, long long> cases[] = {{"", 0},
                                                     {"0", 0},
                                                     {"07", 7},
                                                     {"12", 12},
                                                     {"x5", 0},
                                                     {"3x", 3},
                                                     {" 1", 1},
                                                     {" 1 ", 1},
                                                     {"  42abc", 42},
                                                     {"-5", -5},
                                                     {"+8", 8},
                                                     {"- 5", 0},
                                                     {"abc", 0},
                                                     {"1 2", 1},
                                                     {"99999999999999999999999", numericValueLimit},
                                                     {"-99999999999999999999", -numericValueLimit}};
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(numericValue(text), value);
  }
}

TEST(Windows1252Text, BothWaysForTheCodePage) {
  const std::pair<std::string, std::string> cases[] = {
      {"t\xE4gl.", "tägl."}, {"Mo.-Fr.", "Mo.-Fr."}, {"\x80", "€"}, {"\xDF\xFC", "ßü"}, {"", ""}};
  for (const auto& [windows, utf8] : cases) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(utf8FromWindows1252(windows), utf8);
    EXPECT_EQ(windows1252FromUtf8(utf8), windows);
  }
}

TEST(Windows1252Text, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // All 256 byte values, control bytes included, must survive the trip to UTF-8 and back.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
}

TEST(Windows1252Text, UnknownCharactersAndBrokenSequencesBecomeQuestionMarks) {
  EXPECT_EQ(windows1252FromUtf8("a\xE2\x86\x92z"), "a?z");  // an arrow
  EXPECT_EQ(windows1252FromUtf8("\xF0\x9F\x98\x80"), "?");  // outside the basic plane
  EXPECT_EQ(windows1252FromUtf8("a\xC3"), "a?");            // cut short at the end
  EXPECT_EQ(windows1252FromUtf8("\xC3(x"), "?(x");          // cut short by a plain character
  EXPECT_EQ(windows1252FromUtf8("\xFF\xBF"), "??");         // no lead byte at all
}

}  // namespace
}  // namespace lumivox
