/*
 * Tests how one command line is split into a plan of child jobs, one per sign. planOf parses the
 * arguments and passes the parsed options, the raw arguments and the set of sign commands to
 * planSignJobs. The plan holds either jobs, each with its own argument list, name and label, or a
 * refusal message and no jobs. The tests cover how child lines are built, how a sign becomes part
 * of a file name, and the cases that are refused.
 */
#include "cli/sign_jobs.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

// The commands passed to planSignJobs as ones that talk to a sign. render, show-texts and set-text
// are left out, so several signs are refused for them.
const std::set<std::string> SignCommands{"status", "send-texts", "fetch-texts", "fetch-graphics", "fetch-timers",
                                         "reset", "search"};

// If parsing fails, the expectation reports the error and an empty plan is returned. Later checks
// then fail on it rather than crash.
SignJobsPlan planOf(const std::vector<std::string>& args, const std::filesystem::path& dataDir = "/nowhere") {
  const CliParse parse = parseCliOptions(args, dataDir);
  EXPECT_TRUE(parse.options) << parse.error;
  return parse.options ? planSignJobs(*parse.options, args, SignCommands) : SignJobsPlan{};
}

// Each child line starts with --json --quiet, each once even if the caller gave them. It keeps
// exactly one sign option, drops --jobs and any other sign options, and keeps the rest in order.
// {port} in a file name is replaced by the file form of that child's sign.
TEST(SignJobs, EachChildHasTheSameCommandLineWithOneSignOfItsOwn) {
  const SignJobsPlan plan = planOf({"--quiet", "--port", "3", "--jobs", "1", "--data-dir", "/d", "send-texts",
                                    "{port}.tsp", "--device", "/dev/pts/4", "--verify", "--json", "--baud", "9600"});
  ASSERT_EQ(plan.refusal, "");
  ASSERT_EQ(plan.jobs.size(), 2u);
  EXPECT_EQ(plan.jobs[0].arguments,
            (std::vector<std::string>{"--json", "--quiet", "--port", "3", "--data-dir", "/d", "send-texts",
                                      "COM3.tsp", "--verify", "--baud", "9600"}));
  EXPECT_EQ(plan.jobs[1].arguments,
            (std::vector<std::string>{"--json", "--quiet", "--device", "/dev/pts/4", "--data-dir", "/d", "send-texts",
                                      "dev_pts_4.tsp", "--verify", "--baud", "9600"}));
  EXPECT_EQ(plan.jobs[0].name, "COM 3");
  EXPECT_EQ(plan.jobs[1].name, "/dev/pts/4");
  EXPECT_EQ(plan.jobs[1].label, "/dev/pts/4");
}

TEST(SignJobs, FileFormOfASign) {
  struct Case {
    SignChoice sign;
    const char* form;
  } cases[] = {
      {{7, {}}, "COM7"},
      {{std::nullopt, "/dev/ttyUSB0"}, "dev_ttyUSB0"},
      {{std::nullopt, "rfc2217://laden-berlin.example:4001"}, "rfc2217_laden-berlin.example_4001"},
      {{std::nullopt, "tcp://[::1]:2001"}, "tcp_1_2001"},
  };
  for (const Case& c : cases) EXPECT_EQ(signFileForm(c.sign), c.form);
}

// ports.map maps ports to devices, and the line that is not a mapping is skipped. Jobs come out
// ordered by port number, so COM2 comes before COM5. A child gets only --port, while the device
// shows in its label.
TEST(SignJobs, AllTakesEveryPortOfTheMapWithItsDevice) {
  testing::TempDir dir;
  testing::writeAll(dir / "ports.map", "COM5=/dev/ttyUSB0\nCOM2=/dev/two\nunsinn\n");
  const SignJobsPlan plan = planOf({"--all", "status"}, dir.path());
  ASSERT_EQ(plan.refusal, "");
  ASSERT_EQ(plan.jobs.size(), 2u);
  EXPECT_EQ(plan.jobs[0].label, "COM 2 (/dev/two)");
  EXPECT_EQ(plan.jobs[1].label, "COM 5 (/dev/ttyUSB0)");
  EXPECT_EQ(plan.jobs[1].arguments, (std::vector<std::string>{"--json", "--quiet", "--port", "5", "status"}));
}

