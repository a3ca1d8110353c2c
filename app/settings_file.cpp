#include "app/settings_file.h"

#include <fstream>
#include <system_error>

#include "app/program_settings.h"

namespace lumivox {

namespace {

constexpr std::uintmax_t FileSize = SettingsFile::recordCount * SettingsFile::recordSize;

std::streamoff offsetOf(int record) { return static_cast<std::streamoff>(record - 1) * SettingsFile::recordSize; }

bool validRecord(int record) { return record >= 1 && record <= SettingsFile::recordCount; }

}  // namespace

bool SettingsFile::open() {
  std::error_code error;
  const auto size = std::filesystem::file_size(path_, error);
  if (!error && size >= FileSize) return true;
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  const std::string zeros(FileSize, '\0');
  file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  return static_cast<bool>(file);
}

std::array<std::uint8_t, 4> SettingsFile::readRecord(int record) const {
  std::array<std::uint8_t, 4> bytes{};
  if (!validRecord(record)) return bytes;
  std::ifstream file(path_, std::ios::binary);
  file.seekg(offsetOf(record));
  file.read(reinterpret_cast<char*>(bytes.data()), recordSize);
  return bytes;
}

bool SettingsFile::writeRecord(int record, const std::array<std::uint8_t, 4>& bytes) {
  if (!validRecord(record)) return false;
  std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) return false;
  file.seekp(offsetOf(record));
  file.write(reinterpret_cast<const char*>(bytes.data()), recordSize);
  return static_cast<bool>(file.flush());
}

std::int32_t SettingsFile::readNumber(int record) const {
  const auto bytes = readRecord(record);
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
  for (std::size_t i = 0; i < width && i < bytes.size(); ++i) text.push_back(static_cast<char>(bytes[i]));
  return text;
}

bool SettingsFile::writeText(int record, const std::string& text, std::size_t width) {
  auto bytes = readRecord(record);
  const std::string fixed = fixedText(text, width);
  for (std::size_t i = 0; i < fixed.size() && i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(fixed[i]);
  return writeRecord(record, bytes);
}

std::string SettingsFile::storedPortText() const {
  const std::string text = readText(portRecord, 2);
  return isValidPortText(text) ? text : fixedText("1", 2);
}

bool SettingsFile::writeMarker() { return writeRecord(markerRecord, {0x73, 0x70, 0x2E, 0x20}); }

bool isValidPortText(const std::string& text) {
  if (text.size() != 2) return false;
  const bool oneDigit = text[0] >= '1' && text[0] <= '9' && text[1] == ' ';
  const bool twoDigits = text[0] == '1' && text[1] >= '0' && text[1] <= '6';
  return oneDigit || twoDigits;
}

}  // namespace lumivox
