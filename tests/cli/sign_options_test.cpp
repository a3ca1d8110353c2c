/*
 * Tests how parseCliOptions collects several signs from repeated --port and --device options,
 * --all and --jobs, and which combinations it refuses. namedSigns returns the listed signs in the
 * order given, and severalSigns() says whether the command runs on more than one.
 */
#include <gtest/gtest.h>

#include "cli/cli_options.h"

namespace lumivox {
namespace {

// Builds a SignChoice for a port number or for a device path, the other half left empty.
SignChoice port(int number) { return {number, {}}; }
SignChoice device(const std::string& path) { return {std::nullopt, path}; }

// Signs keep the order of the command line, even when ports and devices are mixed and some follow
// the command. One sign alone does not count as several.
TEST(SignOptions, RepeatedPortsAndDevicesAreSignsInTheOrderGiven) {
  struct Case {
    std::vector<std::string> args;
    std::vector<SignChoice> signs;
    bool several;
  } cases[] = {
      {{"status"}, {}, false},
      {{"--port", "3", "status"}, {port(3)}, false},
      {{"--device", "/dev/a", "status", "--jobs", "2"}, {device("/dev/a")}, false},
      {{"--port", "3", "--port", "4", "status"}, {port(3), port(4)}, true},
      {{"--device", "/dev/a", "--port", "5", "status"}, {device("/dev/a"), port(5)}, true},
      {{"--port", "5", "status", "--device", "/dev/a", "--device", "tcp://127.0.0.1:2001"},
       {port(5), device("/dev/a"), device("tcp://127.0.0.1:2001")},
       true},
  };
  for (const Case& c : cases) {
    const CliParse parse = parseCliOptions(c.args, "/data");
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(namedSigns(*parse.options), c.signs) << c.args.size();
    EXPECT_EQ(parse.options->severalSigns(), c.several) << c.args.size();
  }
}

// The first sign given fills port or device for single-sign commands, and the rest go to
// furtherSigns. Here the device comes first, so port stays empty.
TEST(SignOptions, TheFirstSignIsTheOneASingleCommandReads) {
  const CliParse parse = parseCliOptions({"--device", "/dev/a", "--port", "5", "status"}, "/data");
  ASSERT_TRUE(parse.options) << parse.error;
  EXPECT_EQ(parse.options->device, "/dev/a");
  EXPECT_EQ(parse.options->port, std::nullopt);
  EXPECT_EQ(parse.options->furtherSigns, std::vector<SignChoice>{port(5)});
}

// --all names no sign itself but still counts as several. --jobs keeps its number.
TEST(SignOptions, AllAndJobs) {
  const CliParse all = parseCliOptions({"--all", "--jobs", "3", "set-time"}, "/data");
  ASSERT_TRUE(all.options) << all.error;
  EXPECT_TRUE(all.options->allSigns);
  EXPECT_TRUE(all.options->severalSigns());
  EXPECT_EQ(all.options->jobs, 3);
  EXPECT_TRUE(namedSigns(*all.options).empty());
}

// A sign repeated with the same port or device is refused, as is --all with any named sign. --jobs
// needs a number of at least 1, and ports run from 1 to 16.
TEST(SignOptions, WrongCallsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--port", "3", "--port", "3", "status"}, "COM 3 ist mehrfach angegeben"},
      {{"--device", "/dev/a", "--port", "2", "--device", "/dev/a", "status"}, "/dev/a ist mehrfach angegeben"},
      {{"--all", "--port", "3", "status"}, "--all schließt --port und --device aus"},
      {{"--device", "/dev/a", "--all", "status"}, "--all schließt --port und --device aus"},
      {{"--jobs", "0", "status"}, "--jobs erwartet eine Zahl ab 1"},
      {{"--jobs", "zwei", "status"}, "--jobs erwartet eine Zahl ab 1"},
      {{"status", "--jobs"}, "Option --jobs braucht einen Wert"},
      {{"--port", "3", "--port", "17", "status"}, "--port erwartet eine Zahl von 1 bis 16"},
  };
  for (const Case& c : cases) {
    const CliParse parse = parseCliOptions(c.args, "/data");
    EXPECT_FALSE(parse.options) << c.error;
    EXPECT_EQ(parse.error, c.error);
  }
}

}  // namespace
}  // namespace lumivox
