/*
 * Checks the text form of line settings, baud rate, parity letter, data bits and stop bits joined
 * by commas: parse and print round trip, refusal of malformed texts, and one character's line
 * time.
 */
#include "link/line_settings.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

TEST(LineSettings, ParsesAndPrintsSettingsTexts) {
  struct Case {
    const char* text;
    LineSettings expected;
  } cases[] = {
      {"19200,N,8,2", {19200, 'N', 8, 2}},
      {"38400,E,7,1", {38400, 'E', 7, 1}},
      {"300,O,4,1", {300, 'O', 4, 1}},
  };
  for (const auto& c : cases) {
    auto parsed = parseSettingsText(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
    EXPECT_EQ(settingsText(*parsed), c.text);
  }
}

TEST(LineSettings, RefusesBrokenTexts) {
  // Refused: wrong field counts, unknown parity X, 9 data bits, 3 stop bits, non-numeric or
  // negative baud, two-letter parity.
  for (const char* text : {"", "19200", "19200,N,8", "19200,X,8,2", "19200,N,9,2", "19200,N,8,3", "abc,N,8,2",
                           "19200,N,8,2,1", "-5,N,8,2", "19200,NN,8,2"}) {
    EXPECT_FALSE(parseSettingsText(text)) << text;
  }
}

TEST(LineSettings, CharacterTimeAt19200With8N2) {
  // 1 start + 8 data + 2 stop bits: 0.573 ms, i.e. 1,745 bytes a second.
  EXPECT_NEAR(characterMicros({19200, 'N', 8, 2}), 572.9, 0.1);
  // A parity bit takes the second stop bit's place: 1 + 8 + 1 + 1 = 11 bits, and 11 / 19200 s ≈
  // 572.9 µs, the same as 8N2.
  EXPECT_NEAR(characterMicros({19200, 'E', 8, 1}), 572.9, 0.1);
}

}  // namespace
}  // namespace lumivox
