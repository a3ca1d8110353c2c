/*
 * Implements show-texts and set-text, which work on a text memory file without a sign. Both split
 * their arguments with --slot as the one value option, check the slot with slotOption and load the
 * file through readSlots. show-texts prints or reports the texts in the slot notation, while
 * set-text parses the new text, checks it against the memory and writes the whole memory back.
 * Every refusal is reported and returns ExitUsage.
 */
#include "cli/slot_text_commands.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <system_error>

#include "cli/command_arguments.h"
#include "cli/command_report.h"
#include "cli/error_report.h"
#include "cli/exit_codes.h"
#include "cli/json_string.h"
#include "textmem/text_files.h"
#include "textmem/text_notation.h"

namespace lumivox {

namespace {

const std::string SlotOption = "--slot";

// The slots of FILE; a file of 0 bytes, as the program leaves its VA2000.TSP after the first start, is an
// empty text memory. Nothing after the message why the file was refused.
std::optional<Slots> readSlots(const std::filesystem::path& file) {
  std::error_code error;
  // Only a regular file whose size is read without error as 0 takes this path; anything else, a
  // missing file included, goes to the reader.
  if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error) {
    return Slots{};
  }
  // The reader takes a directory and a file name; a bare name is read from the current directory.
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  TextFileResult read = readTextMemoryFile(directory, file.filename().string());
  if (!read.slots) {
    // A refusal is reported tagged "file" with the path appended; without a message nothing is
    // reported.
    if (read.message) reportError({read.message->text + " (" + file.string() + ")", "file"});
    return std::nullopt;
  }
  return std::move(*read.slots);
}

std::optional<int> slotOption(const std::string& command, const CommandArguments& split) {
  const auto value = split.values.find(SlotOption);
  if (value == split.values.end()) return std::nullopt;
  // An absent --slot and an invalid one both give nothing; only the invalid one is reported, and
  // callers tell them apart by whether --slot was given.
  const auto slot = numberIn(value->second, 0, slotCount - 1);
  if (!slot) reportUsageError(command + ": --slot erwartet eine Zahl von 0 bis 50");
  return slot;
}

std::string slotLabel(int slot) {
  char text[4];
  // Two digits with a leading zero, e.g. 7 gives "07"; the buffer holds up to three digits and the
  // terminator.
  std::snprintf(text, sizeof text, "%02d", slot);
  return text;
}

// The texts of one slot, or of every slot that holds one, as [{"slot": N, "text": "…"}, …] in the notation.
std::string textsAsJson(const Slots& slots, std::optional<int> only) {
  std::string json = "[";
  for (int number = 0; number < slotCount; ++number) {
    const Bytes& text = slots[static_cast<std::size_t>(number)];
    // With a slot chosen, just that slot is listed even when empty; otherwise empty slots are
    // skipped.
    if (only ? number != *only : text.empty()) continue;
    // Anything after the opening bracket means an entry was written, so a separator is due.
    if (json.size() > 1) json += ", ";
    json += "{\"slot\": " + std::to_string(number) + ", \"text\": " + jsonString(slotNotation(text)) + "}";
  }
  return json + "]";
}

// Standard input without the one line end a shell or an editor puts after the text.
std::string standardInputText() {
  std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  // Only one line end is removed, CR LF before LF: "abc\n\n" keeps "abc\n".
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
    text.resize(text.size() - 2);
  } else if (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  return text;
}

}  // namespace

int commandShowTexts(const CliOptions& options) {
  const CommandArguments split = splitArguments(options.arguments, {SlotOption}, {});
  if (!split.error.empty() || split.words.size() != 1) {
    reportUsageError("show-texts erwartet genau eine Datei" + (split.error.empty() ? "" : " (" + split.error + ")"));
    return ExitUsage;
  }
  const std::optional<int> slot = slotOption("show-texts", split);
  // An invalid --slot was already reported by slotOption.
  if (split.values.count(SlotOption) && !slot) return ExitUsage;
  commandReport().addText("file", split.words[0]);
  const auto slots = readSlots(split.words[0]);
  if (!slots) return ExitUsage;

  if (options.json) {
    commandReport().addJson("texts", textsAsJson(*slots, slot));
    return ExitOk;
  }
  if (slot) {
    // A single slot prints its text without a label, even when empty.
    std::cout << slotNotation((*slots)[static_cast<std::size_t>(*slot)]) << '\n';
    return ExitOk;
  }
  for (int number = 0; number < slotCount; ++number) {
    const Bytes& text = (*slots)[static_cast<std::size_t>(number)];
    if (!text.empty()) std::cout << slotLabel(number) << ' ' << slotNotation(text) << '\n';
  }
  return ExitOk;
}

int commandSetText(const CliOptions& options) {
  const CommandArguments split = splitArguments(options.arguments, {SlotOption}, {});
  if (!split.error.empty() || split.words.size() != 2 || !split.values.count(SlotOption)) {
    reportUsageError("set-text erwartet DATEI --slot N TEXT" + (split.error.empty() ? "" : " (" + split.error + ")"));
    return ExitUsage;
  }
  const std::optional<int> slot = slotOption("set-text", split);
  if (!slot) return ExitUsage;
  const std::filesystem::path file = split.words[0];
  commandReport().addText("file", file.string());
  commandReport().addNumber("slot", *slot);
  std::error_code error;
  // A missing file starts from an empty memory, which is how set-text creates it.
  std::optional<Slots> slots = std::filesystem::exists(file, error) ? readSlots(file) : Slots{};
  if (!slots) return ExitUsage;

  const std::string text = split.words[1] == "-" ? standardInputText() : split.words[1];
  const NotationParse parse = parseSlotNotation(text);
  // A notation error is checked first; otherwise textMemoryOverflow judges the parsed text against
  // the memory and the slot it replaces, and the file is not touched on refusal.
  const std::optional<NotationError> refusal = parse.error ? parse.error : textMemoryOverflow(*slots, *slot, parse);
  if (refusal) {
    reportUsageError("set-text: " + refusal->message + "; " + file.string() + " bleibt unverändert");
    return ExitUsage;
  }
  (*slots)[static_cast<std::size_t>(*slot)] = *parse.bytes;
  // The whole memory is written back, not just the changed slot.
  if (const auto message = writeTextMemoryFile(file, *slots)) {
    reportError({message->text + " (" + file.string() + ")", "file"});
    return ExitUsage;
  }
  if (!options.quiet) {
    (options.json ? std::cerr : std::cout) << "Text " << *slot << " gespeichert in " << file.string() << '\n';
  }
  return ExitOk;
}

}  // namespace lumivox
