#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>
#include <ostream>

#include "cli/render/render_options.h"

namespace lumivox {

// Where the data files of a headless run come from.
struct RenderDirectories {
  std::filesystem::path dataDir;     // the program directory of the system (--data-dir)
  // Where the shipped font and reference graphic set are (shippedDirectories), searched in order.
  std::vector<std::filesystem::path> shippedDirs;
};

// Asked at every step of the run with the time played so far; false stops the run (a window's Cancel).
using KeepRendering = std::function<bool(std::int64_t playedMicros)>;

// Plays the slot with its coupled slots on a simulated display and writes the frames. Progress and the
// summary go to `out`, messages, questions and errors (German) to `err`. Returns the exit code.
int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out, std::ostream& err,
              const KeepRendering& keepGoing = {});

}  // namespace lumivox
