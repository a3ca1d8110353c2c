#include "app/data_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace lumivox {

namespace {

const char* const ShippedFiles[] = {file_names::font, file_names::referenceGraphicSet,
                                    file_names::help};

void createIfMissing(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return;
  std::ofstream create(path, std::ios::binary);
}

void layOver(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::ifstream in(source, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return;
  std::fstream out(target, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) return;
  out.seekp(0);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::filesystem::path defaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lumivox";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "lumivox";
}

std::vector<std::filesystem::path> shippedDirectories(const std::filesystem::path& programDir) {
  return {programDir, programDir / ".." / "share" / "lumivox"};
}

std::vector<std::string> installShippedFiles(const std::filesystem::path& dataDir,
                                             const std::vector<std::filesystem::path>& shippedDirs) {
  std::vector<std::string> missing;
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  for (const char* name : ShippedFiles) {
    if (std::filesystem::exists(dataDir / name, error)) continue;
    bool copied = false;
    for (const auto& dir : shippedDirs) {
      if (std::filesystem::exists(dir / name, error) &&
          std::filesystem::copy_file(dir / name, dataDir / name, error)) {
        copied = true;
        break;
      }
    }
    if (!copied) missing.emplace_back(name);
  }
  return missing;
}

DataFiles openDataFiles(const std::filesystem::path& appPath) {
  DataFiles files;
  files.appPath = appPath;
  files.fontDir = files.graphicDir = files.textDir = appPath;
  createIfMissing(files.fontFile());
  createIfMissing(files.graphicFile());
  createIfMissing(files.referenceGraphicFile());
  layOver(files.referenceGraphicFile(), files.graphicFile());
  createIfMissing(files.textFile());
  return files;
}

}  // namespace lumivox
