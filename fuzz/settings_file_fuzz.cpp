// "VA2000.ini": the records of a file of any length and content, and records written into it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "app/settings_file.h"
#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "link/port_map.h"
#include "common/file_read.h"

using namespace lumivox;

namespace {

// Size of a file that holds every record; the checks below place record r at byte offsets 4(r - 1)
// to 4(r - 1) + 3.
constexpr std::size_t fileBytes = SettingsFile::recordCount * SettingsFile::recordSize;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> content(data, size);
  // The input is written as the settings file into the scratch folder, and the settings object
  // works on that file.
  SettingsFile settings(fuzz::scratch().write(file_names::settings, content));
  fuzz::require(settings.open());
  // A file shorter than the records is replaced by zero records; a longer one is taken as it is.
  const Bytes file = readFileUpTo(settings.path(), 1 << 20).bytes;
  fuzz::require(size >= fileBytes ? file == Bytes(content.begin(), content.end()) : file == Bytes(fileBytes, 0));

  // Numbers from -1 to recordCount + 2 include invalid records on both sides, and every one of
  // them must read as zero bytes.
  for (int record = -1; record <= SettingsFile::recordCount + 2; ++record) {
    const auto bytes = settings.readRecord(record);
    const bool valid = record >= 1 && record <= SettingsFile::recordCount;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Record 3, byte 2, for example, sits at offset 2 * 4 + 2 = 10 of the file.
      const std::size_t at = static_cast<std::size_t>(record - 1) * 4 + i;
      fuzz::require(bytes[i] == (valid ? file[at] : 0));
    }
    const std::int32_t number = settings.readNumber(record);
    // The number is the four bytes read little-endian: 01 02 00 00 gives 513. The top byte is
    // widened to unsigned before the shift by 24, so no signed int overflows.
    fuzz::require(static_cast<std::uint32_t>(number) ==
                  (bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24));
    // Text is never longer than 4 bytes, whatever width is asked for: width 6 gives 4 bytes and
    // width 0 gives none.
    for (std::size_t width = 0; width <= 6; ++width) fuzz::require(settings.readText(record, width).size() == std::min<std::size_t>(width, 4));
  }
  // Whatever the file holds, the stored port lies between firstPort and lastPort.
  fuzz::require(settings.storedPort() >= PortMap::firstPort && settings.storedPort() <= PortMap::lastPort);

  // Records written into the file change only themselves.
  const std::int32_t value = static_cast<std::int32_t>(size * 2654435761u);
  // The value comes from the input size in unsigned arithmetic, so different inputs write
  // different numbers.
  fuzz::require(settings.writeNumber(SettingsFile::firstSliderRecord, value));
  fuzz::require(settings.writeText(SettingsFile::portRecord, "12", 2));
  // Record 0 and the record after the last are refused.
  fuzz::require(!settings.writeNumber(0, value) && !settings.writeNumber(SettingsFile::recordCount + 1, value));
  fuzz::require(settings.readNumber(SettingsFile::firstSliderRecord) == value);
  fuzz::require(settings.storedPort() == 12);
  const Bytes after = readFileUpTo(settings.path(), 1 << 20).bytes;
  // Writes never change the file's length.
  fuzz::require(after.size() == file.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Byte i belongs to record i / 4 + 1, so byte 9 belongs to record 3.
    const int record = static_cast<int>(i / 4) + 1;
    if (record != SettingsFile::firstSliderRecord && record != SettingsFile::portRecord) {
      fuzz::require(after[i] == file[i]);
    }
  }
  return 0;
}
