/*
 * Runs one headless render. It reads the text memory file, loads the font and graphic sets into a
 * SimCanvas and picks the display size. It then opens a GIF or PNG sink and drives a Simulation
 * through a FrameRecorder that passes frames to the sink, timed by a simulated clock or by real
 * time. Glyph files are searched in the data directory first, then in each shipped directory in
 * order. Setup failures print one prefixed German line on err and return ExitUsage. A run that
 * ends before all passes are done still prints its summary and then returns ExitRunFailed.
 */
#include "cli/render/render_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/data_files.h"
#include "cli/console_host.h"
#include "cli/exit_codes.h"
#include "cli/render/frame_recorder.h"
#include "cli/render/gif_animation.h"
#include "cli/render/png_frames.h"
#include "cli/render/render_command.h"
#include "cli/render/simulated_time_host.h"
#include "common/data_file_names.h"
#include "sim/display_size.h"
#include "sim/glyph_file.h"
#include "sim/simulation.h"
#include "sim/star_effect.h"
#include "textmem/text_files.h"

namespace lumivox {

namespace {

// Carries an exit code and a message from the setup helpers to runRender's fail lambda, which
// prints the message after the "lumivox-cli render: " prefix.
struct Failure {
  int exitCode;
  std::string message;
};

// The extension is lower-cased before the comparison, so "OUT.GIF" also selects the GIF sink. A
// path with any other extension, or with none, is treated as a PNG folder.
bool endsWithGif(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gif";
}

// Formats microseconds as seconds with three decimals and a decimal comma: 1234567 becomes
// "1,235".
std::string seconds(std::int64_t micros) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(micros) / 1e6);
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// The file in the data directories first, then in each directory of shipped files.
std::vector<std::filesystem::path> candidates(const std::vector<std::filesystem::path>& dataFiles,
                                              const RenderDirectories& directories, const char* shippedName) {
  // The data-directory paths keep their given order and come before the shipped copies. The
  // shipped name is joined to each shipped directory in turn.
  std::vector<std::filesystem::path> result = dataFiles;
  for (const auto& dir : directories.shippedDirs) result.push_back(dir / shippedName);
  return result;
}

// The first of the candidate files that can be read.
std::optional<Bytes> firstReadable(const std::vector<std::filesystem::path>& candidates) {
  // A candidate whose read gives no bytes is skipped; the first one that succeeds wins.
  for (const auto& candidate : candidates) {
    if (auto bytes = readGlyphFileBytes(candidate)) return bytes;
  }
  return std::nullopt;
}

std::optional<Failure> loadGlyphFiles(SimCanvas& canvas, const RenderOptions& options,
                                      const RenderDirectories& directories, std::ostream& err) {
  // The data directory's font first; a data directory the program has not set up yet still has the one
  // shipped beside the program.
  auto font =
      firstReadable(candidates({directories.dataDir / file_names::font}, directories, file_names::font));
  // The font is the one glyph file without a fallback to empty bytes; without it the render stops
  // with a usage error.
  if (!font) {
    return Failure{ExitUsage, std::string("Der Zeichensatz ") + file_names::font +
                                  " fehlt im Datenverzeichnis " + directories.dataDir.string()};
  }
  canvas.fontFile = GlyphFile(std::move(*font), characterSetLayout);

  std::optional<Bytes> graphics;
  // A file given with --graphics must be readable and has no fallback. Without the option, the
  // active set is tried, then the reference set, then each shipped reference set. If none of these
  // can be read, empty bytes let the run go on with a note on err.
  if (options.graphicsFile) {
    graphics = readGlyphFileBytes(*options.graphicsFile);
    if (!graphics)
      return Failure{ExitUsage, "Der Grafiksatz " + options.graphicsFile->string() + " kann nicht gelesen werden"};
  } else {
    // The active set; before the program's first start, the reference set it would be made from.
    graphics = firstReadable(candidates({directories.dataDir / file_names::activeGraphicSet,
                                         directories.dataDir / file_names::referenceGraphicSet},
                                        directories, file_names::referenceGraphicSet));
    if (!graphics) {
      err << "lumivox-cli render: kein Grafiksatz gefunden, Grafikzeichen bleiben leer\n";
      graphics = Bytes{};
    }
  }
  canvas.graphicFile = GlyphFile(std::move(*graphics), graphicSetLayout);

  // The effect star's frames live in the reference graphic set.
  canvas.referenceGraphicFile =
      GlyphFile(firstReadable(candidates({directories.dataDir / file_names::referenceGraphicSet}, directories,
                                         file_names::referenceGraphicSet))
                    .value_or(Bytes{}),
                graphicSetLayout);
  return std::nullopt;
}

// The default is the last digit that offeredSizeDigits returns for the column count. The digit
// minus one is the index passed to selectSize. With offered digits {1, 2}, "--size 3" fails with
// "(möglich: 1, 2)".
std::optional<Failure> chooseSize(SimCanvas& canvas, const RenderOptions& options) {
  const std::vector<int> offered = offeredSizeDigits(options.columns);
  const int digit = options.sizeDigit.value_or(offered.back());
  if (std::find(offered.begin(), offered.end(), digit) == offered.end()) {
    std::string list;
    for (const int d : offered) list += (list.empty() ? "" : ", ") + std::to_string(d);
    return Failure{ExitUsage, "Die Größe " + std::to_string(digit) + " gibt es für " + std::to_string(options.columns) +
                                  " Spalten nicht (möglich: " + list + ")"};
  }
  canvas.selectSize(digit - 1);
  return std::nullopt;
}

// PassesDone yields an empty string; runRender only asks for a message when the run ended any
// other way.
std::string runEndMessage(RunEnd end, int slot) {
  switch (end) {
    case RunEnd::EmptyText:
      return "Der Textspeicher " + std::to_string(slot) + " ist leer";
    case RunEnd::Stopped:
      return "Die Simulation wurde abgebrochen";
    case RunEnd::NothingToPlay:
    case RunEnd::NothingPlayed:
      return "Die Simulation hat nichts dargestellt";
    case RunEnd::PassesDone:
      break;
  }
  return {};
}

}  // namespace

