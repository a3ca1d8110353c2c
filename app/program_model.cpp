/*
 * ProgramModel holds the start state: settings, settings file, data file paths and LED colours. It
 * wraps the display operations so their effects land there. A search or an accepted port setting
 * makes the simulation's column count follow the display's. Fetches redirect the active text or
 * graphic file only on success, and all of them share imageFetched_. Numbered settings records
 * keep the slot, cursor, sliders and running-text choice, and some are clamped when read.
 */
#include "app/program_model.h"

#include <algorithm>

#include "app/display_search_run.h"
#include "app/graphic_set_fetch.h"
#include "app/port_switch.h"
#include "common/data_file_names.h"

namespace lumivox {

namespace {

constexpr std::int32_t FirstRunningText = 48;
constexpr std::int32_t SecondRunningText = 49;

}  // namespace

SearchOutcome ProgramModel::searchDisplay(DisplayLink& link,
                                          const std::function<void(int, const std::string&)>& onPortTried) {
  ProgramSettings& settings = start_.settings;
  const SearchOutcome outcome = runDisplaySearch(settings, start_.settingsFile, link, onPortTried);
  // Runs even when no display was found, so the simulation takes the fallback 95 columns.
  simulationFollowsColumnCount();
  return outcome;
}

void ProgramModel::closePortSettings(const PortChoice& choice, std::optional<int> acceptedColumnCount,
                                     DisplayLink& link) {
  ProgramSettings& settings = start_.settings;
  storePortChoice(choice, settings);
  // Without an accepted column count only the options are stored; the port is not reopened.
  if (!acceptedColumnCount) return;
  // The link reopens with the line settings just stored from the choice.
  switchToPort(choice.port, settings, start_.settingsFile, link);
  settings.columnCount = static_cast<std::uint8_t>(*acceptedColumnCount);
  simulationFollowsColumnCount();
}

void ProgramModel::simulationFollowsColumnCount() { start_.settings.simColumns = start_.settings.columnCount; }

void ProgramModel::useTextFile(const std::filesystem::path& file) {
  start_.files.textDir = file.parent_path();
  start_.files.textName = file.filename().string();
}

TransferOutcome ProgramModel::fetchTexts(DisplayLink& link, EditorSession& session, TransferView& view) {
  DataFiles& files = start_.files;
  const TransferOutcome outcome = lumivox::fetchTexts(link, session, files.appPath, imageFetched_, view);
  // Any other outcome keeps the previous text file.
  if (outcome == TransferOutcome::Done) {
    files.textDir = files.appPath;
    files.textName = file_names::fetchedTexts;
  }
  return outcome;
}

void ProgramModel::useGraphicFile(const std::filesystem::path& file) {
  start_.files.graphicDir = file.parent_path();
  start_.files.graphicName = file.filename().string();
}

void ProgramModel::useSavedGraphicSet(const std::filesystem::path& pathWithoutExtension) {
  // The graphic set extension is added before the name becomes active.
  useGraphicFile(file_names::withExtension(pathWithoutExtension, file_names::graphicSetExtension));
}

bool ProgramModel::fetchGraphicSet(DisplayLink& link, TransferView& view) {
  const bool fetched = fetchGraphics(link, start_.files, imageFetched_, view);
  return fetched;
}

TimerTransferResult ProgramModel::fetchTimers(DisplayLink& link, TimerTable& table,
                                              const DisplayLink::ReadProgress& progress) {
  // Fetches into the image file only; no data path changes.
  return fetchTimerTable(link, start_.files.imageFile(), imageFetched_, table, progress);
}

std::int32_t ProgramModel::storedSlot() const { return start_.settingsFile.readNumber(SettingsFile::slotRecord); }

void ProgramModel::storeSlot(int slot) { start_.settingsFile.writeNumber(SettingsFile::slotRecord, slot); }

std::size_t ProgramModel::storedCursor() const {
  // A negative stored cursor reads as 0.
  return static_cast<std::size_t>(std::max(start_.settingsFile.readNumber(SettingsFile::editorCursorRecord), 0));
}

void ProgramModel::storeCursor(std::size_t cursor) {
  start_.settingsFile.writeNumber(SettingsFile::editorCursorRecord, static_cast<std::int32_t>(cursor));
}

int ProgramModel::storedTextSlider(int maximum) const {
  // A stored 500 with a maximum of 100 reads as 100.
  return std::clamp(start_.settingsFile.readNumber(SettingsFile::firstSliderRecord), 0, maximum);
}

int ProgramModel::storedEffectSlider(int maximum) const {
  return std::clamp(start_.settingsFile.readNumber(SettingsFile::secondSliderRecord), 0, maximum);
}

void ProgramModel::storeSliders(int textSlider, int effectSlider) {
  start_.settingsFile.writeNumber(SettingsFile::firstSliderRecord, textSlider);
  start_.settingsFile.writeNumber(SettingsFile::secondSliderRecord, effectSlider);
}

bool ProgramModel::firstRunningTextChosen() const {
  // Any value other than 48 reads as the second running text.
  return start_.settingsFile.readNumber(SettingsFile::runningTextRecord) == FirstRunningText;
}

void ProgramModel::storeRunningTextChoice(bool first) {
  start_.settingsFile.writeNumber(SettingsFile::runningTextRecord, first ? FirstRunningText : SecondRunningText);
}

void ProgramModel::storeLedColours(Rgb lit, Rgb dark) {
  // Only the start state changes; no record is written.
  start_.ledDrawing.ledOnColor = lit;
  start_.ledDrawing.ledOffColor = dark;
}

}  // namespace lumivox
