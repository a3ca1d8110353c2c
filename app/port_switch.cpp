/*
 * Points the settings, the open link and record 7 at one port, in that order.
 */
#include "app/port_switch.h"

namespace lumivox {

void switchToPort(int port, ProgramSettings& settings, SettingsFile& settingsFile, DisplayLink& link) {
  settings.port = port;
  link.openDisplayPort(port, lineSettingsOf(settings));
  settingsFile.writePort(port);
}

}  // namespace lumivox
