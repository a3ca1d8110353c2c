#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/bytes.h"
#include "textmem/text_memory.h"
#include "textmem/texts.h"

namespace lumivox {

// Far beyond any text memory (6,912 bytes); larger files are no text memory files.
inline constexpr std::size_t maxTextFileBytes = std::size_t{1} << 20;

// Slots read from a file, or the message why the file was refused.
struct TextFileResult {
  std::optional<Slots> slots = std::nullopt;
  std::optional<Message> message = std::nullopt;
};

// The text memory file format: 0x0D, then each slot's bytes followed by 0x0D.
Bytes textMemoryFileBytes(const Slots& slots);
// Reads that format as far as it goes: slots after the end are empty, bytes after the 52nd 0x0D ignored.
// An empty file or one that does not start with 0x0D is refused.
TextFileResult parseTextMemoryFile(std::span<const std::uint8_t> file);
// Reads the text memory file `fileName` in `directory`; refuses files that are missing, unreadable,
// malformed or larger than maxTextFileBytes.
TextFileResult readTextMemoryFile(const std::filesystem::path& directory, std::string_view fileName);
// Writes the whole file atomically; the message when it could not be written (the old file is then kept).
std::optional<Message> writeTextMemoryFile(const std::filesystem::path& file, const Slots& slots);

// The te.ret format: each slot's bytes followed by 0x0D 0x0A.
Bytes teRetBytes(const Slots& slots);
// Reads te.ret: German display bytes become their Windows-1252 form; a file of 51 bytes or less gives empty
// slots, a file that ends early leaves the remaining slots empty.
Slots parseTeRet(std::span<const std::uint8_t> file);
// Reads te.ret in the data directory; a missing or unreadable file gives empty slots.
Slots readTeRet(const std::filesystem::path& dataDirectory);
// Writes te.ret in the data directory atomically; the message when it could not be written.
std::optional<Message> writeTeRet(const std::filesystem::path& dataDirectory, const Slots& slots);

}  // namespace lumivox
