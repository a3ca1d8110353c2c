#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/host.h"

namespace lumivox::signwire {

// Bytes the sign understands and sends. The emulator keeps its own copy of the wire rules on purpose:
// it is the other end of the line, so a mistake in the program's link does not cancel out here.
inline constexpr std::uint8_t wakeByte = 170;
inline constexpr std::uint8_t statusQueryByte = 165;
inline constexpr std::uint8_t wakeAnswer = 'O';
inline constexpr std::uint8_t writeCommand = 'E';
inline constexpr std::uint8_t blockGoAhead = 'B';
inline constexpr std::uint8_t readCommand = 'S';
inline constexpr std::uint8_t activateCommand = 'N';
inline constexpr std::uint8_t resetCommand = 'R';
inline constexpr std::uint8_t dateTimeCommand = 'U';
inline constexpr std::uint8_t statusMark1 = 'L';
inline constexpr std::uint8_t statusMark2 = 'X';

inline constexpr std::size_t headerWithSumBytes = 14;
inline constexpr std::size_t blockBytes = 256;
inline constexpr std::size_t dateTimeWithSumBytes = 14;
inline constexpr std::uint32_t memoryBaseAddress = 0xA000;
inline constexpr std::size_t memoryReadTrailingBytes = 2;
inline constexpr int highestTextMemory = 50;

// The fields of a received `TransferHeader`.
struct TransferHeader {
  std::uint32_t dataSum = 0;  // 24 bits
  std::uint32_t lengthBytes = 0;
  std::uint32_t address = 0;
  bool sumMatches = false;  // the 14th byte equals the sum of the 13 header bytes
};

// Sum of the bytes modulo 256.
std::uint8_t byteSum(std::span<const std::uint8_t> bytes);
// Sum of the bytes as the 24-bit number a header carries.
std::uint32_t dataSum24(std::span<const std::uint8_t> bytes);
std::uint8_t xorOf(std::span<const std::uint8_t> bytes);

// Reads 13 header bytes and their sum byte.
TransferHeader decodeHeader(std::span<const std::uint8_t, headerWithSumBytes> bytes);

// True when the header describes whole blocks that lie inside a memory of memoryBytes from the base address.
bool headerFitsMemory(const TransferHeader& header, std::size_t memoryBytes);

// The clock setting carried by 13 digit bytes and their sum byte; nullopt when the sum is wrong or
// a field is not a valid date, time or weekday (1 = Monday .. 7 = Sunday). Years are 2000 + yy.
std::optional<WallTime> decodeDateTime(std::span<const std::uint8_t, dateTimeWithSumBytes> bytes);

}  // namespace lumivox::signwire
