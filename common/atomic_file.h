#pragma once

#include <filesystem>

#include "common/bytes.h"

namespace lumivox {

// Writes the whole file to a temporary beside it and renames it over the old one, so a crash or a full
// disk never leaves half a file. False when the file could not be written; the old file is then unchanged.
bool writeFileAtomically(const std::filesystem::path& path, const Bytes& content);

}  // namespace lumivox
