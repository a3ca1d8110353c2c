#pragma once

#include <cstddef>
#include <filesystem>

#include "common/bytes.h"

namespace lumivox {

enum class ReadStatus { Complete, Missing, Unreadable, TooLarge };

struct FileContent {
  ReadStatus status;
  Bytes bytes;  // the whole file, or its first `limit` bytes when it is larger
};

// Reads a file, never more than `limit` bytes.
FileContent readFileUpTo(const std::filesystem::path& path, std::size_t limit);

}  // namespace lumivox
