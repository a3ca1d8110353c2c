#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "common/bytes.h"
#include "common/host.h"
#include "common/message.h"
#include "textmem/memory_image.h"

namespace lumivox {

// A whole sign in one file (".lvb"): its memory image with what the sign reported when it was read.
//
//   offset  size  content
//        0     8  magic "LVBACKUP"
//        8     2  format version, 1
//       10     4  CRC-32 (as zlib) of every byte from offset 14 to the end of the file
//       14     4  length of the memory image, 7424
//       18     1  column count of the status reply
//       19     1  firmware version of the status reply
//       20     1  active text memory of the status reply
//       21    19  the PC's local time of the read, ASCII "YYYY-MM-DD HH:MM:SS"
//       40  7424  the memory image, display addresses 0xA000 to 0xBCFF
//
// Numbers of more than one byte are big-endian, as on the wire. The file is exactly 7464 bytes long.
struct SignBackup {
  std::uint8_t columns = 0;
  std::uint8_t firmwareVersion = 0;
  std::uint8_t activeTextMemory = 0;
  std::string takenAt = "2000-01-01 00:00:00";
  MemoryImage image;

  friend bool operator==(const SignBackup& a, const SignBackup& b) {
    return a.columns == b.columns && a.firmwareVersion == b.firmwareVersion &&
           a.activeTextMemory == b.activeTextMemory && a.takenAt == b.takenAt &&
           std::ranges::equal(a.image.bytes(), b.image.bytes());
  }
};

namespace sign_backup_layout {

inline constexpr std::uint16_t formatVersion = 1;
inline constexpr std::size_t versionOffset = 8;
inline constexpr std::size_t checksumOffset = 10;
inline constexpr std::size_t checkedFrom = 14;
inline constexpr std::size_t imageLengthOffset = 14;
inline constexpr std::size_t columnsOffset = 18;
inline constexpr std::size_t firmwareOffset = 19;
inline constexpr std::size_t activeOffset = 20;
inline constexpr std::size_t takenAtOffset = 21;
inline constexpr std::size_t takenAtSize = 19;
inline constexpr std::size_t headerSize = 40;
inline constexpr std::size_t fileSize = headerSize + MemoryImage::size;

}  // namespace sign_backup_layout

// The moment as the backup keeps it, "YYYY-MM-DD HH:MM:SS".
std::string backupMoment(const WallTime& time);

// The file's bytes. takenAt must be a moment as backupMoment writes it.
Bytes encodeSignBackup(const SignBackup& backup);

struct SignBackupRead {
  std::optional<SignBackup> backup;
  std::optional<Message> message;  // why the file was refused, naming it
};

// Checks everything before it takes anything: length, magic, version, image length, checksum and moment.
// `name` is the file's name in the message.
SignBackupRead decodeSignBackup(std::span<const std::uint8_t> file, const std::string& name);
SignBackupRead readSignBackupFile(const std::filesystem::path& file);
// Writes the file atomically; the message when it could not be written (an old file is then kept).
std::optional<Message> writeSignBackupFile(const std::filesystem::path& file, const SignBackup& backup);

}  // namespace lumivox
