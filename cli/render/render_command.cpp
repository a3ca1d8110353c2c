/*
 * Runs the render command, which plays a text memory slot in simulation and writes the pictures to
 * a GIF or to PNG frames. The text memory file is read first. The sink and glyph places are chosen
 * next, and the slot is rendered with hooks for notes, warnings and an optional real-time host.
 * The outcome becomes report fields, a German summary line and an exit code.
 */
#include "cli/render/render_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/data_files.h"
#include "cli/command_report.h"
#include "cli/console_host.h"
#include "cli/error_report.h"
#include "cli/exit_codes.h"
#include "cli/terminal_text.h"
#include "render/gif_animation.h"
#include "render/png_frames.h"
#include "textmem/text_files.h"

namespace lumivox {

namespace {

std::filesystem::path programDirectory() {
  // With a Qt application its directory is used; otherwise the link to the running executable, and
  // failing that the working directory.
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : program.parent_path();
}

bool endsWithGif(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Case-insensitive, so "out.GIF" also gives an animation.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gif";
}

// Seconds with three decimals: a German text has a comma, JSON a point.
std::string seconds(std::int64_t micros, char decimalPoint) {
  char text[32];
  // E.g. 1234567 microseconds gives "1.235", and with a comma "1,235".
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(micros) / 1e6);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', decimalPoint);
  return result;
}

}  // namespace

int commandRender(const CliOptions& options) {
  // Render's own arguments follow the command and are parsed separately from the general options.
  const RenderParse parse = parseRenderArguments(options.arguments);
  if (!parse.options) {
    reportUsageError("render: " + parse.error);
    std::cerr << RenderUsage;
    return ExitUsage;
  }
  // With --json standard output holds the object alone.
  return runRender(*parse.options, {options.dataDir, shippedDirectories(programDirectory())},
                   options.json ? std::cerr : std::cout, std::cerr);
}

int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out,
              std::ostream& err) {
  // A bare file name is read from the working directory.
  const auto textDirectory = options.textFile.has_parent_path() ? options.textFile.parent_path() : ".";
  const TextFileResult texts = readTextMemoryFile(textDirectory, options.textFile.filename().string());
  if (!texts.slots) {
    const std::string reason =
        texts.message ? std::string(texts.message->text) : "Die Datei kann nicht gelesen werden !";
    reportError({reason + " (" + options.textFile.string() + ")", "file"});
    return ExitUsage;
  }

  // Any output not ending in .gif is written as PNG frames.
  std::unique_ptr<FrameSink> sink;
  if (endsWithGif(options.out)) {
    sink = std::make_unique<GifAnimation>(options.out);
  } else {
    sink = std::make_unique<PngFrames>(options.out);
  }
  DataFiles files;
  // Fonts, graphics and texts are all sought in the one data directory.
  files.appPath = files.fontDir = files.graphicDir = files.textDir = directories.dataDir;
  const RenderGlyphs glyphs{glyphFilePlaces(files, directories.shippedDirs), options.graphicsFile};
  std::unique_ptr<ConsoleHost> realTime;
  // Only a real-time run gets a host; otherwise hooks.realTime stays null.
  if (options.realTime) realTime = std::make_unique<ConsoleHost>();
  RenderHooks hooks;
  hooks.realTime = realTime.get();
  hooks.note = [&err](const std::string& text) { err << terminalText(text) << '\n'; };
  hooks.warning = [](const std::string& text) { reportError({text}); };

  const RenderOutcome outcome = renderSlot(*texts.slots, options, glyphs, *sink, hooks);
  // Bad input or an unwritable output is a usage failure, as for other file problems.
  if (outcome.failure == RenderFailure::Input || outcome.failure == RenderFailure::Output) {
    reportError({outcome.message, outcome.failure == RenderFailure::Input ? "input" : "output"});
    return ExitUsage;
  }
  // A failure before any frame gets no summary line.
  if (outcome.frames == 0 && outcome.failure != RenderFailure::None) {
    reportError({outcome.message, "run-failed"});
    return ExitRunFailed;
  }
  CommandReport& report = commandReport();
  report.addText("file", options.out.string());
  report.addNumber("frames", static_cast<long long>(outcome.frames));
  report.addNumber("passes", outcome.passesPlayed);
  report.addJson("duration", seconds(outcome.simulatedMicros, '.'));
  // Written even when the run failed after some frames, so the frames on disk are accounted for
  // before the error.
  out << outcome.frames << " Bilder nach " << options.out.string() << " geschrieben, " << outcome.passesPlayed
      << (outcome.passesPlayed == 1 ? " Durchlauf" : " Durchläufe") << ", Dauer "
      << seconds(outcome.simulatedMicros, ',') << " s";
  // The measured wall time is shown only in real-time runs.
  if (options.realTime) out << " (gemessen " << seconds(outcome.realMicros, ',') << " s)";
  out << "\n";
  if (outcome.failure != RenderFailure::None) {
    // ExitRunFailed has the same value as ExitNoDisplay; the error name run-failed tells them
    // apart.
    reportError({outcome.message, "run-failed"});
    return ExitRunFailed;
  }
  return ExitOk;
}

}  // namespace lumivox
