#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/bytes.h"

namespace lumivox::fuzz {

// Takes a fuzz input apart front to back; once it runs dry every read gives zeros and empty pieces, so a
// harness never needs to check the length itself.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

  bool empty() const { return at_ >= bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - at_; }

  std::uint8_t byte() { return empty() ? 0 : bytes_[at_++]; }
  bool flag() { return (byte() & 1) != 0; }
  // A number in first..last (inclusive).
  int inRange(int first, int last) { return first + byte() % (last - first + 1); }
  std::uint16_t word() {
    const int high = byte();
    return static_cast<std::uint16_t>(high << 8 | byte());
  }

  // The next `count` bytes, fewer at the end.
  Bytes take(std::size_t count) {
    const std::size_t n = std::min(count, remaining());
    Bytes piece(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return piece;
  }
  // A piece whose length is the next byte.
  Bytes takeShort() { return take(byte()); }
  Bytes rest() { return take(remaining()); }
  std::string restAsText() {
    const Bytes r = rest();
    return std::string(r.begin(), r.end());
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Stops the run the way every sanitizer finding does, so a broken invariant is a finding too.
inline void require(bool holds) {
  if (!holds) std::abort();
}

// A directory of this process for readers that only take files; removed when the process ends normally.
class ScratchDirectory {
 public:
  ScratchDirectory()
      : path_(std::filesystem::temp_directory_path() / ("lumivox-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` as the file `name` in the directory, replacing what was there.
  std::filesystem::path write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(static_cast<bool>(out));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// The one scratch directory of the process.
inline const ScratchDirectory& scratch() {
  static const ScratchDirectory directory;
  return directory;
}

}  // namespace lumivox::fuzz
