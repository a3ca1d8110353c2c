/*
 * Implements the backup, restore and show-backup commands. Backup queries the sign's status and
 * reads its whole memory image. It then stores the image with the sign's column count, firmware
 * version, active text memory and the moment it was taken. Restore checks the backup file and the
 * sign's status before anything is sent, then writes each chosen area from the RestoreAreas table
 * in turn. It waits out the sign's countdown after each area and mirrors each written area into
 * the local memory image file. Show-backup only reads the file and prints its summary as text or
 * JSON.
 */
#include "cli/backup_commands.h"

#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/backup_summary.h"
#include "app/sign_backup.h"
#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/command_report.h"
#include "cli/console_transfer_view.h"
#include "cli/error_report.h"
#include "cli/exit_codes.h"
#include "cli/send_verify.h"
#include "cli/status_query.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "graphics/graphic_set.h"
#include "link/write_check.h"
#include "textmem/image_fetch.h"
#include "textmem/text_memory.h"
#include "timers/parameter_block.h"
#include "timers/timer_table.h"

namespace lumivox {

namespace {

constexpr const char* OnlyOption = "--only";
constexpr const char* ForceFlag = "--force";

// One area of the sign that restore writes, in the order it writes them.
struct RestoreArea {
  const char* word;  // in --only
  const char* name;  // in the confirmation
  std::uint32_t address;
  std::size_t size;
  WriteTiming timing;
};

// The order of this table is the write order whatever order --only lists. For example, "--only
// timers,texts" still writes the texts first and the timers second.
constexpr RestoreArea RestoreAreas[] = {
    {"texts", "Texte", TextAreaAddress, MemoryImage::textAreaSize, write_timing::texts},
    {"graphics", "Grafik", GraphicAreaAddress, MemoryImage::graphicAreaSize, write_timing::graphics},
    {"timers", "Timer", ParameterBlockAddress, MemoryImage::parameterBlockSize, write_timing::timers},
};

// Where the area stands in the memory image, which begins at the display's first address.
std::size_t imageOffsetOf(const RestoreArea& area) { return area.address - MemoryBaseAddress; }

// The areas --only names, all without it; nothing after a usage message.
std::optional<std::vector<const RestoreArea*>> chosenAreas(const CommandArguments& arguments) {
  std::vector<const RestoreArea*> areas;
  const auto only = arguments.values.find(OnlyOption);
  if (only == arguments.values.end()) {
    for (const RestoreArea& area : RestoreAreas) areas.push_back(&area);
    return areas;
  }
  std::set<std::string> words;
  std::istringstream list(only->second);
  // The words go into a set, so "texts,texts" counts once. An empty word, as in "texts,,timers",
  // stays in the set and later causes the usage error.
  for (std::string word; std::getline(list, word, ',');) words.insert(word);
  for (const RestoreArea& area : RestoreAreas) {
    // Erasing the matched words leaves only unknown words in the set.
    if (words.erase(area.word)) areas.push_back(&area);
  }
  // getline yields no empty word after a trailing comma, so "texts," needs its own test. An empty
  // value gives no words and no areas, so areas.empty() is true and back() is never reached.
  if (!words.empty() || areas.empty() || only->second.back() == ',') {
    reportUsageError("--only erwartet texts, graphics und timers, durch Kommas getrennt (nicht: " + only->second + ")");
    return std::nullopt;
  }
  return areas;
}

// The sign's column count and firmware against the backup's; the refusal names both.
std::optional<std::string> mismatchOf(const SignBackup& backup, const StatusReply& status) {
  // Both the column count and the firmware version must match; either difference makes a refusal
  // message.
  if (backup.columns == status.columns && backup.firmwareVersion == status.firmwareVersion) return std::nullopt;
  return "Die Sicherung stammt von einer Anzeige mit " + std::to_string(backup.columns) + " Spalten und Version " +
         std::to_string(backup.firmwareVersion) + ", diese Anzeige hat " + std::to_string(status.columns) +
         " Spalten und Version " + std::to_string(status.firmwareVersion) +
         "; mit --force wird sie trotzdem zurückgeschrieben";
}

// The bytes restore sends for an area. The timer block carries the column count, which stays the sign's own.
Bytes restoredBytes(const SignBackup& backup, const RestoreArea& area, const StatusReply& status) {
  const auto image = backup.image.bytes();
  // The area's bytes are cut from the image at its address minus the base. With --only timers,
  // only the parameter block's bytes are taken.
  const auto first = image.begin() + static_cast<std::ptrdiff_t>(imageOffsetOf(area));
  Bytes data(first, first + static_cast<std::ptrdiff_t>(area.size));
  if (area.address == ParameterBlockAddress) {
    // This matters only with --force across signs with different column counts. The sign keeps its
    // own count and the rest of the block comes from the backup.
    data[parameter_block::columnCountOffset] = static_cast<std::uint8_t>(status.columns);
  }
  return data;
}

}  // namespace

int commandBackup(CliContext& context) {
  const auto file = singleFileArgument(context.options.command, context.options.arguments);
  if (!file) return ExitUsage;
  commandReport().addText("file", file->string());
  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  const std::optional<StatusReply> status = queryStatus(context);
  // Without a status reply, nothing is read from the sign and no backup is written.
  if (!status) return ExitNoDisplay;

  ConsoleTransferView view(context.options);
  view.showProgressPanel("Speicher der Anzeige lesen");
  bool imageFetched = false;
  const FetchedImage fetched =
      fetchDisplayImage(context.link, imageFileOf(context), imageFetched, readProgressOn(view));
  view.hideProgressPanel();
  if (!fetched.image) return ExitNoDisplay;
  commandReport().addNumber("bytes", static_cast<long long>(fetched.image->size()));

  SignBackup backup;
  backup.columns = static_cast<std::uint8_t>(status->columns);
  backup.firmwareVersion = static_cast<std::uint8_t>(status->firmwareVersion);
  backup.activeTextMemory = static_cast<std::uint8_t>(status->activeTextMemory);
  backup.takenAt = backupMoment(context.host.wallClock());
  std::copy(fetched.image->begin(), fetched.image->end(), backup.image.bytes().begin());
  // A failed write of the backup file returns before any confirmation.
  if (const auto message = writeSignBackupFile(*file, backup)) {
    printMessage(*message);
    return ExitUsage;
  }
  context.host.confirm("Sicherung gespeichert in " + file->string());
  // The backup is already saved and confirmed at this point. A failure to write the local memory
  // image still ends with a non-zero status.
  if (!fetched.fileWritten) {
    printMessage(shared_texts::namedFileNotWritten(file_names::memoryImage));
    return ExitUsage;
  }
  return ExitOk;
}

int commandRestore(CliContext& context) {
  const CommandArguments arguments =
      splitArguments(context.options.arguments, {OnlyOption}, {VerifyFlag, ForceFlag});
  // Any argument error or a word count other than one gives the usage message, with the splitter's
  // error appended when there is one.
  if (!arguments.error.empty() || arguments.words.size() != 1) {
    reportUsageError("restore erwartet genau eine Datei" +
                     (arguments.error.empty() ? "" : " (" + arguments.error + ")"));
    return ExitUsage;
  }
  const auto areas = chosenAreas(arguments);
  if (!areas) return ExitUsage;
  // The whole file is checked before a byte goes on the line.
  const SignBackupRead read = readSignBackupFile(arguments.words[0]);
  if (!read.backup) {
    printMessage(*read.message);
    return ExitUsage;
  }
  const SignBackup& backup = *read.backup;
  commandReport().addText("file", arguments.words[0]);

  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  const std::optional<StatusReply> status = queryStatus(context);
  if (!status) return ExitNoDisplay;
  // The mismatch is checked after the status reply and before any area is written, so a refusal
  // leaves the sign untouched.
  if (const auto mismatch = mismatchOf(backup, *status); mismatch && !arguments.has(ForceFlag)) {
    reportUsageError(*mismatch);
    return ExitUsage;
  }

  ConsoleTransferView view(context.options);
  // The recorder collects every block the link writes from here on. Those blocks supply the byte
  // count and the blocks for --verify.
  const WriteRecorder written(context.link);
  bool imageSaved = true;
  std::string restored;
  for (const RestoreArea* area : *areas) {
    const Bytes data = restoredBytes(backup, *area, *status);
    view.showProgressPanel(std::string(area->name) + " zur Anzeige übertragen");
    const LinkOutcome sent = context.link.writeMemoryBlock(area->address, data, area->timing, writeProgressOn(view));
    view.hideProgressPanel();
    // A failed send stops at once, so the areas written before it stay on the sign.
    if (!sent) return ExitNoDisplay;
    // The write comes first in the expression, so every area is mirrored even after an earlier
    // file write failed. Only the combined result is kept.
    imageSaved = writeImageArea(imageFileOf(context), imageOffsetOf(*area), data) && imageSaved;
    // The sign stores what it got and answers nothing meanwhile.
    context.link.waitCountdown();
    restored += (restored.empty() ? "" : ", ") + std::string(area->name);
  }
  commandReport().addNumber("bytes", static_cast<long long>(writtenByteCount(written.blocks())));
  commandReport().addText("areas", restored);
  context.host.confirm("Zurückgeschrieben aus " + arguments.words[0] + ": " + restored);
  // The sign has been fully written and confirmed by now, but a local image file that was not
  // saved still gives a non-zero status.
  if (!imageSaved) {
    printMessage(shared_texts::namedFileNotWritten(file_names::memoryImage));
    return ExitUsage;
  }
  // Verification runs only with --verify and only after the local image was saved.
  return arguments.has(VerifyFlag) ? verifyWrites(context, written.blocks(), false) : ExitOk;
}

// Works on the file alone, without opening a port or querying the sign.
int commandShowBackup(const CliOptions& options) {
  const auto file = singleFileArgument(options.command, options.arguments);
  if (!file) return ExitUsage;
  CommandReport& report = commandReport();
  report.addText("file", file->string());
  const SignBackupRead read = readSignBackupFile(*file);
  if (!read.backup) {
    printMessage(*read.message);
    return ExitUsage;
  }
  const SignBackup& backup = *read.backup;
  const BackupSummary summary = summaryOf(backup);
  const int format = sign_backup_layout::formatVersion;
  // In JSON mode the fields only go into the command report and nothing is printed here. The
  // graphics entry is true when at least one graphic character is drawn.
  if (options.json) {
    report.addNumber("format", format);
    report.addText("date", backup.takenAt);
    report.addNumber("firmware", backup.firmwareVersion);
    report.addNumber("columns", backup.columns);
    report.addNumber("active", backup.activeTextMemory);
    report.addNumber("texts", summary.textsUsed);
    report.addJson("graphics", summary.graphicCharacters > 0 ? "true" : "false");
    report.addNumber("graphicCharacters", summary.graphicCharacters);
    report.addNumber("timers", summary.timersSet);
    report.addJson("timerBlock", summary.timerBlockOn ? "true" : "false");
    return ExitOk;
  }
  std::cout << "Sicherung vom " << backup.takenAt << " (Format " << format << ")\n"
            << "Version: " << int{backup.firmwareVersion} << "\n"
            << "Spalten: " << int{backup.columns} << "\n"
            << "Aktiver Textspeicher: " << int{backup.activeTextMemory} << "\n"
            << "Texte: " << summary.textsUsed << " von " << slotCount << " belegt\n"
            << "Grafik: " << summary.graphicCharacters << " von " << GraphicSet::characterCount
            << " Zeichen gezeichnet\n"
            << "Timer: " << summary.timersSet << " von " << timerCount << " gesetzt, Timerblock "
            << (summary.timerBlockOn ? "ein" : "aus") << std::endl;
  return ExitOk;
}

}  // namespace lumivox
