#pragma once

#include <functional>
#include <string>

#include "app/program_settings.h"
#include "app/settings_file.h"
#include "link/display_link.h"
#include "link/display_search.h"

namespace lumivox {

// The whole display search: clears the flags, tries the ports, and fills ProgramSettings. A found display's
// port is stored in record 7 and opened with the full settings (switchToPort); without a display the column
// count is 95.
SearchOutcome runDisplaySearch(ProgramSettings& settings, SettingsFile& settingsFile, DisplayLink& link,
                               const std::function<void(int port, const std::string& line)>& onPortTried = {},
                               int firstPort = PortMap::firstPort, int lastPort = PortMap::lastPort);

}  // namespace lumivox
