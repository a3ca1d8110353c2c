/*
 * Tests the render command, its argument parser and its entry point. The first test builds a data
 * folder and a text memory file in a temporary directory, then calls runRender once with valid
 * options and once for each failure case. After each run it checks the printed summary, the error
 * stream and the JSON object that the shared command report builds. The run and object lambdas
 * must be used in that order: begin before each run, finish after it. The other two tests feed
 * argument lists straight to parseRenderArguments and commandRender.
 */
#include "cli/render/render_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/command_report.h"
#include "cli/exit_codes.h"
#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "textmem/text_files.h"

namespace lumivox {
namespace {

// The command around the renderer: it reads the text file, prints the summary, reports each problem in its
// words and answers with the exit code scripts test.
TEST(RenderRun, PrintsTheSummaryAndTellsFileErrorsFromRunErrorsByExitCode) {
  // runRender reads its font and graphic set from dataDir, so both are copied in under their
  // expected names. The last check removes the font again to make a run fail.
  testing::TempDir dir;
  const std::filesystem::path dataDir = dir / "data";
  std::filesystem::create_directories(dataDir);
  std::filesystem::copy_file(LUMIVOX_CHARSET_FILE, dataDir / file_names::font);
  std::filesystem::copy_file(LUMIVOX_GRAPHIC_SET_FILE, dataDir / file_names::activeGraphicSet);
  // Slot 0 holds a one-byte text and slot 1 a long one. Slot 4 stays empty for the "empty slot"
  // case.
  Slots slots;
  slots[0] = bytesOf("x");
  slots[1] = Bytes{4,   'D', 'i', 'e', 's', 'e', 'r', ' ', 'T', 'e', 'x', 't', ' ', 'i', 's', 't', ' ',
                   'v', 'i', 'e', 'l', ' ', 'z', 'u', ' ', 'l', 'a', 'n', 'g', ' ', 'f', 'u', 'e', 'r',
                   ' ', 'a', 'c', 'h', 't', 'z', 'i', 'g', ' ', 'S', 'p', 'a', 'l', 't', 'e', 'n'};
  // writeTextMemoryFile returns an optional error, so no value means the file was written.
  ASSERT_FALSE(writeTextMemoryFile(dir / "texte.tsp", slots).has_value());
  // Writes a file that is not a text memory file, for the "text file" case.
  std::ofstream(dir / "kaputt.tsp") << "keine Textspeicherdatei";

  RenderOptions options;
  options.textFile = dir / "texte.tsp";
  options.out = dir / "a.gif";
  options.wallStartMicros = 1'192'543'509'000'000;
  std::ostringstream out, err;
  // commandReport() is shared state, so each run clears both streams and begins a new report.
  // Otherwise a case would see the output or error of the one before it.
  const auto run = [&](const RenderOptions& changed) {
    out.str("");
    err.str("");
    commandReport().begin("render", true);
    return runRender(changed, {dataDir, {dir / "program"}}, out, err);
  };
  // Ends the current report with the given exit code and returns its JSON text for the find
  // checks.
  const auto object = [](int exitCode) {
    std::ostringstream json;
    commandReport().finish(exitCode, json);
    return json.str();
  };

  // The default options render slot 0 in one pass. The run must succeed, fill the report and leave
  // the error stream empty.
  ASSERT_EQ(run(options), ExitOk) << err.str();
  const std::string done = object(ExitOk);
  EXPECT_NE(done.find("\"file\": \"" + options.out.string() + "\", \"frames\": "), std::string::npos) << done;
  EXPECT_NE(done.find("\"passes\": 1, \"duration\": "), std::string::npos) << done;
  const std::string summary = out.str();
  // atoi reads only the leading number of the summary, which is the frame count.
  EXPECT_GT(std::atoi(summary.c_str()), 0) << summary;  // the number of frames first
  EXPECT_NE(summary.find(" Bilder nach " + options.out.string() + " geschrieben, 1 Durchlauf, Dauer "),
            std::string::npos)
      << summary;
  // The summary ends with the duration in seconds, so its last three characters are " s\n".
  EXPECT_EQ(summary.substr(summary.size() - 3), " s\n") << summary;
  EXPECT_EQ(err.str(), "");

  // Each case changes one option and gives the expected exit code, a substring of the error
  // message, the JSON error name and a substring of the error stream. An empty note or error
  // matches any text, because find("") returns 0.
  const struct {
    const char* what;
    RenderOptions options;
    int exitCode;
    std::string error;
    std::string name;
    std::string note;  // what the operator was asked or told on the way
  } cases[] = {
      {"empty slot", [&] { auto o = options; o.slot = 4; return o; }(), ExitRunFailed,
       "Der Textspeicher 4 ist leer", "run-failed", ""},
      {"question answered No", [&] { auto o = options; o.slot = 1; o.stopOnQuestion = true; return o; }(),
       ExitRunFailed, "", "run-failed", "' ist zu lang zum Einschießen!\nWeiter mit Laufschrift? Nein\n"},
      {"size", [&] { auto o = options; o.columns = 130; o.sizeDigit = 3; return o; }(), ExitUsage,
       "Die Größe 3 gibt es für 130 Spalten nicht (möglich: 1)", "input", ""},
      {"output", [&] { auto o = options; o.out = o.textFile / "x.gif"; return o; }(), ExitUsage,
       "Die Datei " + (options.textFile / "x.gif").string() + " kann nicht geschrieben werden", "output", ""},
      {"graphic set", [&] { auto o = options; o.graphicsFile = dir / "fehlt.dgr"; return o; }(), ExitUsage,
       "Der Grafiksatz " + (dir / "fehlt.dgr").string() + " kann nicht gelesen werden", "input", ""},
      {"text file", [&] { auto o = options; o.textFile = dir / "kaputt.tsp"; return o; }(), ExitUsage,
       "Die Datei ist keine Textspeicherdatei !", "file", ""},
  };
  // The cases run in order against the same report, and each run begins it anew.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.options), c.exitCode);
    EXPECT_NE(commandReport().errorMessage().find(c.error), std::string::npos) << commandReport().errorMessage();
    EXPECT_NE(object(c.exitCode).find("\"error\": \"" + c.name + "\""), std::string::npos) << object(c.exitCode);
    EXPECT_NE(err.str().find(c.note), std::string::npos) << err.str();
    // A failed run on an empty slot must not report frames, either in the printed summary or in
    // the JSON object.
    if (std::string(c.what) == "empty slot") {
      EXPECT_EQ(out.str(), "") << "an empty slot claimed pictures";
      EXPECT_EQ(object(c.exitCode).find("frames"), std::string::npos) << "an empty slot claimed pictures";
    }
  }

