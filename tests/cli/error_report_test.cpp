/*
 * Checks how the command-line program reports its errors. reportError writes one line with the
 * program's name on standard error. commandReport is one shared report that is begun per command.
 * It collects the place, the results and the first named error, and when the run used --json it
 * prints a single object from finish(). LinkFailureReport turns a link failure into a line that
 * says where the sign was sought and what went wrong.
 */
#include "cli/error_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

#include "cli/command_report.h"
#include "cli/exit_codes.h"
#include "tests/support/scripted_port.h"
#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

struct Printed {
  std::string errors;
  std::string output;
};

// What a report writes on standard error and standard output.
Printed printedBy(const std::function<void()>& report) {
  // Both streams are redirected into strings while report runs and restored afterwards, so later
  // output goes back to the console.
  std::ostringstream errors;
  std::ostringstream output;
  std::streambuf* const oldErrors = std::cerr.rdbuf(errors.rdbuf());
  std::streambuf* const oldOutput = std::cout.rdbuf(output.rdbuf());
  report();
  std::cerr.rdbuf(oldErrors);
  std::cout.rdbuf(oldOutput);
  return {errors.str(), output.str()};
}

// The object a --json run ends with, after the errors it saw.
std::string objectAfter(const std::string& command, const std::function<void()> &run, int exitCode) {
  // The report is begun with JSON output on, and the exit code passed to finish decides the error
  // code when no error was named.
  commandReport().begin(command, true);
  run();
  std::ostringstream object;
  commandReport().finish(exitCode, object);
  const std::string text = object.str();
  // The seconds differ from run to run.
  const std::size_t at = text.find(", \"seconds\": ");
  return at == std::string::npos ? text : text.substr(0, at) + text.substr(text.find_first_of(",}", at + 2));
}

