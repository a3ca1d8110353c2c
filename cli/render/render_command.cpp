#include "cli/render/render_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/data_files.h"
#include "cli/console_host.h"
#include "cli/exit_codes.h"
#include "cli/terminal_text.h"
#include "render/gif_animation.h"
#include "render/png_frames.h"
#include "textmem/text_files.h"

namespace lumivox {

namespace {

const char* const Prefix = "lumivox-cli render: ";

std::filesystem::path programDirectory() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : program.parent_path();
}

bool endsWithGif(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gif";
}

std::string seconds(std::int64_t micros) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(micros) / 1e6);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

}  // namespace

int commandRender(const CliOptions& options) {
  const RenderParse parse = parseRenderArguments(options.arguments);
  if (!parse.options) {
    std::cerr << Prefix << parse.error << "\n" << RenderUsage;
    return ExitUsage;
  }
  return runRender(*parse.options, {options.dataDir, shippedDirectories(programDirectory())}, std::cout, std::cerr);
}

int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out,
              std::ostream& err) {
  const auto textDirectory = options.textFile.has_parent_path() ? options.textFile.parent_path() : ".";
  const TextFileResult texts = readTextMemoryFile(textDirectory, options.textFile.filename().string());
  if (!texts.slots) {
    const std::string reason =
        texts.message ? std::string(texts.message->text) : "Die Datei kann nicht gelesen werden !";
    err << Prefix << reason << " (" << options.textFile.string() << ")\n";
    return ExitUsage;
  }

  std::unique_ptr<FrameSink> sink;
  if (endsWithGif(options.out)) {
    sink = std::make_unique<GifAnimation>(options.out);
  } else {
    sink = std::make_unique<PngFrames>(options.out);
  }
  DataFiles files;
  files.appPath = files.fontDir = files.graphicDir = files.textDir = directories.dataDir;
  const RenderGlyphs glyphs{glyphFilePlaces(files, directories.shippedDirs), options.graphicsFile};
  std::unique_ptr<ConsoleHost> realTime;
  if (options.realTime) realTime = std::make_unique<ConsoleHost>();
  RenderHooks hooks;
  hooks.realTime = realTime.get();
  hooks.note = [&err](const std::string& text) { err << terminalText(text) << '\n'; };
  hooks.warning = [&err](const std::string& text) { err << Prefix << text << '\n'; };

  const RenderOutcome outcome = renderSlot(*texts.slots, options, glyphs, *sink, hooks);
  if (outcome.failure == RenderFailure::Input || outcome.failure == RenderFailure::Output) {
    err << Prefix << outcome.message << '\n';
    return ExitUsage;
  }
  if (outcome.frames == 0 && outcome.failure != RenderFailure::None) {
    err << Prefix << outcome.message << '\n';
    return ExitRunFailed;
  }
  out << outcome.frames << " Bilder nach " << options.out.string() << " geschrieben, " << outcome.passesPlayed
      << (outcome.passesPlayed == 1 ? " Durchlauf" : " Durchläufe") << ", Dauer "
      << seconds(outcome.simulatedMicros) << " s";
  if (options.realTime) out << " (gemessen " << seconds(outcome.realMicros) << " s)";
  out << "\n";
  if (outcome.failure != RenderFailure::None) {
    err << Prefix << outcome.message << '\n';
    return ExitRunFailed;
  }
  return ExitOk;
}

}  // namespace lumivox
