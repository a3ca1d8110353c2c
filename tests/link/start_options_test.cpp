/*
 * Checks two start-up helpers. The adapter delay text must parse to whole milliseconds from 0 to
 * 1000, or else to nothing. A start trace opens only when a path is given, and it gives a refusal
 * text instead of a file when the path cannot be written.
 */
#include "link/start_options.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

TEST(StartOptions, AdapterDelayIsWholeMillisecondsUpToOneSecond) {
  struct Case {
    const char* text;
    std::optional<int> millis;
  } cases[] = {
      {"0", 0},
      {"20", 20},
      {"1000", 1000},
      {"1001", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"5ms", std::nullopt},
      {"2.5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  // "1001" is one past the bound and "99999999999" lies beyond the range of int. Signs, units,
  // fractions and the empty text all give nullopt as well.
  for (const Case& c : cases) EXPECT_EQ(adapterDelayMillisOf(c.text), c.millis) << c.text;
}

TEST(StartOptions, ATraceIsOpenedOnlyWhenAskedForAndRefusedWhenItCannotBeWritten) {
  testing::VirtualHost host;
  testing::TempDir dir("start-trace");

  const StartTrace none = openStartTrace(std::nullopt, "lumivox 1.0", host);
  EXPECT_FALSE(none.file);
  EXPECT_FALSE(none.refusal);

  const StartTrace written = openStartTrace(dir / "trace.txt", "lumivox 1.0", host);
  EXPECT_TRUE(written.file);
  EXPECT_FALSE(written.refusal);
  EXPECT_TRUE(std::filesystem::exists(dir / "trace.txt"));

  // The subdirectory is never created inside the temporary directory, so no file can be made at
  // this path.
  const auto unwritable = dir / "fehlt" / "trace.txt";
  const StartTrace refused = openStartTrace(unwritable, "lumivox 1.0", host);
  EXPECT_FALSE(refused.file);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->text, "Die Mitschnittdatei " + unwritable.string() + " kann nicht geschrieben werden !");
}

}  // namespace
}  // namespace lumivox
