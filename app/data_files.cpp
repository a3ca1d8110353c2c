/*
 * Prepares the data directory. installShippedFiles copies each missing shipped file from the first
 * shipped directory that holds it, then renews the help page. openDataFiles then fixes the paths,
 * creates missing data files empty and overlays the reference graphic set on the active one.
 * Writes go through writeFileAtomically, and failures come back as lists of file names.
 */
#include "app/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "common/atomic_file.h"
#include "common/file_read.h"
#include "graphics/graphic_set_file.h"

namespace lumivox {

namespace {

const char* const ShippedFiles[] = {file_names::font, file_names::referenceGraphicSet,
                                    file_names::help};
// 16 MiB. A shipped file that does not read Complete within this limit is not copied.
constexpr std::size_t MaxShippedFileBytes = std::size_t{1} << 24;

// False when the file was missing and could not be made.
bool createIfMissing(const std::filesystem::path& path) {
  std::error_code error;
  // An existence check that reports an error counts as missing, so an empty file is then written.
  return std::filesystem::exists(path, error) || writeFileAtomically(path, {});
}

// False when the target had to change and could not be written whole; it is then as it was.
bool layOver(const std::filesystem::path& source, const std::filesystem::path& target) {
  const Bytes bytes = readFileUpTo(source, maxGraphicFileBytes).bytes;
  // A reference with no bytes read leaves the target alone and counts as success.
  if (bytes.empty()) return true;
  auto content = readFileUpTo(target, maxGraphicFileBytes);
  // Only an unreadable or oversized target fails; any other status goes on with the bytes read.
  if (content.status == ReadStatus::Unreadable || content.status == ReadStatus::TooLarge) return false;
  // A target that already begins with the reference bytes is not rewritten, e.g. a 30-byte target
  // whose first 10 bytes equal a 10-byte reference.
  if (content.bytes.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), content.bytes.begin())) {
    return true;
  }
  // A shorter target grows to the reference length, so a 4-byte target under a 10-byte reference
  // ends up equal to it.
  if (content.bytes.size() < bytes.size()) content.bytes.resize(bytes.size());
  std::copy(bytes.begin(), bytes.end(), content.bytes.begin());
  return writeFileAtomically(target, content.bytes);
}

// The first shipped copy of a file that exists.
std::optional<std::filesystem::path> shippedCopy(const std::vector<std::filesystem::path>& shippedDirs,
                                                 const char* name) {
  std::error_code error;
  for (const auto& dir : shippedDirs) {
    if (std::filesystem::is_regular_file(dir / name, error)) return dir / name;
  }
  return std::nullopt;
}

// The help page is the program's, not the operator's: a newer shipped page replaces the data directory's copy.
// A copy that could not be renewed stays as it was.
void renewHelpPage(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& shippedDirs) {
  const auto page = dataDir / file_names::help;
  const auto shipped = shippedCopy(shippedDirs, file_names::help);
  std::error_code error;
  if (!shipped || !std::filesystem::exists(page, error)) return;
  const auto shippedTime = std::filesystem::last_write_time(*shipped, error);
  if (error) return;
  const auto copyTime = std::filesystem::last_write_time(page, error);
  // Renewal needs the shipped page to be strictly newer; an error reading either time skips it.
  if (error || shippedTime <= copyTime) return;
  const auto fresh = readFileUpTo(*shipped, MaxShippedFileBytes);
  const auto copy = readFileUpTo(page, MaxShippedFileBytes);
  // Equal content is not rewritten, and an incomplete read of the shipped page is never written.
  if (fresh.status != ReadStatus::Complete || (copy.status == ReadStatus::Complete && copy.bytes == fresh.bytes)) {
    return;
  }
  writeFileAtomically(page, fresh.bytes);
}

}  // namespace

std::filesystem::path defaultDataDirectory() {
  // An empty XDG_DATA_HOME counts as unset; without HOME the path is relative to the current
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lumivox";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "lumivox";
}

std::vector<std::filesystem::path> shippedDirectories(const std::filesystem::path& programDir) {
  return {programDir, programDir / ".." / "share" / "lumivox"};
}

GlyphFilePlaces glyphFilePlaces(const DataFiles& files, std::vector<std::filesystem::path> shippedDirs) {
  return {files.fontFile(), files.graphicFile(), files.referenceGraphicFile(), std::move(shippedDirs)};
}

std::vector<std::string> installShippedFiles(const std::filesystem::path& dataDir,
                                             const std::vector<std::filesystem::path>& shippedDirs) {
  std::vector<std::string> missing;
  std::error_code error;
  // An error here is ignored; the copies below then fail and their names end up in missing.
  std::filesystem::create_directories(dataDir, error);
  for (const char* name : ShippedFiles) {
    if (std::filesystem::exists(dataDir / name, error)) continue;
    bool copied = false;
    for (const auto& dir : shippedDirs) {
      // Copied whole or not at all: a half copy would count as present at every later start.
      const auto shipped = readFileUpTo(dir / name, MaxShippedFileBytes);
      if (shipped.status == ReadStatus::Complete && writeFileAtomically(dataDir / name, shipped.bytes)) {
        copied = true;
        break;
      }
    }
    // A name is reported only after every shipped directory has failed for it.
    if (!copied) missing.emplace_back(name);
  }
  renewHelpPage(dataDir, shippedDirs);
  return missing;
}

DataFiles openDataFiles(const std::filesystem::path& appPath, std::vector<std::string>& notWritten) {
  DataFiles files;
  files.appPath = appPath;
  files.fontDir = files.graphicDir = files.textDir = appPath;
  const auto note = [&notWritten](bool written, const std::string& name) {
    // No duplicates, so a graphic file that fails both creation and overlay is listed once.
    if (!written && std::find(notWritten.begin(), notWritten.end(), name) == notWritten.end()) {
      notWritten.push_back(name);
    }
  };
  note(createIfMissing(files.fontFile()), files.fontName);
  note(createIfMissing(files.graphicFile()), files.graphicName);
  note(createIfMissing(files.referenceGraphicFile()), file_names::referenceGraphicSet);
  // Runs after the creates, so a newly created empty active file becomes a copy of the reference.
  note(layOver(files.referenceGraphicFile(), files.graphicFile()), files.graphicName);
  note(createIfMissing(files.textFile()), files.textName);
  return files;
}

}  // namespace lumivox
