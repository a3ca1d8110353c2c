/*
 * Encodes and decodes the backup file: a fixed header with big-endian fields, then the memory
 * image. A CRC-32 covers everything from the image length field to the end. Decoding checks the
 * file field by field and stops at the first failure, returning no backup and a message that names
 * the file. Reading and writing go through the size-limited reader and the atomic writer.
 */
#include "app/sign_backup.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "common/atomic_file.h"
#include "common/crc32.h"
#include "common/file_read.h"
#include "common/shared_texts.h"

namespace lumivox {

namespace {

using namespace sign_backup_layout;

constexpr std::string_view magic = "LVBACKUP";

// putBigEndian(bytes, 8, 1, 2) stores 0x00 at 8 and 0x01 at 9; bigEndianAt reads them back as 1.
void putBigEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

std::uint32_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

std::string hex8(std::uint32_t value) {
  char text[16];
  // 0x1A2B is shown as "0x00001A2B".
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

Message refusal(const std::string& text) {
  return {text, std::string(shared_texts::errorTitle), MessageIcon::Critical};
}

// "YYYY-MM-DD HH:MM:SS" with digits where digits belong and a plausible calendar.
bool isMoment(std::string_view text) {
  if (text.size() != takenAtSize) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Positions 4 and 7 must be '-', 10 a blank, 13 and 16 ':', and every other position a digit.
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
    if (expected == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != expected) return false;
  }
  const auto number = [&](std::size_t at, std::size_t digits) {
    // std::stoi only sees digits here, because the loop above has checked them.
    return std::stoi(std::string(text.substr(at, digits)));
  };
  const int month = number(5, 2), day = number(8, 2);
  // Day 1..31 is accepted in every month, and the year is not checked.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && number(11, 2) <= 23 && number(14, 2) <= 59 &&
         number(17, 2) <= 59;
}

// The magic, version and checksum field itself lie before offset 14 and are not covered.
std::uint32_t checksumOf(std::span<const std::uint8_t> file) { return crc32(file.subspan(checkedFrom)); }

}  // namespace

std::string backupMoment(const WallTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

Bytes encodeSignBackup(const SignBackup& backup) {
  // Starts from zeros, so a takenAt shorter than 19 characters leaves zero bytes that isMoment
  // later refuses.
  Bytes bytes(fileSize, 0);
  std::copy(magic.begin(), magic.end(), bytes.begin());
  putBigEndian(bytes, versionOffset, formatVersion, 2);
  putBigEndian(bytes, imageLengthOffset, MemoryImage::size, 4);
  bytes[columnsOffset] = backup.columns;
  bytes[firmwareOffset] = backup.firmwareVersion;
  bytes[activeOffset] = backup.activeTextMemory;
  std::copy_n(backup.takenAt.begin(), std::min(backup.takenAt.size(), takenAtSize), bytes.begin() + takenAtOffset);
  std::copy(backup.image.bytes().begin(), backup.image.bytes().end(), bytes.begin() + headerSize);
  // Written last, because the CRC covers the image and every header field from offset 14 on.
  putBigEndian(bytes, checksumOffset, checksumOf(bytes), 4);
  return bytes;
}

SignBackupRead decodeSignBackup(std::span<const std::uint8_t> file, const std::string& name) {
  // Built once because both the short-header case and the short-file case use it.
  const std::string shortText = " ist unvollständig: " + std::to_string(file.size()) + " statt " +
                                std::to_string(fileSize) + " Bytes !";
  // The magic is tested first, so an unrelated file is called "no backup" rather than too short.
  if (file.size() < magic.size() || !std::equal(magic.begin(), magic.end(), file.begin())) {
    return {std::nullopt, refusal("Die Datei " + name + " ist keine Sicherung einer Anzeige !")};
  }
  // All 40 header bytes must be present before any header field is read.
  if (file.size() < headerSize) {
    return {std::nullopt, refusal("Die Sicherung " + name + shortText)};
  }
  const std::uint32_t version = bigEndianAt(file, versionOffset, 2);
  if (version != formatVersion) {
    return {std::nullopt, refusal("Die Sicherung " + name + " hat das Format " + std::to_string(version) +
                                  ", dieses Programm kennt nur das Format " + std::to_string(formatVersion) + " !")};
  }
  const std::uint32_t imageLength = bigEndianAt(file, imageLengthOffset, 4);
  if (imageLength != MemoryImage::size) {
    return {std::nullopt, refusal("Die Sicherung " + name + " nennt ein Speicherabbild von " +
                                  std::to_string(imageLength) + " Bytes, die Anzeige hat " +
                                  std::to_string(MemoryImage::size) + " !")};
  }
  // Only now is the exact length required. readSignBackupFile reads at most fileSize + 1 bytes, so
  // any longer file shows up here as too long.
  if (file.size() != fileSize) {
    const std::string what =
        file.size() < fileSize ? shortText : " ist zu lang: mehr als " + std::to_string(fileSize) + " Bytes !";
    return {std::nullopt, refusal("Die Sicherung " + name + what)};
  }
  const std::uint32_t stored = bigEndianAt(file, checksumOffset, 4);
  const std::uint32_t computed = checksumOf(file);
  // The checksum is compared only once the length is exact, so checksumOf sees the whole image.
  if (stored != computed) {
    return {std::nullopt, refusal("Die Sicherung " + name + " ist beschädigt: die Prüfsumme stimmt nicht " +
                                  "(gespeichert " + hex8(stored) + ", berechnet " + hex8(computed) + ") !")};
  }
  const std::string takenAt(file.begin() + takenAtOffset, file.begin() + takenAtOffset + takenAtSize);
  // The moment is checked after the CRC, so damage is reported as damage rather than as a bad
  // date.
  if (!isMoment(takenAt)) {
    return {std::nullopt, refusal("Die Sicherung " + name + " hat kein gültiges Datum !")};
  }
  SignBackup backup;
  backup.columns = file[columnsOffset];
  backup.firmwareVersion = file[firmwareOffset];
  backup.activeTextMemory = file[activeOffset];
  backup.takenAt = takenAt;
  // Exactly MemoryImage::size bytes remain after the header, because the length was checked above.
  std::copy(file.begin() + headerSize, file.end(), backup.image.bytes().begin());
  return {std::move(backup), std::nullopt};
}

SignBackupRead readSignBackupFile(const std::filesystem::path& file) {
  // One byte more than a backup is enough to tell a file that is too long.
  const FileContent content = readFileUpTo(file, fileSize + 1);
  // Other statuses go on to decodeSignBackup, which judges the bytes that were read.
  if (content.status == ReadStatus::Missing || content.status == ReadStatus::Unreadable) {
    return {std::nullopt, shared_texts::namedFileNotReadable(file.string())};
  }
  return decodeSignBackup(content.bytes, file.string());
}

std::optional<Message> writeSignBackupFile(const std::filesystem::path& file, const SignBackup& backup) {
  if (writeFileAtomically(file, encodeSignBackup(backup))) return std::nullopt;
  return shared_texts::namedFileNotWritten(file.string());
}

}  // namespace lumivox
