#pragma once

#include <filesystem>

#include "common/bytes.h"

namespace lumivox {

// Writes the whole file to a temporary beside it, syncs it to the disk and renames it over the old one, so a
// crash or a full disk never leaves half a file. The old file's owner and mode carry over, a link stays a link
// to the replaced file, and a file that its owner made read-only is not replaced. False when the file could
// not be written; the old file is then unchanged and no temporary is left behind.
bool writeFileAtomically(const std::filesystem::path& path, const Bytes& content);

}  // namespace lumivox
