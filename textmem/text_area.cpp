/*
 * Converts between the slots and the display's text area. buildTextArea puts a CR before each
 * slot, converts its bytes to display form and pads the area with CR to its full size. The reverse
 * direction converts the area to Windows form, which is what writeTexteDte stores, and parses that
 * as a text memory file.
 */
#include "textmem/text_area.h"

#include <algorithm>
#include <iterator>

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "textmem/char_maps.h"
#include "textmem/memory_image.h"

namespace lumivox {

namespace {

constexpr std::uint8_t cr = 0x0D;

}  // namespace

std::optional<Bytes> buildTextArea(const Slots& slots) {
  Bytes area;
  area.reserve(MemoryImage::textAreaSize);
  for (const auto& slot : slots) {
    area.push_back(cr);
    std::transform(slot.begin(), slot.end(), std::back_inserter(area), DisplayCharMap::toDisplayForm);
  }
  // Slots that overflow the area together with their separators are refused rather than cut. For
  // example, 51 empty slots take 51 bytes, and CR padding fills the remaining 6861.
  if (area.size() > MemoryImage::textAreaSize) return std::nullopt;
  area.resize(MemoryImage::textAreaSize, cr);
  return area;
}

Bytes texteDteBytes(std::span<const std::uint8_t> textArea) {
  Bytes file(textArea.size());
  // The conversion is byte for byte, so the result keeps the area's length and every position.
  std::transform(textArea.begin(), textArea.end(), file.begin(), DisplayCharMap::toWindowsForm);
  return file;
}

TextFileResult slotsFromTextArea(std::span<const std::uint8_t> textArea) {
  return parseTextMemoryFile(texteDteBytes(textArea));
}

std::optional<Message> writeTexteDte(const std::filesystem::path& dataDirectory,
                                               std::span<const std::uint8_t> textArea) {
  if (writeFileAtomically(dataDirectory / file_names::fetchedTexts, texteDteBytes(textArea))) return std::nullopt;
  return textmem_texts::fileNotWritten;
}

}  // namespace lumivox
