#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/message.h"
#include "link/display_link.h"
#include "link/write_timing.h"
#include "timers/parameter_block.h"
#include "timers/timer_table.h"
#include "timers/timer_texts.h"

namespace lumivox {

// The column count every block carries is the display's own. The program takes it from the status reply:
// queryDisplayStatus(5, 40); when identifiesDisplay(answer, ticks) accepts the answer, its second byte is
// the column count (see searchDisplay in link/display_search.cpp, which keeps it
// in ProgramSettings::columnCount, and commandStatus in cli/display_commands.cpp).

enum class TimerTransferResult {
  Done,
  LinkFailed,       // the exchange failed; the link has shown its error box and nothing local changed
  ImageFileFailed,  // the exchange succeeded but "anzeige.dat" could not be written
};

// The table as the timer window opens it: from the parameter block of the image file (a missing or short
// file reads as zeros there).
TimerTable loadTimerTable(const std::filesystem::path& imageFile);

// Leaving the timer window: the block goes into the image file only; nothing is sent or validated.
// False when the file could not be written.
bool storeTimerTable(const std::filesystem::path& imageFile, const TimerTable& table, std::uint8_t columnCount);

// Sends a parameter block to address 0xBC00 and, once the display has it, writes it into the image file.
// The link timer is off and the pointer normal afterwards.
TimerTransferResult sendParameterBlock(DisplayLink& link, const ParameterBlock& block, const WriteTiming& timing,
                                       const std::filesystem::path& imageFile);

// "Timer zur Anzeige senden": sends the block for the table to address 0xBC00 and, once the display has it,
// writes it into the image file. Rows travel as they are; no message on success. The link timer is off and
// the pointer normal afterwards.
TimerTransferResult sendTimerTable(DisplayLink& link, const TimerTable& table, std::uint8_t columnCount,
                                   const std::filesystem::path& imageFile);

// "Timer aus Anzeige laden": reads the whole display memory; on success the image file is replaced,
// imageFetched is set and the table is filled from the block read (alte_werte). On a failed exchange
// the table is unchanged. When only the file could not be written the table is still filled.
TimerTransferResult fetchTimerTable(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                                    TimerTable& table, const DisplayLink::ReadProgress& progress = {});

// What a timer transfer through a timer table file came to: the file's message when it was refused or could
// not be written, otherwise the result of the exchange.
struct TimerFileTransfer {
  std::optional<Message> fileMessage;
  std::optional<TimerTransferResult> transfer;  // none when the file was refused before any exchange

  friend bool operator==(const TimerFileTransfer&, const TimerFileTransfer&) = default;
};

// Sends a timer table file as the timer window would after opening it: the table from the image file, the
// file read over it (the AL mark and whatever a short file lacks stay as they were), then sendTimerTable.
// A refused file sends nothing.
TimerFileTransfer sendTimerTableFile(DisplayLink& link, const std::filesystem::path& timerFile,
                                     const std::filesystem::path& imageFile, std::uint8_t columnCount);

// Fetches the table from the display (fetchTimerTable) and saves it as a timer table file; a failed exchange
// writes no file.
TimerFileTransfer fetchTimerTableFile(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                                      const std::filesystem::path& timerFile,
                                      const DisplayLink::ReadProgress& progress = {});

}  // namespace lumivox
