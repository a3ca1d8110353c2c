#pragma once

#include "app/program_settings.h"
#include "app/settings_file.h"
#include "link/display_link.h"

namespace lumivox {

// Makes `port` the display's port: the settings name it, the link reopens it with the settings' line, and
// record 7 keeps it for the next start.
void switchToPort(int port, ProgramSettings& settings, SettingsFile& settingsFile, DisplayLink& link);

}  // namespace lumivox
