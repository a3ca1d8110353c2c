/*
 * Converts the 51 slots to and from two byte formats: the text memory file (a leading 0x0D, then
 * each slot followed by 0x0D) and te.ret (each slot followed by 0x0D 0x0A). Each writer builds the
 * whole byte image first and hands it to writeFileAtomically, turning a failed write into
 * fileNotWritten. The text memory reader refuses bad files with a message, while the te.ret reader
 * falls back to empty slots and maps German display bytes to their Windows-1252 form.
 */
#include "textmem/text_files.h"

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "textmem/char_maps.h"
#include "common/file_read.h"

namespace lumivox {

namespace {

constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;

}  // namespace

Bytes textMemoryFileBytes(const Slots& slots) {
  Bytes file{cr};
  for (const auto& slot : slots) {
    file.insert(file.end(), slot.begin(), slot.end());
    file.push_back(cr);
  }
  return file;
}

TextFileResult parseTextMemoryFile(std::span<const std::uint8_t> file) {
  // A leading 0x0D is the only format check, so an empty file is refused.
  if (file.empty() || file.front() != cr) return {std::nullopt, textmem_texts::notATextMemoryFile};
  Slots slots;
  std::size_t open = 0;
  // Each 0x0D after the leading one moves on to the next slot. For example, 0D 41 0D 42 gives "A"
  // in slot 0 and "B" in slot 1; a last slot without a closing 0x0D still keeps its bytes.
  for (const std::uint8_t byte : file.subspan(1)) {
    if (byte != cr) {
      slots[open].push_back(byte);
    } else if (++open == slots.size()) {
      break;
    }
  }
  return {std::move(slots), std::nullopt};
}

TextFileResult readTextMemoryFile(const std::filesystem::path& directory, std::string_view fileName) {
  const auto content = readFileUpTo(directory / fileName, maxTextFileBytes);
  // TooLarge gets its own message; Missing and Unreadable fall through to fileNotReadable.
  switch (content.status) {
    case ReadStatus::Complete:
      return parseTextMemoryFile(content.bytes);
    case ReadStatus::TooLarge:
      return {std::nullopt, textmem_texts::fileTooLarge};
    case ReadStatus::Missing:
    case ReadStatus::Unreadable:
      break;
  }
  return {std::nullopt, textmem_texts::fileNotReadable};
}

std::optional<Message> writeTextMemoryFile(const std::filesystem::path& file, const Slots& slots) {
  if (writeFileAtomically(file, textMemoryFileBytes(slots))) return std::nullopt;
  return textmem_texts::fileNotWritten;
}

Bytes teRetBytes(const Slots& slots) {
  Bytes file;
  for (const auto& slot : slots) {
    file.insert(file.end(), slot.begin(), slot.end());
    file.push_back(cr);
    file.push_back(lf);
  }
  return file;
}

Slots parseTeRet(std::span<const std::uint8_t> file) {
  Slots slots;
  // A file of 51 bytes or fewer gives all empty slots.
  if (file.size() <= slots.size()) return slots;
  std::size_t at = 0;
  for (auto& slot : slots) {
    while (at < file.size() && file[at] != cr) slot.push_back(DisplayCharMap::toWindowsForm(file[at++]));
    // Once the bytes run out, the remaining slots stay empty.
    if (at == file.size()) break;
    ++at;
    // Only the line feed of the line ending is skipped, so a line ending in a bare 0x0D loses no text.
    if (at < file.size() && file[at] == lf) ++at;
  }
  return slots;
}

Slots readTeRet(const std::filesystem::path& dataDirectory) {
  const auto content = readFileUpTo(dataDirectory / file_names::editorSlots, maxTextFileBytes);
  // content.status is not looked at; parseTeRet gets whatever bytes the read returned.
  return parseTeRet(content.bytes);
}

std::optional<Message> writeTeRet(const std::filesystem::path& dataDirectory, const Slots& slots) {
  if (writeFileAtomically(dataDirectory / file_names::editorSlots, teRetBytes(slots))) return std::nullopt;
  return textmem_texts::fileNotWritten;
}

}  // namespace lumivox
