#pragma once

#include "app/program_settings.h"
#include "cli/cli_options.h"
#include "cli/console_host.h"
#include "cli/error_report.h"
#include "common/data_file_names.h"
#include "link/display_link.h"
#include "platform/mapped_port.h"

namespace lumivox {

// What every command of lumivox-cli works with.
struct CliContext {
  const CliOptions& options;
  ConsoleHost& host;
  MappedPort& port;
  DisplayLink& link;
  // What the link reports its failures to.
  LinkFailureReport& failures;
  ProgramSettings settings;
};

// The PC's mirror of the sign's memory in the command's data directory.
inline std::filesystem::path imageFileOf(const CliContext& context) {
  return context.options.dataDir / file_names::memoryImage;
}

// ProgramSettings from the defaults and the command line's serial options.
ProgramSettings cliSettings(const CliOptions& options);

}  // namespace lumivox
