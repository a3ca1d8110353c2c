#include "cli/error_report.h"

#include <iostream>

#include "cli/json_string.h"
#include "cli/terminal_text.h"
#include "link/link_texts.h"
#include "link/port_problem.h"

namespace lumivox {

namespace {

constexpr const char* ProgramPrefix = "lumivox-cli: ";

}  // namespace

void reportError(const CliError& error, bool json) {
  const bool prefixed = error.prefix != CliError::Prefix::None;
  if (error.onTerminal) std::cerr << (prefixed ? ProgramPrefix : "") << error.message << std::endl;
  if (!json || error.name.empty()) return;
  std::cout << "{\"error\": " << jsonString(error.name);
  for (const auto& [field, value] : error.fields) std::cout << ", " << jsonString(field) << ": " << jsonString(value);
  const std::string objectPrefix = error.prefix == CliError::Prefix::LineAndObject ? ProgramPrefix : "";
  std::cout << ", \"message\": " << jsonString(objectPrefix + error.message) << "}" << std::endl;
}

void reportUsageError(const std::string& message) { reportError({message, CliError::Prefix::Line}, false); }

void printMessage(const Message& message) { reportError({message.text}, false); }

void LinkFailureReport::operator()(LinkFailure failure) const {
  if (failure == LinkFailure::PortNotOpen && chosenPort_) {
    const std::string problem = portProblemText(port_.lastOpenProblem(), *chosenPort_);
    if (!problem.empty()) {
      reportError({problem, CliError::Prefix::LineAndObject, std::string(linkFailureName(failure))}, json_);
      return;
    }
  }
  (*this)(failure,
          terminalText(link_texts::transferError.text) + " (" + std::string(linkFailureCause(failure)) + ")");
}

void LinkFailureReport::operator()(LinkFailure failure, const std::string& message) const {
  reportError({message, CliError::Prefix::None, std::string(linkFailureName(failure))}, json_);
}

}  // namespace lumivox
