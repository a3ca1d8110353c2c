#pragma once

#include <filesystem>
#include <ostream>

#include "cli/render/render_options.h"

namespace lumivox {

// Where the data files of a headless run come from.
struct RenderDirectories {
  std::filesystem::path dataDir;     // the program directory of the system (--data-dir)
  std::filesystem::path programDir;  // beside the program: the shipped font and reference graphic set
};

// Plays the slot with its coupled slots on a simulated display and writes the frames. Progress and the
// summary go to `out`, messages, questions and errors (German) to `err`. Returns the exit code.
int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out, std::ostream& err);

}  // namespace lumivox
