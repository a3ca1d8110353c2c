/*
 * Builds the memory-write header and computes the protocol's checks: an additive sum of the data,
 * a byte sum of the header, and an XOR over a read.
 */
#include "link/wire.h"

#include <algorithm>

namespace lumivox {

Bytes transferHeader(std::uint32_t dataSum, std::uint32_t length, std::uint32_t address) {
  // Layout: a 3-byte data sum, a 3-byte length and a 4-byte address, all most significant byte
  // first, then the fixed bytes 4, 0, 12. E.g. length 256 gives 0, 1, 0.
  return Bytes{
      static_cast<std::uint8_t>(dataSum / 65536),  // the top byte is not masked: sums stay below 2^24
      static_cast<std::uint8_t>(dataSum >> 8),
      static_cast<std::uint8_t>(dataSum),
      static_cast<std::uint8_t>(length >> 16),
      static_cast<std::uint8_t>(length >> 8),
      static_cast<std::uint8_t>(length),
      static_cast<std::uint8_t>(address >> 24),
      static_cast<std::uint8_t>(address >> 16),
      static_cast<std::uint8_t>(address >> 8),
      static_cast<std::uint8_t>(address),
      4,
      0,
      12,
  };
}

std::uint8_t headerSum(const Bytes& header) {
  unsigned sum = 0;
  for (auto byte : header) sum += byte;
  // Only the low 8 bits are kept, e.g. header bytes summing to 300 give 44.
  return static_cast<std::uint8_t>(sum);
}

std::uint32_t dataSum(const Bytes& data) {
  std::uint32_t sum = 0;
  for (auto byte : data) sum += byte;
  return sum;
}

std::uint8_t xorCheck(const Bytes& data, std::size_t count) {
  std::uint8_t check = 0;
  // count is clamped to the data's size, so a count past the end XORs all bytes.
  const auto end = data.begin() + static_cast<std::ptrdiff_t>(std::min(count, data.size()));
  for (auto it = data.begin(); it != end; ++it) check ^= *it;
  return check;
}

}  // namespace lumivox
