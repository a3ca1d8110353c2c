/*
 * Checks the German messages for the verify step after a send: one for a memory difference, with
 * the address and both byte values in hex and a byte count in singular or plural, and one for a
 * verify that passed. It also checks that --trace is read before or after the command.
 */
#include "cli/send_verify.h"

#include <gtest/gtest.h>

#include "cli/cli_options.h"

namespace lumivox {
namespace {

// Reading the expected texts, a MemoryDifference lists the address, the byte that was sent, the
// byte that was read back and the number of differing bytes. The second and third fields appear
// swapped in the message.
TEST(SendVerifyTexts, NameTheAddressAndBothBytesInHex) {
  struct Case {
    MemoryDifference difference;
    const char* text;
  } cases[] = {
      {{0xA005, 0x4F, 0x4E, 1}, "Gegenprobe fehlgeschlagen: an Adresse 0xA005 steht 0x4E statt 0x4F (1 Byte weicht ab)"},
      {{0xBB00, 0x00, 0xFF, 256},
       "Gegenprobe fehlgeschlagen: an Adresse 0xBB00 steht 0xFF statt 0x00 (256 Bytes weichen ab)"},
  };
  for (const Case& c : cases) EXPECT_EQ(differenceText(c.difference), c.text);
  EXPECT_EQ(verifiedText(6912), "Gegenprobe bestanden: die 6912 gesendeten Bytes stehen so in der Anzeige");
}

// --trace must be found wherever it stands in the line. If it comes last, with no value after it,
// parsing fails with its own message.
TEST(TraceOption, TakesAFileAnywhereOnTheLine) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::filesystem::path> trace;
  } cases[] = {
      {{"--trace", "a.txt", "status"}, "a.txt"},
      {{"fetch-texts", "x.tsp", "--trace", "b.txt"}, "b.txt"},
      {{"status"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const CliParse parse = parseCliOptions(c.args, "/data");
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->trace, c.trace);
  }
  EXPECT_EQ(parseCliOptions({"status", "--trace"}, "/data").error, "Option --trace braucht einen Wert");
}

}  // namespace
}  // namespace lumivox
