#include "cli/chosen_port.h"

#include "app/settings_file.h"
#include "cli/command_report.h"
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
  // When it did not open, the exchange that follows fails at once; its message says where.
  commandReport().setPlace(placeOf(context, port));
  return port;
}

SignPlace placeOf(const CliContext& context, int port) {
  if (context.options.device) return {std::nullopt, *context.options.device};
  std::string device = context.port.devicePath();
  if (device.empty()) device = context.port.lastOpenProblem().device;
  return {port, device};
}

}  // namespace lumivox
