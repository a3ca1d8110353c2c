/*
 * Checks parseEmuOptions, which turns an argument list into an EmuCommandLine holding either
 * filled-in EmuOptions or a non-empty error text. One test pins the defaults, one passes every
 * option at once and reads back each field, and a parameterised suite feeds argument lists that
 * must each produce an error.
 */
#include "emu_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivox {
namespace {

using Arguments = std::vector<std::string>;

TEST(EmuOptions, DefaultsAreTheUsualSign) {
  // An empty list must leave every setting at its default and report that columns were not given,
  // so a caller can tell a default 80 from an explicit one.
  const EmuCommandLine parsed = parseEmuOptions({});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_EQ(parsed.options.config.columns, 80);
  EXPECT_EQ(parsed.options.config.firmwareVersion, 25);
  EXPECT_EQ(parsed.options.config.line, (LineSettings{19200, 'N', 8, 2}));
  EXPECT_FALSE(parsed.options.columnsGiven);
  EXPECT_FALSE(parsed.options.help);
}

TEST(EmuOptions, EveryOptionIsTaken) {
  // Mixes "--firmware=31" with options whose value follows separately, and repeats --fault, so
  // both spellings are covered. The -ms options are scaled to microseconds: --busy-ms 300 becomes
  // 300,000, and --stall-ms "80,every=500" becomes an 80,000 µs stall every 500 bytes.
  const EmuCommandLine parsed = parseEmuOptions(
      {"--columns", "95", "--firmware=31", "--active", "50", "--memory", "m.dat", "--link", "/tmp/l", "--com", "3",
       "--data-dir", "/tmp/d", "--baud", "9600", "--parity", "E", "--data-bits", "7", "--stop-bits", "1",
       "--busy-ms", "300", "--text-busy-ms", "2000", "--reaction-us", "500", "--timeout-ms", "800", "--fault",
       "short-read,count=7000", "--fault", "late,delay-ms=20", "--latency-ms", "16", "--stall-ms", "80,every=500",
       "--help"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  const EmuOptions& o = parsed.options;
  EXPECT_EQ(o.config.columns, 95);
  EXPECT_TRUE(o.columnsGiven);
  EXPECT_EQ(o.config.firmwareVersion, 31);
  EXPECT_EQ(o.config.activeTextMemory, 50);
  EXPECT_EQ(o.memoryFile, std::filesystem::path("m.dat"));
  EXPECT_EQ(o.linkPath, std::filesystem::path("/tmp/l"));
  EXPECT_EQ(o.comPort, 3);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o.config.line, (LineSettings{9600, 'E', 7, 1}));
  EXPECT_EQ(o.config.shortBusyMicros, 300'000);
  EXPECT_EQ(o.config.textStoreBusyMicros, 2'000'000);
  EXPECT_EQ(o.config.reactionMicros, 500);
  EXPECT_EQ(o.config.commandTimeoutMicros, 800'000);
  // Repeated --fault options are kept in command-line order.
  ASSERT_EQ(o.faults.size(), 2u);
  EXPECT_EQ(o.faults[0].kind, FaultKind::ShortRead);
  EXPECT_EQ(o.faults[0].count, 7000);
  EXPECT_EQ(o.faults[1].kind, FaultKind::LateAnswer);
  EXPECT_EQ(o.faults[1].delayMicros, 20'000);
  EXPECT_EQ(o.config.lineConditions.adapterLatencyMicros, 16'000);
  EXPECT_EQ(o.config.lineConditions.stallMicros, 80'000);
  EXPECT_EQ(o.config.lineConditions.stallEveryBytes, 500);
  EXPECT_TRUE(o.help);
  // -h as the other two programs take it.
  EXPECT_TRUE(parseEmuOptions({"-h"}).options.help);
}

class EmuOptionsRejects : public testing::TestWithParam<Arguments> {};

TEST_P(EmuOptionsRejects, WithAMessage) { EXPECT_FALSE(parseEmuOptions(GetParam()).error.empty()); }

// Each list fails on its own: a missing value; columns 0, 256 or with trailing text; active 51
// where 50 is accepted; --com or --data-dir without the other; port 17 even with a data dir; an
// empty memory path; an unknown option or a bare word; a value on --help; a negative latency; and
// a stall without a positive whole "every".
INSTANTIATE_TEST_SUITE_P(
    Cases, EmuOptionsRejects,
    testing::Values(Arguments{"--columns"}, Arguments{"--columns", "0"}, Arguments{"--columns", "256"},
                    Arguments{"--columns", "8x"}, Arguments{"--active", "51"}, Arguments{"--parity", "X"},
                    Arguments{"--stop-bits", "3"}, Arguments{"--com", "3"}, Arguments{"--data-dir", "/tmp"},
                    Arguments{"--com", "17", "--data-dir", "/tmp"}, Arguments{"--fault", "noise"},
                    Arguments{"--memory", ""}, Arguments{"--verbose"}, Arguments{"columns"},
                    Arguments{"--help=yes"}, Arguments{"--latency-ms", "-1"}, Arguments{"--stall-ms", "80"},
                    Arguments{"--stall-ms", "80,every=0"}, Arguments{"--stall-ms", "x,every=5"},
                    Arguments{"--stall-ms", "80,every=5x"}));

}  // namespace
}  // namespace lumivox
