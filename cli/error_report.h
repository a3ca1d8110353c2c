#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/message.h"
#include "link/link_failure.h"
#include "link/serial_port.h"

namespace lumivox {

// What every error line of lumivox-cli begins with.
inline constexpr const char* ErrorLinePrefix = "lumivox-cli: ";

// One error of lumivox-cli: a line "lumivox-cli: MESSAGE" on standard error, and the error of the run's report,
// which --json prints as {"error": NAME, ..., "message": MESSAGE}.
struct CliError {
  std::string message;
  // The name scripts read, e.g. "verify-differs"; empty leaves the name to the exit status.
  std::string name = {};
  // Further fields of the object, before the message, e.g. the address of "verify-differs".
  std::vector<std::pair<std::string, std::string>> fields = {};
};

// Every error of the command line goes through here.
void reportError(const CliError& error);

// A wrong call or a refused option.
void reportUsageError(const std::string& message);
// A message of the logic, e.g. a file that cannot be read or written ("file").
void printMessage(const Message& message, const std::string& name = "file");

// The link's failures on the command line: where the sign was sought, the link's error box and the cause, except
// a port that did not open, which is said with its own problem and remedy.
class LinkFailureReport {
 public:
  explicit LinkFailureReport(const SerialPort& port) : port_(port) {}
  void operator()(LinkFailure failure) const;
  // A failure the command words itself; the place is put before it.
  void operator()(LinkFailure failure, const std::string& message) const;

 private:
  const SerialPort& port_;
};

}  // namespace lumivox