TEST(ErrorReport, EveryErrorIsOneLineWithTheProgramsNameAndTheRunsError) {
  struct Case {
    const char* name;
    CliError error;
    std::string line;
    std::string object;
  } cases[] = {
      {"usage error", {"--port erwartet eine Zahl von 1 bis 16", "usage"},
       "lumivox-cli: --port erwartet eine Zahl von 1 bis 16\n",
       "{\"command\": \"status\", \"ok\": false, \"error\": \"usage\", \"message\": \"--port erwartet eine Zahl "
       "von 1 bis 16\"}\n"},
      {"verify difference", {"Gegenprobe fehlgeschlagen", "verify-differs", {{"address", "0xA005"}}},
       "lumivox-cli: Gegenprobe fehlgeschlagen\n",
       "{\"command\": \"status\", \"ok\": false, \"error\": \"verify-differs\", \"address\": \"0xA005\", "
       "\"message\": \"Gegenprobe fehlgeschlagen\"}\n"},
      {"a message nobody named, exit 1", {"Die Datei \"a\" fehlt"}, "lumivox-cli: Die Datei \"a\" fehlt\n",
       "{\"command\": \"status\", \"ok\": false, \"error\": \"failed\", \"message\": \"Die Datei \\\"a\\\" "
       "fehlt\"}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string object;
    const Printed printed = printedBy([&] { object = objectAfter("status", [&] { reportError(c.error); }, 1); });
    EXPECT_EQ(printed.errors, c.line);
    // The object appears only from finish(), never from reportError.
    EXPECT_EQ(printed.output, "") << "the object is printed once, at the end";
    EXPECT_EQ(object, c.object);
  }
}

TEST(CommandReport, TheFirstNamedErrorStaysAndTheExitStatusNamesTheRest) {
  std::string object;
  printedBy([&] {
    // The second error does not replace the first named one.
    object = objectAfter("send-texts", [] {
      reportError({"Die Anzeige antwortet nicht", "no-answer"});
      reportError({"Gegenprobe nicht möglich", "verify-unread"});
    }, 1);
  });
  EXPECT_NE(object.find("\"error\": \"no-answer\", \"message\": \"Die Anzeige antwortet nicht\""), std::string::npos)
      << object;
  // An error with no code under ExitUsage is reported as "usage".
  printedBy([&] { object = objectAfter("set-text", [] { reportError({"kaputt"}); }, ExitUsage); });
  EXPECT_NE(object.find("\"error\": \"usage\""), std::string::npos) << object;
}

TEST(CommandReport, ASuccessNamesThePlaceAndTheResultsInTheirOrder) {
  commandReport().begin("fetch-texts", true);
  // The place adds port and device. "bytes" is added twice but appears once, with the later value
  // 7424.
  commandReport().setPlace({3, "/dev/ttyUSB0"});
  commandReport().addText("file", "a \"b\".tsp");
  commandReport().addNumber("bytes", 1);
  commandReport().addNumber("bytes", 7424);
  std::ostringstream object;
  commandReport().finish(ExitOk, object);
  EXPECT_EQ(object.str().substr(0, object.str().find(", \"seconds\": ")),
            "{\"command\": \"fetch-texts\", \"ok\": true, \"port\": 3, \"device\": \"/dev/ttyUSB0\", "
            "\"file\": \"a \\\"b\\\".tsp\", \"bytes\": 7424");
  EXPECT_EQ(object.str().find("error"), std::string::npos);

  // Without JSON, finish() writes nothing.
  commandReport().begin("status", false);
  std::ostringstream none;
  commandReport().finish(ExitOk, none);
  EXPECT_EQ(none.str(), "") << "without --json standard output is the operator's";
}

TEST(SignPlace, SaysTheComNumberOnlyWhenOneWasUsed) {
  // The COM number appears only when a port number is given, and the device follows in brackets
  // when it is non-empty.
  EXPECT_EQ((SignPlace{3, "/dev/ttyUSB0"}.text()), "COM 3 (/dev/ttyUSB0)");
  EXPECT_EQ((SignPlace{5, ""}.text()), "COM 5");
  EXPECT_EQ((SignPlace{std::nullopt, "/dev/pts/4"}.text()), "/dev/pts/4");
}

TEST(ErrorReport, ALinkFailureSaysWhereTheSignWasSoughtTheErrorBoxAndItsCause) {
  testing::VirtualHost host;
  testing::ScriptedPort port(host);
  const LinkFailureReport report(port);
  const std::string message = "Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)";
  const auto saysWhere = [&](const SignPlace& place, const std::string& line) {
    SCOPED_TRACE(place.text());
    std::string object;
    const Printed printed = printedBy([&] {
      object = objectAfter("status", [&] {
        commandReport().setPlace(place);
        report(LinkFailure::NoAnswer);
      }, 1);
    });
    EXPECT_EQ(printed.errors, line);
    EXPECT_NE(object.find("\"error\": \"no-answer\""), std::string::npos) << object;
    // When the place has a port this comparison always holds. Without a port, "COM 1" must not
    // appear anywhere in the object.
    EXPECT_EQ(object.find("COM 1"), place.port ? object.find("COM 1") : std::string::npos)
        << "a device given by its path has no COM number: " << object;
  };
  saysWhere({1, "/dev/ttyS0"}, "lumivox-cli: COM 1 (/dev/ttyS0): " + message + "\n");
  saysWhere({std::nullopt, "/dev/pts/1"}, "lumivox-cli: /dev/pts/1: " + message + "\n");
}

TEST(ErrorReport, APortThatDidNotOpenIsSaidWithItsProblemOnce) {
  testing::VirtualHost host;
  testing::ScriptedPort port(host, {});
  // The ports are refused by number: port 3 as busy and port 1 as a missing device.
  port.refusals[3] = {OpenProblem::Kind::Busy, "/dev/ttyUSB0", "", ""};
  port.refusals[1] = {OpenProblem::Kind::NoDevice, "/nonexistent", "", ""};
  const LinkFailureReport report(port);
  const auto saysTheProblem = [&](int portNumber, const SignPlace& place, const std::string& line) {
    SCOPED_TRACE(place.text());
    // The open must fail first, so the port holds the problem that the report then describes.
    ASSERT_FALSE(port.open(portNumber, LineSettings{}));
    std::string object;
    const Printed printed = printedBy([&] {
      object = objectAfter("status", [&] {
        commandReport().setPlace(place);
        report(LinkFailure::PortNotOpen);
      }, 1);
    });
    EXPECT_EQ(printed.errors, line);
    EXPECT_NE(object.find("\"error\": \"port-not-open\""), std::string::npos) << object;
  };
  saysTheProblem(3, {3, "/dev/ttyUSB0"},
                 "lumivox-cli: Das Gerät /dev/ttyUSB0 (COM 3) ist belegt: ein anderes Programm hat die Schnittstelle "
                 "geöffnet.\n");
  // Here the place has no port number, so the text names only the device.
  saysTheProblem(1, {std::nullopt, "/nonexistent"},
                 "lumivox-cli: Das Gerät /nonexistent gibt es nicht. Ist der Adapter eingesteckt?\n");

  // Any other failure is the link's.
  const Printed printed = printedBy([&] { report(LinkFailure::LineGone); });
  EXPECT_EQ(printed.errors,
            "lumivox-cli: /nonexistent: Fehler in der Datenübertragung ! (die Verbindung zur Anzeige ist abgerissen)\n");
}

}  // namespace
}  // namespace lumivox
