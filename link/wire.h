#pragma once

#include <cstdint>

#include "common/bytes.h"

namespace lumivox {

// Bytes of the protocol.
inline constexpr std::uint8_t WakeByte = 170;
inline constexpr std::uint8_t StatusQueryByte = 165;
inline constexpr std::uint8_t AcknowledgeByte = 'O';
inline constexpr std::uint8_t WriteCommand = 'E';
inline constexpr std::uint8_t BlockGoAhead = 'B';
inline constexpr std::uint8_t ReadCommand = 'S';
inline constexpr std::uint8_t ActivateCommand = 'N';
inline constexpr std::uint8_t ResetCommand = 'R';
inline constexpr std::uint8_t DateTimeCommand = 'U';

// The display memory mirrored by the memory image: 29 blocks of 256 bytes from address 0xA000.
inline constexpr std::uint32_t MemoryBaseAddress = 0xA000;
inline constexpr std::size_t MemoryImageSize = 7424;
inline constexpr std::size_t BlockSize = 256;
// A read counts as complete only with the XOR byte and two bytes more.
inline constexpr std::size_t ReadCompleteBytes = 7427;

inline constexpr std::uint32_t TextAreaAddress = 0xA000;
inline constexpr std::uint32_t GraphicAreaAddress = 0xBB00;
inline constexpr std::uint32_t ParameterBlockAddress = 0xBC00;

// The 13 header bytes of a memory write for data with this additive sum, length and start address.
Bytes transferHeader(std::uint32_t dataSum, std::uint32_t length, std::uint32_t address);
// Sum of the header bytes modulo 256, sent after them.
std::uint8_t headerSum(const Bytes& header);
std::uint32_t dataSum(const Bytes& data);
// XOR of all bytes: the check byte of a memory read.
std::uint8_t xorCheck(const Bytes& data, std::size_t count);

// The 5-byte status reply: active text memory, columns, firmware version, "LX".
struct StatusReply {
  int activeTextMemory = 0;
  int columns = 0;
  int firmwareVersion = 0;
};

}  // namespace lumivox