  // With the font gone, the run stops with a usage error whose message names the missing file and
  // the data directory.
  std::filesystem::remove(dataDir / file_names::font);
  EXPECT_EQ(run(options), ExitUsage);
  EXPECT_EQ(commandReport().errorMessage(),
            "Der Zeichensatz VE2004_2.DFN fehlt im Datenverzeichnis " + dataDir.string());
}

TEST(RenderArguments, AllOptionsAreReadAndBadOnesRefusedWithAReason) {
  // Every option is given once, and the flags go last, after their valued options.
  const RenderParse full = parseRenderArguments({"T.tsp", "--slot", "3", "--out", "x.gif", "--columns", "95", "--size",
                                                 "2", "--graphics", "g.dgr", "--passes", "4", "--speed-text", "15000",
                                                 "--speed-effect", "0", "--stop-on-question", "--real-time"});
  ASSERT_TRUE(full.options) << full.error;
  EXPECT_EQ(full.options->textFile, "T.tsp");
  EXPECT_EQ(full.options->slot, 3);
  EXPECT_EQ(full.options->out, "x.gif");
  EXPECT_EQ(full.options->columns, 95);
  EXPECT_EQ(full.options->sizeDigit, 2);
  EXPECT_EQ(full.options->graphicsFile, std::filesystem::path("g.dgr"));
  EXPECT_EQ(full.options->passes, 4);
  EXPECT_EQ(full.options->textSliderPosition, 15000);
  EXPECT_EQ(full.options->effectSliderPosition, 0);
  EXPECT_TRUE(full.options->stopOnQuestion);
  EXPECT_TRUE(full.options->realTime);

  // The positional text file may follow the options. Options left out take their defaults, and
  // sizeDigit stays unset.
  const RenderParse defaults = parseRenderArguments({"--out", "f", "T.tsp"});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->slot, 0);
  EXPECT_EQ(defaults.options->columns, 80);
  EXPECT_FALSE(defaults.options->sizeDigit);
  EXPECT_EQ(defaults.options->passes, 1);

  // Each refused list must yield no options and exactly this message. The ranges checked are slot
  // 0–50, size 1–3, columns 8–255, passes 1–1000 and speed-text 0–20000. A value that is not a
  // number gets the same range message.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
      {{"--out", "x.gif"}, "Es fehlt die Textspeicherdatei (*.tsp)"},
      {{"T.tsp"}, "Es fehlt die Ausgabe (--out)"},
      {{"T.tsp", "U.tsp", "--out", "x"}, "Mehr als eine Textspeicherdatei angegeben: U.tsp"},
      {{"T.tsp", "--out", "x", "--slot", "51"}, "Die Option --slot erwartet eine Zahl von 0 bis 50, nicht 51"},
      {{"T.tsp", "--out", "x", "--size", "4"}, "Die Option --size erwartet eine Zahl von 1 bis 3, nicht 4"},
      {{"T.tsp", "--out", "x", "--columns", "7"}, "Die Option --columns erwartet eine Zahl von 8 bis 255, nicht 7"},
      {{"T.tsp", "--out", "x", "--passes", "zwei"},
       "Die Option --passes erwartet eine Zahl von 1 bis 1000, nicht zwei"},
      {{"T.tsp", "--out", "x", "--speed-text", "-1"},
       "Die Option --speed-text erwartet eine Zahl von 0 bis 20000, nicht -1"},
      {{"T.tsp", "--out", "x", "--farbe", "rot"}, "Unbekannte Option --farbe"},
      {{"T.tsp", "--out"}, "Zur Option --out fehlt der Wert"},
  };
  for (const auto& [arguments, error] : refused) {
    SCOPED_TRACE(error);
    const RenderParse parse = parseRenderArguments(arguments);
    EXPECT_FALSE(parse.options);
    EXPECT_EQ(parse.error, error);
  }
}

// Arguments without --out make commandRender return 2 instead of rendering.
TEST(RenderCommand, UsageErrorsExitWithTwo) {
  CliOptions options;
  options.command = "render";
  options.arguments = {"T.tsp"};
  EXPECT_EQ(commandRender(options), 2);
}

}  // namespace
}  // namespace lumivox
