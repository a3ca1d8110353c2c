#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "link/wire.h"

namespace lumivox {

// The PC's mirror of the display memory 0xA000..0xBCFF, kept in "anzeige.dat" at the same offsets.
class MemoryImage {
 public:
  static constexpr std::size_t size = MemoryImageSize;
  static constexpr std::size_t textAreaOffset = 0;
  static constexpr std::size_t textAreaSize = 6912;
  static constexpr std::size_t graphicAreaOffset = GraphicAreaAddress - MemoryBaseAddress;
  static constexpr std::size_t graphicAreaSize = 256;
  static constexpr std::size_t parameterBlockOffset = ParameterBlockAddress - MemoryBaseAddress;
  static constexpr std::size_t parameterBlockSize = 256;
  static constexpr std::uint16_t displayAddress = MemoryBaseAddress;

  // All bytes 0, as a missing or empty "anzeige.dat" reads.
  MemoryImage() = default;

  // Reads the image file as far as it goes: bytes it lacks stay 0, bytes beyond the image are ignored.
  static MemoryImage load(const std::filesystem::path& file);
  // Writes the whole image atomically; false when it could not be written (the old file is then kept).
  bool save(const std::filesystem::path& file) const;

  // The whole image and its three areas, as views into it.
  std::span<std::uint8_t, size> bytes() { return bytes_; }
  std::span<const std::uint8_t, size> bytes() const { return bytes_; }
  std::span<std::uint8_t, textAreaSize> textArea() { return bytes().subspan<textAreaOffset, textAreaSize>(); }
  std::span<const std::uint8_t, textAreaSize> textArea() const {
    return bytes().subspan<textAreaOffset, textAreaSize>();
  }
  std::span<std::uint8_t, graphicAreaSize> graphicArea() {
    return bytes().subspan<graphicAreaOffset, graphicAreaSize>();
  }
  std::span<const std::uint8_t, graphicAreaSize> graphicArea() const {
    return bytes().subspan<graphicAreaOffset, graphicAreaSize>();
  }
  std::span<std::uint8_t, parameterBlockSize> parameterBlock() {
    return bytes().subspan<parameterBlockOffset, parameterBlockSize>();
  }
  std::span<const std::uint8_t, parameterBlockSize> parameterBlock() const {
    return bytes().subspan<parameterBlockOffset, parameterBlockSize>();
  }

 private:
  std::array<std::uint8_t, size> bytes_{};
};

// Puts `data` at `offset` of the image file and changes no other byte of it (a shorter file is filled with 0
// up to the offset), atomically. False when the range lies outside the image or the file could not be
// read or written; the file is then unchanged.
bool writeImageArea(const std::filesystem::path& file, std::size_t offset, std::span<const std::uint8_t> data);

}  // namespace lumivox
