#include "common/file_read.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace lumivox {

FileContent readFileUpTo(const std::filesystem::path& path, std::size_t limit) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return {error ? ReadStatus::Unreadable : ReadStatus::Missing, {}};
  }
  if (!std::filesystem::is_regular_file(path, error)) return {ReadStatus::Unreadable, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {ReadStatus::Unreadable, {}};
  // The buffer starts at the file's size rather than the limit, so a small file under a large limit costs no
  // megabyte; the size is only a guess (the file may change while it is read), so the buffer grows as needed.
  // One byte more than allowed tells a file of exactly `limit` bytes from a larger one.
  const std::uintmax_t guess = std::filesystem::file_size(path, error);
  Bytes bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(error ? 0 : guess, limit)) + 1);
  std::size_t got = 0;
  for (;;) {
    in.read(reinterpret_cast<char*>(bytes.data() + got), static_cast<std::streamsize>(bytes.size() - got));
    got += static_cast<std::size_t>(in.gcount());
    if (!in || got > limit) break;
    bytes.resize(std::min(limit + 1, bytes.size() * 2));
  }
  if (in.bad()) return {ReadStatus::Unreadable, {}};
  bytes.resize(got);
  if (bytes.size() > limit) {
    bytes.resize(limit);
    return {ReadStatus::TooLarge, std::move(bytes)};
  }
  return {ReadStatus::Complete, std::move(bytes)};
}

}  // namespace lumivox