int runRender(const RenderOptions& options, const RenderDirectories& directories, std::ostream& out,
              std::ostream& err, const KeepRendering& keepGoing) {
  const auto fail = [&err](const Failure& failure) {
    err << "lumivox-cli render: " << failure.message << "\n";
    return failure.exitCode;
  };

  // A bare file name has no parent path, so "." is used. The reader takes the directory and the
  // file name separately.
  const auto textDirectory = options.textFile.has_parent_path() ? options.textFile.parent_path() : ".";
  const TextFileResult texts = readTextMemoryFile(textDirectory, options.textFile.filename().string());
  // Without slots, the reader's own message is used when it gives one, otherwise a generic one.
  // The file path is appended in parentheses either way.
  if (!texts.slots) {
    const std::string reason =
        texts.message ? std::string(texts.message->text) : "Die Datei kann nicht gelesen werden !";
    return fail({ExitUsage, reason + " (" + options.textFile.string() + ")"});
  }

  // Glyph files are loaded before the size is chosen, and both happen before any output is opened,
  // so a setup failure leaves no output file behind.
  SimCanvas canvas(options.columns);
  if (auto failure = loadGlyphFiles(canvas, options, directories, err)) return fail(*failure);
  if (auto failure = chooseSize(canvas, options)) return fail(*failure);

  std::unique_ptr<FrameSink> sink;
  if (endsWithGif(options.out)) {
    sink = std::make_unique<GifAnimation>(options.out);
  } else {
    sink = std::make_unique<PngFrames>(options.out);
  }

  // Simulated time sleeps every wait exactly; real time waits on the event loop like the window does.
  SimulatedTimeHost simulatedTime(options.wallStartMicros.value_or(wallNowMicros()));
  std::unique_ptr<ConsoleHost> realTime;
  if (options.realTime) realTime = std::make_unique<ConsoleHost>();
  Host& clock = realTime ? static_cast<Host&>(*realTime) : simulatedTime;
  // Questions are answered yes unless --stop-on-question is given. The pacer gets the window timer
  // resolution only in real time and 0 for simulated time.
  FrameRecorder recorder(clock, canvas.pic2, *sink, !options.stopOnQuestion, err);
  Pacer pacer(recorder, realTime ? windowTimerResolutionMicros : 0);
  Simulation simulation(canvas, recorder, pacer);
  simulation.setTextSlider(options.textSliderPosition);
  simulation.setEffectSlider(options.effectSliderPosition);
  // A failing sink stops the simulation, so the run ends early instead of playing on with nowhere
  // to write.
  recorder.onSinkFailure = [&simulation] { simulation.stop(); };
  // The callback is asked after each yield with the simulated time played so far; a false answer
  // stops the simulation.
  if (keepGoing) {
    recorder.afterYield = [&] {
      if (!keepGoing(recorder.elapsedMicros())) simulation.stop();
    };
  }

  // begin() must succeed before the run starts; if it fails, the sink's own error text becomes the
  // message.
  if (!recorder.begin()) return fail({ExitUsage, sink->error()});
  const auto realStart = std::chrono::steady_clock::now();
  const RunEnd end = simulation.run(*texts.slots, options.slot, {options.passes});
  const auto realMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - realStart).count();
  const std::int64_t simulatedMicros = recorder.elapsedMicros();
  // finish() must succeed before the summary is printed; if it fails, only the sink's error is
  // printed.
  if (!recorder.finish()) return fail({ExitUsage, sink->error()});

  // For example: "12 Bilder nach out.gif geschrieben, 1 Durchlauf, Dauer 4,000 s". The measured
  // real time is added only with --real-time.
  out << recorder.frames() << " Bilder nach " << options.out.string() << " geschrieben, " << simulation.passesPlayed()
      << (simulation.passesPlayed() == 1 ? " Durchlauf" : " Durchläufe") << ", Dauer " << seconds(simulatedMicros)
      << " s";
  if (options.realTime) out << " (gemessen " << seconds(realMicros) << " s)";
  out << "\n";
  // The summary above is written even when the run did not finish all its passes.
  if (end != RunEnd::PassesDone) return fail({ExitRunFailed, runEndMessage(end, options.slot)});
  return ExitOk;
}

}  // namespace lumivox
