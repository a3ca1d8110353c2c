#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/port_choices.h"
#include "app/start_sequence.h"
#include "common/message.h"
#include "common/rgb.h"
#include "link/display_link.h"
#include "link/display_search.h"
#include "link/transfer_view.h"
#include "textmem/editor_session.h"
#include "textmem/text_transfer.h"
#include "timers/timer_transfer.h"

namespace lumivox {

// The running program as the windows see it: they read its state and change it only through the named
// changes here, which also keep "VA2000.ini" up to date. The state itself is what the start sequence set up.
class ProgramModel {
 public:
  explicit ProgramModel(StartSequence& start) : start_(start) {}

  const ProgramSettings& settings() const { return start_.settings; }
  const DataFiles& files() const { return start_.files; }
  const LedDrawing& ledDrawing() const { return start_.ledDrawing; }

  // The start sequence around the display search.
  void beginStart() { start_.begin(); }
  void finishStart() { start_.finish(); }
  const std::optional<Message>& startWriteFailure() const { return start_.writeFailure; }

  // The display search: the port found is reopened and stored, and the column count follows the display.
  SearchOutcome searchDisplay(DisplayLink& link,
                              const std::function<void(int port, const std::string& line)>& onPortTried = {});
  // The port settings window closed: its options always become the settings. Accepted with "&Ok", the
  // chosen port is reopened and stored and the column count taken.
  void closePortSettings(const PortChoice& choice, std::optional<int> acceptedColumnCount, DisplayLink& link);
  // The service code word was entered.
  void unlockService() { start_.settings.serviceUnlocked = true; }

  // The active text file: one chosen, or, after a fetch, the texts read from the display.
  void useTextFile(const std::filesystem::path& file);
  TransferOutcome fetchTexts(DisplayLink& link, EditorSession& session, TransferView& view);
  // The active graphic set file: one chosen, one the pixel editor saved, or, after a fetch, the display's.
  void useGraphicFile(const std::filesystem::path& file);
  void useSavedGraphicSet(const std::filesystem::path& pathWithoutExtension);
  bool fetchGraphicSet(DisplayLink& link, TransferView& view);

  // The timer window's fetch: the table from the display's memory.
  TimerTransferResult fetchTimers(DisplayLink& link, TimerTable& table, const DisplayLink::ReadProgress& progress);

  // Whether the image file holds the display memory read in this run: every fetch sets it, and a graphic
  // fetch takes its set from that image instead of reading the display again. The editor forgets it when it
  // opens.
  bool imageFetched() const { return imageFetched_; }
  void forgetFetchedImage() { imageFetched_ = false; }

  // The editor's records in "VA2000.ini".
  std::int32_t storedSlot() const;
  void storeSlot(int slot);
  std::size_t storedCursor() const;
  void storeCursor(std::size_t cursor);
  // The two sliders of the simulation, each within 0..maximum.
  int storedTextSlider(int maximum) const;
  int storedEffectSlider(int maximum) const;
  void storeSliders(int textSlider, int effectSlider);
  // Whether the first running text option (record 9 holds 48) or the second (49) was chosen last.
  bool firstRunningTextChosen() const;
  void storeRunningTextChoice(bool first);
  // The LED colours the simulation returns to when the editor opens again.
  void storeLedColours(Rgb lit, Rgb dark);

  // The message when a write to "VA2000.ini" failed since the last call (once until a write succeeds again).
  std::optional<Message> takeSettingsWriteFailure() { return start_.settingsFile.takeWriteFailure(); }

 private:
  // The simulated display takes the display's column count whenever that changes.
  void simulationFollowsColumnCount();

  StartSequence& start_;
  bool imageFetched_ = false;
};

}  // namespace lumivox
