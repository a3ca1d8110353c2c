#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lumivox {

// One user-defined graphic character: a width byte and seven row bytes, top row first. In a row byte bit 7
// is column 0 (left) and bit 0 column 7; a set bit is a lit pixel.
struct GraphicCharacter {
  static constexpr std::size_t byteCount = 8;
  static constexpr int columnCount = 8;
  static constexpr int rowCount = 7;
  // The width every writer stores.
  static constexpr std::uint8_t fullWidth = 8;

  std::uint8_t width = fullWidth;
  std::array<std::uint8_t, rowCount> rows{};

  // Whether pixel (column, row) is lit; false outside the 8 by 7 cell.
  bool pixel(int column, int row) const;
  // Lights or darkens pixel (column, row); nothing happens outside the cell.
  void setPixel(int column, int row, bool lit);

  friend bool operator==(const GraphicCharacter&, const GraphicCharacter&) = default;
};

// The 32 graphic characters of the display, 256 bytes: character g at bytes 8g to 8g + 7.
class GraphicSet {
 public:
  static constexpr std::size_t characterCount = 32;
  static constexpr std::size_t byteCount = characterCount * GraphicCharacter::byteCount;

  // All bytes 0.
  GraphicSet() = default;
  // The set from its 256 bytes; bytes `data` lacks count as 0, bytes beyond the set are ignored.
  static GraphicSet fromBytes(std::span<const std::uint8_t> data);

  std::span<const std::uint8_t, byteCount> bytes() const { return bytes_; }
  // Character g (0 to 31); an all-zero character for any other number.
  GraphicCharacter character(std::size_t g) const;
  // Replaces character g (0 to 31); other numbers are ignored.
  void setCharacter(std::size_t g, const GraphicCharacter& character);

  friend bool operator==(const GraphicSet&, const GraphicSet&) = default;

 private:
  std::array<std::uint8_t, byteCount> bytes_{};
};

}  // namespace lumivox
