#pragma once

#include <filesystem>
#include <optional>

#include "app/data_files.h"
#include "common/host.h"
#include "textmem/text_files.h"

namespace lumivox {

// The texts the editor's open dialog takes from `file`: a sign backup's text area, read as a fetch reads it,
// or else a text memory file. A refused file gives its message and no slots.
TextFileResult readTextsToOpen(const std::filesystem::path& file);

// The graphic set of the sign backup `backupFile`, written as a fetch writes it: into "Grafik.dgr" of the
// program directory over "orig_gs.dgs". The file to make the active graphic set file, or nothing after a
// message (a refused backup, or a file that cannot be read or written; the files then stay as they were).
std::optional<std::filesystem::path> graphicSetFileFromBackup(Host& host, const DataFiles& files,
                                                              const std::filesystem::path& backupFile);

}  // namespace lumivox
