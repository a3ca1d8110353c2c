#include "cli/chosen_port.h"

#include "app/settings_file.h"
#include "common/data_file_names.h"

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
  // When it did not open, the exchange that follows fails at once; its message is why.
  context.failures.portChosen(port);
  return port;
}

}  // namespace lumivox
