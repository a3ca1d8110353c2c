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

// The file the graphic set open dialog makes the active graphic set file: a graphic set file itself, or for a
// sign backup "Grafik.dgr" of the program directory, into which the backup's set is written over
// "orig_gs.dgs" as a fetch writes it. Nothing after a message (a file that cannot be read, a refused backup,
// a "Grafik.dgr" that cannot be written; the files then stay as they were).
std::optional<std::filesystem::path> graphicSetFileToOpen(Host& host, const DataFiles& files,
                                                          const std::filesystem::path& file);

}  // namespace lumivox
