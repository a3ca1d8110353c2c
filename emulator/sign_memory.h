#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/bytes.h"

namespace lumivox {

// How far loading an image file got.
struct ImageLoad {
  enum class Outcome { Complete, Short, TooLong, Missing, Unreadable };
  Outcome outcome = Outcome::Missing;
  std::size_t bytesRead = 0;  // bytes taken into the image; the rest kept their values

  // A sentence for the operator; empty when the file was complete.
  std::string message() const;
};

// The sign's memory (display addresses 0xA000..0xBCFF) and the column count kept in its parameter block.
class SignMemory {
 public:
  static constexpr std::size_t imageBytes = 7424;
  static constexpr std::size_t textAreaBytes = 6912;
  static constexpr std::size_t graphicAreaOffset = 6912;
  static constexpr std::size_t parameterBlockOffset = 7168;
  static constexpr std::size_t columnCountOffset = parameterBlockOffset + 226;
  static constexpr std::uint8_t textSeparator = 0x0D;

  // Starts in the delivery state with the given column count.
  explicit SignMemory(std::uint8_t columns);

  const Bytes& image() const { return image_; }
  std::uint8_t columns() const { return columns_; }
  // Counts every change of the image, so a keeper knows when to save.
  std::uint64_t revision() const { return revision_; }

  // Sets the column count and its byte in the parameter block.
  void setColumns(std::uint8_t columns);
  // Writes data at an image offset; bytes beyond the image are dropped. A write that covers the column count
  // byte with a non-zero value changes the column count.
  void store(std::size_t offset, const Bytes& data);
  // Empty texts, no graphics, a cleared parameter block; the column count stays.
  void resetToDelivery();

  // Takes a file's bytes into the image as far as they go; a non-zero column count byte sets the column count.
  ImageLoad load(const std::filesystem::path& path);
  bool save(const std::filesystem::path& path) const;

 private:
  void adoptColumnCountByte();

  Bytes image_;
  std::uint8_t columns_;
  std::uint64_t revision_ = 0;
};

}  // namespace lumivox
