#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/message.h"
#include "link/link_failure.h"
#include "link/serial_port.h"

namespace lumivox {

// One error of lumivox-cli as it is told: a line on standard error and, with --json and a name, an object on
// standard output that names it for scripts, e.g. {"error": "no-answer", "message": "..."}.
struct CliError {
  // Where the program's name goes before the message: nowhere, on the line, or on the line and in the object.
  enum class Prefix { None, Line, LineAndObject };

  std::string message;
  Prefix prefix = Prefix::None;
  // The name scripts read; empty for an error the object does not report.
  std::string name = {};
  // Further fields of the object, before the message, e.g. the address of "verify-differs".
  std::vector<std::pair<std::string, std::string>> fields = {};
  // False when the operator has been told already (the console host showed the message).
  bool onTerminal = true;
};

// Every error of the command line goes through here.
void reportError(const CliError& error, bool json);

// A wrong call or a refused option: the line after the program's name.
void reportUsageError(const std::string& message);
// A message of the logic (a file that cannot be read or written), its text alone.
void printMessage(const Message& message);

// The link's failures on the command line: the link's error box with the cause, except a port that did not
// open, which is said with its own problem and remedy.
class LinkFailureReport {
 public:
  LinkFailureReport(bool json, const SerialPort& port) : json_(json), port_(port) {}
  // The port the command chose, whose open problem a "port-not-open" names.
  void portChosen(int portNumber) { chosenPort_ = portNumber; }
  void operator()(LinkFailure failure) const;
  // A failure the command words itself.
  void operator()(LinkFailure failure, const std::string& message) const;

 private:
  bool json_;
  const SerialPort& port_;
  std::optional<int> chosenPort_;
};

}  // namespace lumivox
