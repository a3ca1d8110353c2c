/*
 * Tests the search for a display across the numbered ports: judging a status answer, decoding a
 * status reply, and the full search run that stores the found port, the column count and the
 * firmware version in the settings and the settings file. SearchFixture gives each test its own
 * settings file in a per-process temporary directory, and displayOn makes a single port answer the
 * status query. When nothing answers, the search marks the display as missing, sets 95 columns and
 * shows a notice. For ports that refused to open for reasons worth reporting, a warning comes
 * before that notice.
 */
#include "link/display_search.h"

#include <gtest/gtest.h>

#include "app/display_search_run.h"
#include "common/data_file_names.h"
#include "tests/support/link_fixture.h"

namespace lumivox {
namespace {

using testing::ScriptedPort;
using testing::VirtualHost;

TEST(IdentifiesDisplay, JudgesStatusAnswers) {
  struct Case {
    Bytes answer;
    std::int64_t ticks;
    bool display;
  } cases[] = {
      {{7, 80, 25, 'L', 'X'}, 3, true},
      {{7, 80, 25, 9, 9, 'L', 'X'}, 3, true},
      {{7, 80, 25, 'L', 'X'}, 81, false},
      {{7, 80, 25, 'L', 'Y'}, 3, false},
      {{StatusQueryByte}, 3, false},
      {{}, 3, false},
  };
  // The answer must end in 'L','X' and arrive within the tick limit: 3 ticks pass and 81 do not.
  // Extra bytes before the ending are allowed, while an echo of the query byte or no answer is
  // refused.
  for (const auto& c : cases) EXPECT_EQ(identifiesDisplay(c.answer, c.ticks), c.display);
}

TEST(ReadStatusReply, DecodesWhatTheReplyHolds) {
  struct Case {
    Bytes reply;
    std::optional<std::tuple<int, int, int>> status;
  } cases[] = {
      {{7, 80, 25, 'L', 'X'}, std::tuple(7, 80, 25)},
      {{'L', 'X'}, std::tuple('L', 'X', 0)},
      {{StatusQueryByte}, std::nullopt},
      {{}, std::nullopt},
  };
  // The first three bytes are the active text memory, the column count and the firmware version; a
  // two-byte reply leaves the version at 0 and reads 'L' and 'X' as memory and columns.
  for (const auto& c : cases) {
    testing::LinkFixture f;
    f.port.responder = [&](const Bytes& w, ScriptedPort& p) {
      if (w == Bytes{StatusQueryByte} && !c.reply.empty()) p.answer(c.reply);
    };
    const auto status = readStatusReply(f.link);
    ASSERT_EQ(status.has_value(), c.status.has_value());
    if (status) {
      EXPECT_EQ(std::tuple(status->activeTextMemory, status->columns, status->firmwareVersion), *c.status);
    }
  }
}

struct SearchFixture {
  VirtualHost host;
  ScriptedPort port{host, {1, 2, 3, 4, 5}};
  DisplayLink link{port, host};
  ProgramSettings settings;
  // The process id in the directory name keeps parallel test runs apart.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("search-" + std::to_string(::getpid()));
  SettingsFile settingsFile{dir / file_names::settings};

  SearchFixture() {
    std::filesystem::create_directories(dir);
    // Removing any leftover settings file before opening it gives each test a fresh file.
    std::filesystem::remove(settingsFile.path());
    settingsFile.open();
  }
  ~SearchFixture() { std::filesystem::remove_all(dir); }

