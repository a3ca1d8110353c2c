#include "cli/chosen_port.h"

#include "app/settings_file.h"
#include "cli/link_failure_report.h"
#include "common/data_file_names.h"
#include "link/port_problem.h"

namespace lumivox {

int openChosenPort(CliContext& context) {
  int port = 1;
  if (context.options.port) {
    port = *context.options.port;
  } else if (!context.options.device) {
    SettingsFile settingsFile(context.options.dataDir / file_names::settings);
    port = context.settings.port = settingsFile.storedPort();
  }
  context.link.openDisplayPort(port, lineSettingsOf(context.settings));
  const std::string problemText = portProblemText(context.port.lastOpenProblem(), port);
  if (!context.port.isOpen() && !problemText.empty()) {
    // The exchange that follows fails at once; its message is why the port did not open.
    const std::string problem = "lumivox-cli: " + problemText;
    context.link.setFailureReport([&options = context.options, problem](LinkFailure failure) {
      if (failure == LinkFailure::PortNotOpen) {
        reportLinkFailure(options, failure, problem);
      } else {
        reportTransferError(options, failure);
      }
    });
  }
  return port;
}

}  // namespace lumivox
