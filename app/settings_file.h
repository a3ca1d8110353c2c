#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/message.h"

namespace lumivox {

// "VA2000.ini": 20 records of 4 bytes. Numbers are 32-bit little-endian, texts left-aligned and blank-padded
// with the rest of the record left as it was. Records are numbered from 1. Every write replaces the whole
// file atomically; a write that fails leaves the file as it was.
class SettingsFile {
 public:
  static constexpr int recordCount = 20;
  static constexpr int recordSize = 4;
  static constexpr int portRecord = 7;
  static constexpr int runningTextRecord = 9;
  static constexpr int markerRecord = 10;
  static constexpr int slotRecord = 11;
  static constexpr int firstSliderRecord = 14;
  static constexpr int secondSliderRecord = 15;
  // The editor's cursor, kept apart from the slider that shares record 14 in older files.
  static constexpr int editorCursorRecord = 16;

  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Creates the file when missing; a file shorter than 80 bytes gets 20 zero records. True when usable.
  bool open();
  std::array<std::uint8_t, 4> readRecord(int record) const;
  // A write on a file shorter than 80 bytes fills it up with zero records first.
  bool writeRecord(int record, const std::array<std::uint8_t, 4>& bytes);
  std::int32_t readNumber(int record) const;
  bool writeNumber(int record, std::int32_t value);
  // The first width characters of a record.
  std::string readText(int record, std::size_t width) const;
  bool writeText(int record, const std::string& text, std::size_t width);

  // The port of record 7, or 1 when the record holds no port 1..16.
  int storedPort() const;
  // Record 7 as the port's two-character text.
  bool writePort(int port);
  // Record 10's mark, written at every start.
  bool writeMarker();

  const std::filesystem::path& path() const { return path_; }

  // The message for the operator when a write has failed since the last call, given once until a write
  // succeeds again, so that a folder that cannot be written is told once and not at every slider move.
  std::optional<Message> takeWriteFailure();

 private:
  bool noteWrite(bool written);

  std::filesystem::path path_;
  bool failurePending_ = false;
  bool failureReported_ = false;
};

// The port of a two-character port text of COM 1 to 16 ("1 ", "12"); nullopt for any other text.
std::optional<int> portOfText(const std::string& text);

}  // namespace lumivox
