#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/bytes.h"
#include "textmem/text_files.h"
#include "textmem/text_memory.h"
#include "textmem/texts.h"

namespace lumivox {

// The 6,912-byte text area as the display gets it: for each slot 0x0D and its bytes with German letters in
// display form, then 0x0D filler. Nothing when the slots need more room than the area has.
std::optional<Bytes> buildTextArea(const Slots& slots);

// The content of Texte.dte: the text area with German display bytes in their Windows-1252 form.
Bytes texteDteBytes(std::span<const std::uint8_t> textArea);
// The slots a text area holds, read as Texte.dte is read.
TextFileResult slotsFromTextArea(std::span<const std::uint8_t> textArea);
// Writes Texte.dte in the data directory atomically; the message when it could not be written.
std::optional<Message> writeTexteDte(const std::filesystem::path& dataDirectory,
                                               std::span<const std::uint8_t> textArea);

}  // namespace lumivox
