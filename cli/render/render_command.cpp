#include "cli/render/render_command.h"

#include <QCoreApplication>
#include <iostream>
#include <system_error>

#include "app/data_files.h"
#include "cli/exit_codes.h"
#include "cli/render/render_run.h"

namespace lumivox {

namespace {

std::filesystem::path programDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : program.parent_path();
}

}  // namespace

int commandRender(const CliOptions& options) {
  const RenderParse parse = parseRenderArguments(options.arguments);
  if (!parse.options) {
    std::cerr << "lumivox-cli render: " << parse.error << "\n" << RenderUsage;
    return ExitUsage;
  }
  return runRender(*parse.options, {options.dataDir, shippedDirectories(programDirectory())}, std::cout, std::cerr);
}

}  // namespace lumivox
