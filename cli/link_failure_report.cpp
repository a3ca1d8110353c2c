/*
 * Reports a failed exchange as its message on standard error and, under --json, as an object on
 * standard output. The object pairs the failure's name with the same message.
 */
#include "cli/link_failure_report.h"

#include <iostream>

#include "cli/json_string.h"
#include "cli/terminal_text.h"
#include "link/link_texts.h"

namespace lumivox {

void reportLinkFailure(const CliOptions& options, LinkFailure failure, const std::string& message) {
  std::cerr << message << std::endl;
  if (options.json) {
    std::cout << "{\"error\": " << jsonString(std::string(linkFailureName(failure)))
              << ", \"message\": " << jsonString(message) << "}" << std::endl;
  }
}

void reportTransferError(const CliOptions& options, LinkFailure failure) {
  // The message is the terminal form of the link's error box with the failure's cause in
  // parentheses.
  reportLinkFailure(options, failure,
                    terminalText(link_texts::transferError.text) + " (" +
                        std::string(link_texts::failureCause(failure)) + ")");
}

}  // namespace lumivox
