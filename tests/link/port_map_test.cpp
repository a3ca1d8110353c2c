/*
 * Checks the port map, a file of COMn=device lines assigning devices to COM numbers. It covers
 * parsing, the defaults when no file exists, entering one port while keeping the other lines, and
 * withdrawing an entry so the file returns to its former content unless that port was changed
 * meanwhile.
 */
#include "link/port_map.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

TEST(PortMap, ReadsItsLinesAndIgnoresWhatIsNoPort) {
  struct Case {
    const char* line;
    std::optional<std::string> com3;
  };
  // Carriage returns and trailing blanks are trimmed, inner spaces and leading zeros kept. An
  // empty device, no '=', lowercase "com", COM17 and a non-digit number are ignored.
  const Case cases[] = {
      {"COM3=/dev/ttyUSB0\n", "/dev/ttyUSB0"},
      {"COM3=/dev/ttyUSB0\r\n", "/dev/ttyUSB0"},
      {"COM3=/dev/ttyUSB0\r\r\n", "/dev/ttyUSB0"},
      {"COM3=/dev/ttyUSB0  \t\n", "/dev/ttyUSB0"},
      {"COM3=/dev/my port\n", "/dev/my port"},
      {"COM03=/dev/x\n", "/dev/x"},
      {"COM3=\n", std::nullopt},
      {"COM3 /dev/x\n", std::nullopt},
      {"com3=/dev/x\n", std::nullopt},
      {"COM17=/dev/x\n", std::nullopt},
      {"COMx=/dev/x\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A valid COM1 line comes first, so each case is parsed after an earlier entry.
    EXPECT_EQ(PortMap::parse(std::string("COM1=/dev/a\n") + c.line).device(3), c.com3);
  }
}

TEST(PortMap, DefaultsWithoutAFileAndEnteringKeepsTheOtherLines) {
  testing::TempDir dir("portmap");
  // Without a map file, the built-in devices apply.
  EXPECT_EQ(PortMap::load(dir.path()).device(1), "/dev/ttyS0");
  EXPECT_EQ(PortMap::load(dir.path()).device(5), "/dev/ttyUSB0");
  EXPECT_EQ(PortMap::load(dir.path()).device(13), "/dev/ttyACM0");

  // Carriage returns and a line that is no entry, to check that entering keeps the real lines
  // around them.
  testing::writeAll(dir / file_names::portMap, "COM2=/dev/two\r\r\nunsinn\nCOM9=/dev/nine \n");
  ASSERT_TRUE(PortMap::enter(dir.path(), 4, "/dev/pts/7").has_value());
  const PortMap map = PortMap::load(dir.path());
  EXPECT_EQ(map.device(2), "/dev/two");
  EXPECT_EQ(map.device(9), "/dev/nine");
  EXPECT_EQ(map.device(4), "/dev/pts/7");
  // Once a file exists, its lines alone count: COM1 no longer gets its default.
  EXPECT_EQ(map.device(1), std::nullopt) << "a map names only its own lines";
  // The printed text parses back to the same devices.
  EXPECT_EQ(PortMap::parse(map.text()).device(2), "/dev/two");
}

TEST(PortMap, WithdrawingPutsBackWhatTheEntryReplaced) {
  struct Case {
    const char* name;
    std::optional<std::string> before;  // the map file before the entry, if any
    std::optional<std::string> meanwhile;  // what someone else wrote while the entry was in the map
    std::optional<std::string> after;   // the map file after withdrawing, if any
  };
  // Withdrawing removes a map it created, restores a replaced COM4 line and drops a COM4 line it
  // added. Lines written meanwhile stay, while COM4 is removed only if it still names the entered
  // device; a different device there is kept.
  const Case cases[] = {
      {"a map the entry created is removed", std::nullopt, std::nullopt, std::nullopt},
      {"the earlier device comes back", "COM1=/dev/ttyS0\nCOM4=/dev/ttyUSB0\n", std::nullopt,
       "COM1=/dev/ttyS0\nCOM4=/dev/ttyUSB0\n"},
      {"a line the entry added goes", "COM1=/dev/ttyS0\n", std::nullopt, "COM1=/dev/ttyS0\n"},
      {"lines added meanwhile stay", std::nullopt, "COM2=/dev/two\nCOM4=/dev/pts/7\n", "COM2=/dev/two\n"},
      {"COM 4 taken over meanwhile stays", "COM4=/dev/ttyUSB0\n", "COM4=/dev/pts/9\n", "COM4=/dev/pts/9\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir("portmap-withdraw");
    if (c.before) testing::writeAll(dir / file_names::portMap, *c.before);
    const auto entry = PortMap::enter(dir.path(), 4, "/dev/pts/7");
    ASSERT_TRUE(entry.has_value());
    if (c.meanwhile) testing::writeAll(dir / file_names::portMap, *c.meanwhile);
    ASSERT_TRUE(PortMap::withdraw(*entry));
    const bool exists = std::filesystem::exists(dir / file_names::portMap);
    ASSERT_EQ(exists, c.after.has_value());
    if (exists) {
      EXPECT_EQ(testing::readAll(dir / file_names::portMap), *c.after);
    }
  }
}

}  // namespace
}  // namespace lumivox
