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
  // One byte more than allowed tells a file of exactly `limit` bytes from a larger one; a small file needs no
  // room for the whole limit.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  Bytes bytes(error ? limit + 1 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)) + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {ReadStatus::Unreadable, {}};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > limit) {
    bytes.resize(limit);
    return {ReadStatus::TooLarge, std::move(bytes)};
  }
  return {ReadStatus::Complete, std::move(bytes)};
}

}  // namespace lumivox
