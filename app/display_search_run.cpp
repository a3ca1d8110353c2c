/*
 * Runs a display search over a port range and writes the result into the settings. Port
 * availability is always stored. A found display sets the column count and firmware version and
 * has its port switched to; otherwise the count falls back to 95 and the display is marked
 * missing.
 */
#include "app/display_search_run.h"

#include "app/port_switch.h"

namespace lumivox {

namespace {

constexpr std::uint8_t MissingDisplayColumns = 95;

}  // namespace

SearchOutcome runDisplaySearch(ProgramSettings& settings, SettingsFile& settingsFile, DisplayLink& link,
                               const std::function<void(int, const std::string&)>& onPortTried, int firstPort,
                               int lastPort) {
  // Marked missing with no ports before trying, which is the state a failed search also ends in.
  settings.displayMissing = true;
  settings.portAvailable.fill(0);

  const SearchOutcome outcome = searchDisplay(link, {lineSettingsOf(settings), firstPort, lastPort, false, onPortTried});
  settings.portAvailable = outcome.portAvailable;
  if (!outcome.foundPort) {
    settings.columnCount = MissingDisplayColumns;
    settings.displayMissing = true;
    return outcome;
  }
  settings.columnCount = static_cast<std::uint8_t>(outcome.status.columns);
  settings.firmwareVersion = static_cast<std::uint8_t>(outcome.status.firmwareVersion);
  settings.displayMissing = false;
  switchToPort(*outcome.foundPort, settings, settingsFile, link);
  return outcome;
}

}  // namespace lumivox
