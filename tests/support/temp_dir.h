/*
 * Gives a test a fresh, empty directory under the system temp path that is deleted with everything
 * in it when the TempDir object is destroyed. It also offers free helpers that read or replace a
 * whole file in binary mode, as text or as Bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "common/bytes.h"

namespace lumivox::testing {

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  explicit TempDir(const std::string& name = "lumivox") {
    // The counter is shared by every TempDir in the process. Together with the process id it gives
    // two directories in one test, and parallel test processes, different names.
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Removing first clears a directory of the same name left by an earlier process that had the
    // same pid, so the directory always starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  // Copying is deleted because each copy's destructor would remove the same directory.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep the first argument from being parsed as a function declaration. A
  // file that cannot be opened yields an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeAll(const std::filesystem::path& path, const std::string& content) {
  // Truncating replaces the whole file, so the result holds exactly `content`.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

inline void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // As with readAll, a missing file gives empty Bytes rather than an error.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lumivox::testing