// Every refusal must leave the plan without jobs. A missing ports.map and a map with no valid line
// get different messages.
TEST(SignJobs, RefusesWhatCannotRunOnSeveralSigns) {
  testing::TempDir dir;
  testing::TempDir emptyMap;
  testing::writeAll(emptyMap / "ports.map", "unsinn\n");
  const std::string several = "mehrere Anzeigen (--port oder --device mehrfach, --all) passen nicht dazu";
  struct Case {
    std::vector<std::string> args;
    std::filesystem::path dataDir;
    std::string refusal;
  } cases[] = {
      {{"--port", "1", "--port", "2", "render", "a.tsp"}, "/d", "render arbeitet ohne Anzeige; " + several},
      {{"--port", "1", "--port", "2", "show-texts", "a.tsp"}, "/d", "show-texts arbeitet ohne Anzeige; " + several},
      {{"--port", "1", "--port", "2", "set-text", "a.tsp"}, "/d", "set-text arbeitet ohne Anzeige; " + several},
      {{"--port", "1", "--port", "2", "search"}, "/d", "search sucht die Anzeige selbst; " + several},
      {{"--port", "1", "--port", "2", "blinken"}, "/d", "Unbekannter Befehl blinken"},
      {{"--all", "status"}, dir.path(),
       "--all braucht die Schnittstellenliste ports.map in " + dir.path().string() +
           "; ohne sie gibt es keine Anzeigen, nur Vorgaben"},
      {{"--all", "status"}, emptyMap.path(), "--all: " + (emptyMap / "ports.map").string() + " nennt keine Schnittstelle"},
      {{"--port", "1", "--port", "2", "fetch-texts", "out/a.tsp"}, "/d",
       "fetch-texts schreibt für jede Anzeige in dieselbe Datei out/a.tsp; {port} im Dateinamen steht für die "
       "Anzeige (etwa out/a-{port}.tsp)"},
      {{"--port", "1", "--port", "2", "fetch-graphics", "g.dgr"}, "/d",
       "fetch-graphics schreibt für jede Anzeige in dieselbe Datei g.dgr; {port} im Dateinamen steht für die "
       "Anzeige (etwa g-{port}.dgr)"},
      {{"--port", "1", "--port", "2", "--trace", "t.txt", "status"}, "/d",
       "--trace schreibt für jede Anzeige in dieselbe Datei t.txt; {port} im Dateinamen steht für die Anzeige "
       "(etwa t-{port}.txt)"},
      // Two devices whose file forms are the same would still write one file.
      {{"--device", "/dev/a_b", "--device", "/dev/a/b", "fetch-timers", "{port}.txt"}, "/d",
       "fetch-timers schreibt für /dev/a_b und /dev/a/b in dieselbe Datei dev_a_b.txt"},
  };
  for (const Case& c : cases) {
    const SignJobsPlan plan = planOf(c.args, c.dataDir);
    EXPECT_EQ(plan.refusal, c.refusal);
    EXPECT_TRUE(plan.jobs.empty()) << c.refusal;
  }
}

// With {port} in both the trace and the output name, each child writes its own files, so the plan
// is accepted.
TEST(SignJobs, FilesWithThePlaceholderAreOnePerSign) {
  const SignJobsPlan plan =
      planOf({"--port", "1", "--device", "/dev/x", "--trace", "t-{port}.txt", "fetch-texts", "a-{port}.tsp"});
  ASSERT_EQ(plan.refusal, "");
  ASSERT_EQ(plan.jobs.size(), 2u);
  EXPECT_EQ(plan.jobs[0].arguments, (std::vector<std::string>{"--json", "--quiet", "--port", "1", "--trace",
                                                               "t-COM1.txt", "fetch-texts", "a-COM1.tsp"}));
  EXPECT_EQ(plan.jobs[1].arguments, (std::vector<std::string>{"--json", "--quiet", "--device", "/dev/x", "--trace",
                                                               "t-dev_x.txt", "fetch-texts", "a-dev_x.tsp"}));
}

}  // namespace
}  // namespace lumivox