  // A display on COM n that answers the status query with reply.
  void displayOn(int n, Bytes reply) {
    port.responder = [this, n, reply](const Bytes& w, ScriptedPort& p) {
      // Only the chosen port answers, 4 ms after the status query; every other port stays silent.
      if (port.openPort == n && w == Bytes{StatusQueryByte}) p.answer(reply, 4000);
    };
  }
};

TEST(DisplaySearch, StopsAtTheDisplayOnCom3) {
  SearchFixture f;
  f.settings.parityCode = "2";
  f.displayOn(3, {7, 80, 25, 'L', 'X'});
  std::vector<std::string> lines;
  runDisplaySearch(f.settings, f.settingsFile, f.link,
                   [&](int, const std::string& line) { lines.push_back(line); });

  // The search shows one line per port it tries and stops at the first display, so no port after 3
  // is named.
  EXPECT_EQ(lines, (std::vector<std::string>{"suche Lumivox an Com 1  ", "suche Lumivox an Com 2  ",
                                             "suche Lumivox an Com 3  "}));
  EXPECT_FALSE(f.settings.displayMissing);
  EXPECT_EQ(f.settings.columnCount, 80);
  EXPECT_EQ(f.settings.firmwareVersion, 25);
  EXPECT_EQ(f.settings.port, 3);
  // The port record is read back two characters wide, so the number is padded with a space.
  EXPECT_EQ(f.settingsFile.readText(SettingsFile::portRecord, 2), "3 ");
  // Only the ports the search reached before it stopped are marked available.
  for (int p = 1; p <= 16; ++p) EXPECT_EQ(f.settings.portAvailable[static_cast<std::size_t>(p)], p <= 3) << p;
  // Searched without parity, then reopened with the chosen settings.
  EXPECT_EQ(f.port.openSettings, "19200,E,8,2");
  EXPECT_EQ(f.port.openPort, 3);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(DisplaySearch, AcceptsLongRepliesAndRefusesEchoes) {
  struct Case {
    Bytes reply;
    bool found;
  } cases[] = {{{4, 95, 30, 1, 2, 'L', 'X'}, true}, {{StatusQueryByte}, false}, {{4, 95, 30, 'L', 'x'}, false}};
  for (const auto& c : cases) {
    SearchFixture f;
    f.displayOn(2, c.reply);
    runDisplaySearch(f.settings, f.settingsFile, f.link);
    EXPECT_EQ(f.settings.displayMissing, !c.found);
    // The found display reports 95 columns too; the firmware version tells the cases apart.
    EXPECT_EQ(f.settings.columnCount, 95);
    EXPECT_EQ(f.settings.firmwareVersion, c.found ? 30 : 0);
  }
}

TEST(DisplaySearch, NoDisplayShowsTheMessageAndSets95Columns) {
  SearchFixture f;
  f.settings.columnCount = 80;
  f.settings.displayMissing = false;
  // The port stored before the search stays in the file when no display is found.
  f.settingsFile.writeText(SettingsFile::portRecord, "2", 2);
  runDisplaySearch(f.settings, f.settingsFile, f.link);

  EXPECT_TRUE(f.settings.displayMissing);
  EXPECT_EQ(f.settings.columnCount, 95);
  // The search leaves the port closed when it has no result.
  EXPECT_FALSE(f.port.isOpen());
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text, "Es wurde keine Anzeige gefunden !\r\nEs wird eingestellt : Lumivox mit 95 Spalten");
  EXPECT_EQ(f.host.messages[0].title, "Hinweis !!!!");
  EXPECT_EQ(f.host.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(f.settingsFile.readText(SettingsFile::portRecord, 2), "2 ");
  // All sixteen ports were opened in turn.
  EXPECT_EQ(f.port.openedPorts.size(), 16u);
}

TEST(DisplaySearch, ExplainsRefusedDevicesBeforeTheNoDisplayMessage) {
  SearchFixture f;
  const OpenProblem permission{OpenProblem::Kind::Permission, "/dev/ttyUSB0", "Permission denied", "dialout"};
  const OpenProblem busy{OpenProblem::Kind::Busy, "/dev/ttyUSB1", "Permission denied", ""};
  // A server the operator named in the map and that cannot be reached is news too.
  const OpenProblem server{OpenProblem::Kind::Network, "rfc2217://shop.example:4001", "der Rechner weist ab.", ""};
  // Device nodes without a chip behind them and missing devices are no news.
  f.port.refusals = {{6, permission},
                     {7, {OpenProblem::Kind::Other, "/dev/ttyS5", "Input/output error", ""}},
                     {9, busy},
                     {10, {OpenProblem::Kind::NoDevice, "/dev/ttyUSB5", "", ""}},
                     {12, server}};
  const SearchOutcome outcome = runDisplaySearch(f.settings, f.settingsFile, f.link);

  // Only the permission, busy and network problems reach refusedPorts; the Other and NoDevice
  // refusals are left out.
  EXPECT_EQ(outcome.refusedPorts, (std::vector<RefusedPort>{{6, permission}, {9, busy}, {12, server}}));
  EXPECT_NE(f.host.messages.at(0).text.find("rfc2217://shop.example:4001 (COM 12) kam nicht zustande"),
            std::string::npos);
  // Ports that refused to open are marked unavailable.
  for (int p : {6, 9, 12}) EXPECT_EQ(f.settings.portAvailable[static_cast<std::size_t>(p)], 0) << p;
  ASSERT_EQ(f.host.messages.size(), 2u);
  EXPECT_EQ(f.host.messages[0].text, refusedPortsMessage(outcome.refusedPorts).text);
  // For a permission problem naming a group, the warning includes the command that adds the user
  // to that group.
  EXPECT_NE(f.host.messages[0].text.find("sudo adduser $USER dialout"), std::string::npos);
  EXPECT_EQ(f.host.messages[0].icon, MessageIcon::Warning);
  // The warning comes first, then the usual notice that no display was found.
  EXPECT_EQ(f.host.messages[1].text, "Es wurde keine Anzeige gefunden !\r\nEs wird eingestellt : Lumivox mit 95 Spalten");
  EXPECT_EQ(f.host.messages[1].title, "Hinweis !!!!");
}

// The operator named the device, so its absence is the news, said with the device alone.
TEST(DisplaySearch, AMissingDeviceGivenByItsPathIsNamed) {
  SearchFixture f;
  const OpenProblem missing{OpenProblem::Kind::NoDevice, "/dev/ttyUSB7", "", ""};
  f.port.refusals = {{6, missing}};
  // The search covers port 6 alone; here a NoDevice refusal is reported, unlike in the full run
  // above.
  const SearchOutcome outcome = searchDisplay(f.link, {LineSettings{}, 6, 6, true, {}});
  EXPECT_FALSE(outcome.foundPort);
  EXPECT_EQ(outcome.refusedPorts, (std::vector<RefusedPort>{{6, missing}}));
  ASSERT_EQ(f.host.messages.size(), 2u);
  // Passing true names the device by its path and leaves out the COM number.
  EXPECT_EQ(f.host.messages[0].text, refusedPortsMessage(outcome.refusedPorts, true).text);
  EXPECT_NE(f.host.messages[0].text.find("/dev/ttyUSB7"), std::string::npos);
  EXPECT_EQ(f.host.messages[0].text.find("COM"), std::string::npos);
}

TEST(DisplaySearch, AFoundDisplayNeedsNoWordOnRefusedPorts) {
  SearchFixture f;
  f.port.refusals = {{6, {OpenProblem::Kind::Permission, "/dev/ttyUSB0", "", "dialout"}}};
  // Port 8 is added to the port's existing ports, so the search can reach the display placed
  // there.
  f.port.existingPorts.insert(8);
  f.displayOn(8, {7, 80, 25, 'L', 'X'});
  const SearchOutcome outcome = runDisplaySearch(f.settings, f.settingsFile, f.link);
  EXPECT_EQ(outcome.foundPort, 8);
  EXPECT_EQ(outcome.refusedPorts.size(), 1u);
  // The refusal is still listed in the outcome, but because a display was found no message is
  // shown.
  EXPECT_TRUE(f.host.messages.empty());
}

}  // namespace
}  // namespace lumivox
