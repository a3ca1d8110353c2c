/*
 * Reads and writes the 4-byte records of the settings file. Each write reads the whole file,
 * patches one record and writes it all back atomically. noteWrite keeps the failure state that
 * takeWriteFailure hands out. Numbers, fixed texts and the port are all built on readRecord and
 * writeRecord.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <system_error>

#include "app/program_settings.h"
#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "common/file_read.h"
#include "common/shared_texts.h"

namespace lumivox {

namespace {

// 20 records of 4 bytes, 80 bytes.
constexpr std::size_t FileSize = SettingsFile::recordCount * SettingsFile::recordSize;
// Bytes a foreign tool may have appended after the records, which a record write keeps.
constexpr std::size_t MaxFileBytes = std::size_t{1} << 16;

// Record 7 starts at byte 24.
std::size_t offsetOf(int record) { return static_cast<std::size_t>(record - 1) * SettingsFile::recordSize; }

bool validRecord(int record) { return record >= 1 && record <= SettingsFile::recordCount; }

}  // namespace

bool SettingsFile::open() {
  std::error_code error;
  const auto size = std::filesystem::file_size(path_, error);
  // A file of 80 bytes or more is kept as it is. A shorter or missing file is replaced by 80 zero
  // bytes, so a short file's bytes are lost.
  if (!error && size >= FileSize) return true;
  return noteWrite(writeFileAtomically(path_, Bytes(FileSize, 0)));
}

std::array<std::uint8_t, 4> SettingsFile::readRecord(int record) const {
  std::array<std::uint8_t, 4> bytes{};
  if (!validRecord(record)) return bytes;
  // Reads only up to the end of this record; bytes past the end of a short file stay zero.
  const Bytes content = readFileUpTo(path_, offsetOf(record) + recordSize).bytes;
  for (std::size_t i = 0; i < bytes.size() && offsetOf(record) + i < content.size(); ++i) {
    bytes[i] = content[offsetOf(record) + i];
  }
  return bytes;
}

bool SettingsFile::writeRecord(int record, const std::array<std::uint8_t, 4>& bytes) {
  if (!validRecord(record)) return false;
  // The whole small file is written anew, so an interrupted write never leaves half a record.
  auto content = readFileUpTo(path_, MaxFileBytes);
  // A missing file is not refused here: its empty content is filled to 80 zeros below. An
  // unreadable or oversized file counts as a failed write and is not touched.
  if (content.status == ReadStatus::Unreadable || content.status == ReadStatus::TooLarge) return noteWrite(false);
  // Bytes after the 80 record bytes, up to MaxFileBytes, are written back unchanged.
  if (content.bytes.size() < FileSize) content.bytes.resize(FileSize, 0);
  std::copy(bytes.begin(), bytes.end(), content.bytes.begin() + static_cast<std::ptrdiff_t>(offsetOf(record)));
  return noteWrite(writeFileAtomically(path_, content.bytes));
}

// A success re-arms reporting, so the next failure is told again. Failures after one has been
// taken set nothing new.
bool SettingsFile::noteWrite(bool written) {
  if (written) {
    failureReported_ = false;
  } else if (!failureReported_) {
    failurePending_ = true;
  }
  return written;
}

// Marks the failure as reported, so further failures stay silent until a write succeeds.
std::optional<Message> SettingsFile::takeWriteFailure() {
  if (!failurePending_) return std::nullopt;
  failurePending_ = false;
  failureReported_ = true;
  return shared_texts::namedFileNotWritten(file_names::settings);
}

std::int32_t SettingsFile::readNumber(int record) const {
  const auto bytes = readRecord(record);
  // Little-endian: bytes 01 00 00 00 read as 1, FF FF FF FF as -1.
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

bool SettingsFile::writeNumber(int record, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return writeRecord(record, {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                              static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
}

std::string SettingsFile::readText(int record, std::size_t width) const {
  const auto bytes = readRecord(record);
  std::string text;
  // A width above 4 is capped at the record size.
  for (std::size_t i = 0; i < width && i < bytes.size(); ++i) text.push_back(static_cast<char>(bytes[i]));
  return text;
}

bool SettingsFile::writeText(int record, const std::string& text, std::size_t width) {
  // Starts from the stored record, so bytes past the width keep their value: writeText(7, "3", 2)
  // writes "3 " into the first two bytes only.
  auto bytes = readRecord(record);
  const std::string fixed = fixedText(text, width);
  for (std::size_t i = 0; i < fixed.size() && i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(fixed[i]);
  return writeRecord(record, bytes);
}

// Falls back to PortMap::firstPort when the record holds no valid port text.
int SettingsFile::storedPort() const { return portOfText(readText(portRecord, 2)).value_or(PortMap::firstPort); }

bool SettingsFile::writePort(int port) { return writeText(portRecord, portText(port), 2); }

bool SettingsFile::writeMarker() { return writeRecord(markerRecord, {0x73, 0x70, 0x2E, 0x20}); }

std::optional<int> portOfText(const std::string& text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // One digit padded with a blank, or two digits; no leading zero or blank.
  if (text.size() != 2 || !digit(text[0]) || text[0] == '0' || !(digit(text[1]) || text[1] == ' ')) return std::nullopt;
  const int port = text[1] == ' ' ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  // Two digits can reach 99, so the result is checked against the PortMap range.
  if (port < PortMap::firstPort || port > PortMap::lastPort) return std::nullopt;
  return port;
}

}  // namespace lumivox
