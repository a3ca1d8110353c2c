#include "cli/error_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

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
  std::ostringstream errors;
  std::ostringstream output;
  std::streambuf* const oldErrors = std::cerr.rdbuf(errors.rdbuf());
  std::streambuf* const oldOutput = std::cout.rdbuf(output.rdbuf());
  report();
  std::cerr.rdbuf(oldErrors);
  std::cout.rdbuf(oldOutput);
  return {errors.str(), output.str()};
}

TEST(ErrorReport, EachKindOfErrorIsPrintedAsScriptsAndOperatorsKnowIt) {
  struct Case {
    const char* name;
    CliError error;
    bool json;
    Printed printed;
  } cases[] = {
      {"usage error", {"--port erwartet eine Zahl von 1 bis 16", CliError::Prefix::Line}, true,
       {"lumivox-cli: --port erwartet eine Zahl von 1 bis 16\n", ""}},
      {"file message", {"Die Datei kann nicht geschrieben werden !"}, true,
       {"Die Datei kann nicht geschrieben werden !\n", ""}},
      {"verify difference", {"Gegenprobe fehlgeschlagen", CliError::Prefix::Line, "verify-differs", {{"address", "0xA005"}}},
       true,
       {"lumivox-cli: Gegenprobe fehlgeschlagen\n",
        "{\"error\": \"verify-differs\", \"address\": \"0xA005\", \"message\": \"Gegenprobe fehlgeschlagen\"}\n"}},
      {"verify difference without --json",
       {"Gegenprobe fehlgeschlagen", CliError::Prefix::Line, "verify-differs", {{"address", "0xA005"}}}, false,
       {"lumivox-cli: Gegenprobe fehlgeschlagen\n", ""}},
      {"no display, told by the console already",
       {"Es wurde keine Anzeige gefunden !", CliError::Prefix::None, "no-display", {}, false}, true,
       {"", "{\"error\": \"no-display\", \"message\": \"Es wurde keine Anzeige gefunden !\"}\n"}},
      {"the port's own problem", {"Das Gerät ist belegt", CliError::Prefix::LineAndObject, "port-not-open"}, true,
       {"lumivox-cli: Das Gerät ist belegt\n",
        "{\"error\": \"port-not-open\", \"message\": \"lumivox-cli: Das Gerät ist belegt\"}\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Printed printed = printedBy([&] { reportError(c.error, c.json); });
    EXPECT_EQ(printed.errors, c.printed.errors);
    EXPECT_EQ(printed.output, c.printed.output);
  }
}

TEST(ErrorReport, ALinkFailureCarriesTheErrorBoxAndItsCause) {
  testing::VirtualHost host;
  testing::ScriptedPort port(host);
  const LinkFailureReport report(true, port);
  const Printed printed = printedBy([&] { report(LinkFailure::NoAnswer); });
  const std::string message = " Fehler in der Datenübertragung ! (die Anzeige antwortet nicht)";
  EXPECT_EQ(printed.errors, message + "\n");
  EXPECT_EQ(printed.output, "{\"error\": \"no-answer\", \"message\": \"" + message + "\"}\n");
}

TEST(ErrorReport, APortThatDidNotOpenIsSaidWithItsProblemOnce) {
  testing::VirtualHost host;
  testing::ScriptedPort port(host);
  port.refusals[3] = {OpenProblem::Kind::Busy, "/dev/ttyUSB0", "", ""};
  ASSERT_FALSE(port.open(3, LineSettings{}));
  LinkFailureReport report(true, port);
  const std::string problem =
      "Das Gerät /dev/ttyUSB0 (COM 3) ist belegt: ein anderes Programm hat die Schnittstelle geöffnet.";

  // Before a port is chosen, nothing names one.
  Printed printed = printedBy([&] { report(LinkFailure::PortNotOpen); });
  EXPECT_EQ(printed.errors, " Fehler in der Datenübertragung ! (die Schnittstelle ist nicht geöffnet)\n");

  report.portChosen(3);
  printed = printedBy([&] { report(LinkFailure::PortNotOpen); });
  EXPECT_EQ(printed.errors, "lumivox-cli: " + problem + "\n");
  EXPECT_EQ(printed.output, "{\"error\": \"port-not-open\", \"message\": \"lumivox-cli: " + problem + "\"}\n");

  // Any other failure is the link's.
  printed = printedBy([&] { report(LinkFailure::LineGone); });
  EXPECT_EQ(printed.errors, " Fehler in der Datenübertragung ! (die Verbindung zur Anzeige ist abgerissen)\n");
}

}  // namespace
}  // namespace lumivox
