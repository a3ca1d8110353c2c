/*
 * Checksum helpers and decoders for the sign's transfer header and date-time message. The header's
 * 14 bytes hold a 3-byte data sum, a 3-byte length and a 4-byte address, all big-endian, with byte
 * 13 as the byte sum of the first 13. The date-time message holds 13 digit values from 0 to 9 plus
 * a byte sum, and is accepted only if the sum, the digits and the calendar check out.
 */
#include "emulator/sign_wire.h"

#include <chrono>

namespace lumivox::signwire {

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  // {0x01,0x02,0x03} gives 0x010203.
  for (std::uint8_t byte : bytes) value = (value << 8) | byte;
  return value;
}

// The digits are plain values, not characters, so {2,4} gives 24.
int twoDigits(std::span<const std::uint8_t> digits, std::size_t at) { return digits[at] * 10 + digits[at + 1]; }

}  // namespace

std::uint8_t byteSum(std::span<const std::uint8_t> bytes) {
  std::uint8_t sum = 0;
  // The sum wraps modulo 256.
  for (std::uint8_t byte : bytes) sum = static_cast<std::uint8_t>(sum + byte);
  return sum;
}

std::uint32_t dataSum24(std::span<const std::uint8_t> bytes) {
  std::uint32_t sum = 0;
  for (std::uint8_t byte : bytes) sum += byte;
  // Only the low 24 bits are kept, to compare with the 3-byte data sum field.
  return sum & 0xFFFFFFu;
}

std::uint8_t xorOf(std::span<const std::uint8_t> bytes) {
  std::uint8_t result = 0;
  for (std::uint8_t byte : bytes) result ^= byte;
  return result;
}

TransferHeader decodeHeader(std::span<const std::uint8_t, headerWithSumBytes> bytes) {
  TransferHeader header;
  header.dataSum = bigEndian(bytes.subspan(0, 3));
  header.lengthBytes = bigEndian(bytes.subspan(3, 3));
  header.address = bigEndian(bytes.subspan(6, 4));
  // A sum mismatch is only recorded; the fields are decoded either way.
  header.sumMatches = byteSum(bytes.first(13)) == bytes[13];
  return header;
}

bool headerFitsMemory(const TransferHeader& header, std::size_t memoryBytes) {
  // A zero length or a length that is not a whole number of blocks is rejected.
  if (header.lengthBytes == 0 || header.lengthBytes % blockBytes != 0) return false;
  if (header.address < memoryBaseAddress) return false;
  // The sum is taken in 64 bits, so a large address plus length cannot wrap past the limit.
  const std::uint64_t end = std::uint64_t{header.address - memoryBaseAddress} + header.lengthBytes;
  return end <= memoryBytes;
}

std::optional<WallTime> decodeDateTime(std::span<const std::uint8_t, dateTimeWithSumBytes> bytes) {
  const auto digits = bytes.first(13);
  // The checksum is checked before the digit range.
  if (byteSum(digits) != bytes[13]) return std::nullopt;
  for (std::uint8_t digit : digits) {
    if (digit > 9) return std::nullopt;
  }
  WallTime time;
  // The two-digit year is read as 2000 to 2099.
  time.year = 2000 + twoDigits(digits, 0);
  time.month = twoDigits(digits, 2);
  time.day = twoDigits(digits, 4);
  time.hour = twoDigits(digits, 6);
  time.minute = twoDigits(digits, 8);
  time.second = twoDigits(digits, 10);
  time.weekday = digits[12];
  const std::chrono::year_month_day date{std::chrono::year{time.year},
                                         std::chrono::month{static_cast<unsigned>(time.month)},
                                         std::chrono::day{static_cast<unsigned>(time.day)}};
  // date.ok() rejects dates such as 31 April or 29 February in a non-leap year. The weekday is
  // only range-checked, not matched to the date.
  if (!date.ok() || time.hour > 23 || time.minute > 59 || time.second > 59 || time.weekday < 1 ||
      time.weekday > 7) {
    return std::nullopt;
  }
  return time;
}

}  // namespace lumivox::signwire
