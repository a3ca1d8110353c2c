/*
 * Every error of the command line is written as a prefixed line on standard error and recorded as
 * the run's error. Link failures are worded here from the link's error box and cause, or, for a
 * port that did not open, from the port's own problem.
 */
#include "cli/error_report.h"

#include <iostream>

#include "cli/command_report.h"
#include "cli/terminal_text.h"
#include "link/link_texts.h"
#include "link/port_problem.h"

namespace lumivox {

void reportError(const CliError& error) {
  std::cerr << ErrorLinePrefix << error.message << std::endl;
  // The report keeps the name and fields for --json; an empty name leaves scripts with the exit
  // status alone.
  commandReport().noteError(error.name, error.message, error.fields);
}

void reportUsageError(const std::string& message) { reportError({message, "usage"}); }

void printMessage(const Message& message, const std::string& name) { reportError({terminalText(message.text), name}); }

void LinkFailureReport::operator()(LinkFailure failure) const {
  const std::optional<SignPlace>& place = commandReport().place();
  // The port problem text needs the COM number, so it is used only when the report already knows
  // the place.
  if (failure == LinkFailure::PortNotOpen && place) {
    const std::string problem = portProblemText(port_.lastOpenProblem(), place->port);
    // An empty text means no problem was recorded, and the general wording below is used instead.
    if (!problem.empty()) {
      reportError({problem, std::string(linkFailureName(failure))});
      return;
    }
  }
  std::string message = terminalText(link_texts::transferError.text);
  // Drops the box text's leading spaces; a text of spaces alone becomes empty, because erasing
  // from 0 to npos clears it.
  message.erase(0, message.find_first_not_of(' '));
  message += " (" + std::string(linkFailureCause(failure)) + ")";
  (*this)(failure, message);
}

void LinkFailureReport::operator()(LinkFailure failure, const std::string& message) const {
  const std::optional<SignPlace>& place = commandReport().place();
  reportError({place ? place->text() + ": " + message : message, std::string(linkFailureName(failure))});
}

}  // namespace lumivox
