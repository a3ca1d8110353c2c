#include "cli/chosen_port.h"

#include <iostream>

#include "app/settings_file.h"
#include "common/data_file_names.h"
#include "link/port_problem.h"

namespace lumivox {

int openChosenPort(CliContext& context) {
  int port = 1;
  if (context.options.port) {
    port = *context.options.port;
  } else if (!context.options.device) {
    SettingsFile settingsFile(context.options.dataDir / file_names::settings);
    context.settings.portText = settingsFile.storedPortText();
    port = portNumber(context.settings);
  }
  context.link.openDisplayPort(port, settingsText(context.settings));
  if (!context.port.isOpen()) {
    std::cerr << "lumivox-cli: " << portProblemText(context.port.lastOpenProblem(), port) << std::endl;
  }
  return port;
}

}  // namespace lumivox
