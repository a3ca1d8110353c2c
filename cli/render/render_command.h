#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/cli_options.h"
#include "cli/render/render_options.h"

namespace lumivox {

// Where the data files of a headless run come from.
struct RenderDirectories {
  std::filesystem::path dataDir;  // the program directory of the system (--data-dir)
  // Where the shipped font and reference graphic set are (shippedDirectories), searched in order.
  std::vector<std::filesystem::path> shippedDirs;
};

// `lumivox-cli render FILE.tsp --slot N --out PATH ...`: plays a slot headless and writes its frames.
int commandRender(const CliOptions& options);

// Reads the text file and renders the slot. The summary goes to `out`, notes and questions (German) to `err`,
// errors through the run's report (cli/error_report.h), which also keeps what was written. Returns the exit code.
int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out,
              std::ostream& err);

}  // namespace lumivox
