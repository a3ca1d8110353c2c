/*
 * Drives runRender end to end on a scratch data directory that holds the built character set and
 * graphic set. The output, a PNG frame folder or a GIF, is read back with libpng and giflib and
 * compared with a SimCanvas drawn directly, with frame counts, with GIF delays and with the
 * printed summary. Further tests cover questions asked during a run, write failures that must
 * leave the old output intact, one exit code for each kind of error, shipped-file lookup, and
 * argument parsing with its exact refusal messages.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <sstream>

#include "cli/exit_codes.h"
#include "cli/render/gif_animation.h"
#include "cli/render/png_frames.h"
#include "cli/render/render_command.h"
#include "cli/render/render_run.h"
#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_obstacle.h"
#include "textmem/text_files.h"

namespace lumivox {
namespace {

// The test name and gtest's random seed make the folder unique to the run; remove_all first clears
// anything left over from an earlier run with the same seed.
std::filesystem::path scratchDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lumivox_render_" + name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The defaulted equality compares size and every pixel, so a picture that failed to read (0×0, no
// pixels) never matches a real one.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  bool operator==(const Picture&) const = default;
};

// Uses libpng's simplified API; any read failure returns the empty Picture rather than failing the
// test here.
Picture readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) return picture;
  // Asking for RGB makes libpng convert grey, palette or alpha images to three bytes per pixel,
  // which the loop below relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means packed rows, so the buffer is exactly width × height × 3 bytes.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) picture.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  return picture;
}

// The equality checks against readPng rely on pixels() listing the surface in the same order in
// which PNG rows are read back.
Picture pictureOf(const PixelSurface& surface) {
  Picture picture{surface.width(), surface.height(), {}};
  for (const std::uint32_t pixel : surface.pixels()) picture.pixels.push_back(unpackPixel(pixel));
  return picture;
}

struct GifFrames {
  std::vector<Picture> pictures;
  std::vector<int> delays;
  bool loops = false;
};

// Decodes every frame into a Picture and collects each frame's delay in hundredths of a second. It
// also notes whether any frame carries the NETSCAPE2.0 extension that makes the animation loop. A
// file that cannot be opened gives no frames.
GifFrames readGif(const std::filesystem::path& file) {
  GifFrames frames;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.string().c_str(), &error);
  if (!gif) return frames;
  if (DGifSlurp(gif) == GIF_OK) {
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      // A frame's own colour map wins over the file's global one.
      const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      Picture picture{image.ImageDesc.Width, image.ImageDesc.Height, {}};
      // Each frame is read as a full width × height grid of palette indices, one per pixel.
      for (int p = 0; p < picture.width * picture.height; ++p) {
        const GifColorType& c = map->Colors[image.RasterBits[p]];
        picture.pixels.push_back({c.Red, c.Green, c.Blue});
      }
      frames.pictures.push_back(std::move(picture));
      GraphicsControlBlock control{};
      // If a frame has no graphics control block, control stays zero-initialised and its delay
      // counts as 0.
      DGifSavedExtensionToGCB(gif, i, &control);
      frames.delays.push_back(control.DelayTime);
      for (int e = 0; e < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = image.ExtensionBlocks[e];
        // The application extension's identifier block is exactly 11 bytes, the 8-character name
        // plus a 3-byte code.
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
          frames.loops = true;
        }
      }
    }
  }
  // The file is closed even when DGifSlurp failed.
  DGifCloseFile(gif, &error);
  return frames;
}

// A data directory with the built character set and graphic set, a text file, and the run's options.
class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratchDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name());
    dataDir = dir / "data";
    std::filesystem::create_directories(dataDir);
    std::filesystem::copy_file(LUMIVOX_CHARSET_FILE, dataDir / file_names::font);
    std::filesystem::copy_file(LUMIVOX_GRAPHIC_SET_FILE, dataDir / file_names::activeGraphicSet);
    options.textFile = dir / "texte.tsp";
    options.wallStartMicros = 1'192'543'509'000'000;  // a fixed moment, so date and time fields repeat
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // An ASSERT in this helper returns only from the helper, so render() goes on after a failed
  // write; the failure is still recorded.
  void writeTexts() { ASSERT_FALSE(writeTextMemoryFile(options.textFile, slots).has_value()); }
  int render() {
    writeTexts();
    out.str("");
    err.str("");
    // The second argument is the data directory followed by the shipped folders; dir / "program"
    // is never created, so only the data directory supplies files.
    return runRender(options, {dataDir, {dir / "program"}}, out, err);
  }
  // Loads the same built files straight into a canvas, bypassing file lookup. sizeIndex counts
  // from 0, while options.sizeDigit counts from 1.
  SimCanvas canvasWithShippedFont(int columns, int sizeIndex) {
    SimCanvas canvas(columns);
    canvas.fontFile = GlyphFile(*readGlyphFileBytes(LUMIVOX_CHARSET_FILE), characterSetLayout);
    canvas.graphicFile = GlyphFile(*readGlyphFileBytes(LUMIVOX_GRAPHIC_SET_FILE), graphicSetLayout);
    canvas.selectSize(sizeIndex);
    return canvas;
  }

  std::filesystem::path dir, dataDir;
  Slots slots;
  RenderOptions options;
  std::ostringstream out, err;
};

TEST_F(Render, APngFolderHoldsOneFramePerChangedPictureEndingWithTheTextAtTheRightEdge) {
  slots[3] = bytesOf("Hi");
  options.slot = 3;
  options.columns = 20;
  options.sizeDigit = 1;
  options.textSliderPosition = 20000;
  options.out = dir / "frames";
  ASSERT_EQ(render(), 0) << err.str();

  SimCanvas expected = canvasWithShippedFont(20, 0);
  const int textColumns = expected.measureText(bytesOf("Hi"), false);
  // Starting at 20 minus the text's width puts the text's last column at the right edge of the 20
  // columns.
  expected.renderText(bytesOf("Hi"), 20 - textColumns, false);
  expected.array_refresh();

  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(options.out)) files += entry.is_regular_file();
  // One frame per pixel step at size 1, except the first three: they move a dark display on its dark
  // background, until the text's first lit pixels arrive in the fourth.
  EXPECT_EQ(files, textColumns * 4 - 3);
  const Picture first = readPng(options.out / PngFrames::frameName(1));
  EXPECT_EQ(first.width, 80);
  EXPECT_EQ(first.height, 27);
  // The last frame must match the directly drawn canvas pixel for pixel.
  EXPECT_EQ(readPng(options.out / PngFrames::frameName(files)), pictureOf(expected.pic2));
  // The summary reports the frame count followed by " Bilder".
  EXPECT_NE(out.str().find(std::to_string(files) + " Bilder"), std::string::npos) << out.str();
}

TEST_F(Render, AGifOfSeveralEffectsFollowsTheSimulatedTimeAndEndsOnTheFinalPicture) {
  // Shoot-in, unfold, vertical roll, jump-in at another brightness, then running text with a time field.
  slots[0] = Bytes{4,   'H', 'a', 'l', 'l', 'o', 19, 'L', 'u', 'x', 27,  '2', '0', '2', '4', 8,  26,
                   '3', 'h', 'e', 'l', 'l', 0,   31, '1', '2', ':', '0', '0', ' ', 'U', 'h', 'r'};
  options.columns = 40;
  options.sizeDigit = 1;
  options.textSliderPosition = 16000;
  options.effectSliderPosition = 200000;
  options.out = dir / "lauf.gif";
  ASSERT_EQ(render(), 0) << err.str();
  const GifFrames gif = readGif(options.out);
  ASSERT_GT(gif.pictures.size(), 50u);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(gif.loops);

  // The same run as PNG frames: the GIF's last frame is the run's last picture, and its delays add up to the
  // simulated time the summary reports.
  options.out = dir / "png";
  // render() writes the text file again and empties both streams before the second run.
  ASSERT_EQ(render(), 0) << err.str();
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(options.out)) files += entry.is_regular_file();
  EXPECT_EQ(gif.pictures.back(), readPng(options.out / PngFrames::frameName(files)));
  const std::string summary = out.str();
  const auto at = summary.find("Dauer ");
  ASSERT_NE(at, std::string::npos) << summary;
  // The summary writes seconds with a decimal comma, for example "Dauer 3,45", which is swapped
  // for a point so std::stod reads it as 3.45.
  const double seconds = std::stod(summary.substr(at + 6).replace(summary.substr(at + 6).find(','), 1, "."));
  int hundredths = 0;
  for (const int delay : gif.delays) hundredths += delay;
  // Frame starts are rounded to hundredths; only the last frame may be held longer, to the shortest delay.
  EXPECT_GE(hundredths, seconds * 100 - 0.5);
  // For 3.45 s the delays must add up to between 344.5 and 345.5 hundredths, plus at most
  // GifAnimation::shortestDelayHundredths.
  EXPECT_LE(hundredths, seconds * 100 + 0.5 + GifAnimation::shortestDelayHundredths);
  // No frame is shorter than 2 hundredths.
  for (const int delay : gif.delays) EXPECT_GE(delay, 2);
}

// The text is too long to shoot in at the default 80 columns, so the run asks whether to continue
// as running text.
TEST_F(Render, QuestionsAreAnsweredYesUnlessTheRunShouldStopOnThem) {
  slots[0] = Bytes{4,   'D', 'i', 'e', 's', 'e', 'r', ' ', 'T', 'e', 'x', 't', ' ', 'i', 's', 't', ' ',
                   'v', 'i', 'e', 'l', ' ', 'z', 'u', ' ', 'l', 'a', 'n', 'g', ' ', 'f', 'u', 'e', 'r',
                   ' ', 'a', 'c', 'h', 't', 'z', 'i', 'g', ' ', 'S', 'p', 'a', 'l', 't', 'e', 'n'};
  options.textSliderPosition = 20000;
  options.out = dir / "ja.gif";
  // By default the answer is yes; the run continues as running text and exits with 0.
  EXPECT_EQ(render(), 0);
  EXPECT_NE(err.str().find("' ist zu lang zum Einschießen!\nWeiter mit Laufschrift? Ja"), std::string::npos)
      << err.str();

  options.stopOnQuestion = true;
  options.out = dir / "nein.gif";
  // With stopOnQuestion the answer is no and the run fails, yet the part already played is still
  // written.
  EXPECT_EQ(render(), ExitRunFailed);
  EXPECT_NE(err.str().find("Weiter mit Laufschrift? Nein"), std::string::npos) << err.str();
  EXPECT_TRUE(std::filesystem::exists(options.out)) << "what was played is written";
}

TEST_F(Render, AnOutputThatCannotBeWrittenLeavesTheOldFileAsItWas) {
  slots[0] = bytesOf("x");
  writeTexts();
  std::filesystem::create_directories(dir / "frames");
  // Covers both output kinds: a single GIF file, and a frame folder that already holds an old
  // first frame.
  const struct {
    std::filesystem::path out, oldFile, obstructed;
  } cases[] = {{dir / "alt.gif", dir / "alt.gif", dir},
               {dir / "frames", dir / "frames" / "frame_00001.png", dir / "frames"}};
  for (const auto& c : cases) {
    testing::writeAll(c.oldFile, "the old picture");
    options.out = c.out;
    // writeObstructed blocks writes into the obstructed folder with a file size limit. The lambda
    // reports whether the run ended with ExitUsage and said the output cannot be written.
    const auto outcome = testing::writeObstructed(testing::WriteObstacle::FileSizeLimit, c.obstructed, [&] {
      return runRender(options, {dataDir, {dir / "program"}}, out, err) == ExitUsage &&
             err.str().find("kann nicht geschrieben werden") != std::string::npos;
    });
    ASSERT_TRUE(outcome.setUp);
    EXPECT_TRUE(outcome.failureReported) << c.out;
    EXPECT_TRUE(outcome.folderUnchanged) << c.out;
    // The old output survives the failed run byte for byte.
    EXPECT_EQ(testing::readAll(c.oldFile), "the old picture") << c.out;
  }
}

TEST_F(Render, FileAndRunErrorsHaveTheirOwnExitCodes) {
  slots[0] = bytesOf("x");
  options.out = dir / "a.gif";

  options.slot = 4;
  // An empty slot is a run failure, which has its own exit code, not the 2 used for file and usage
  // errors.
  EXPECT_EQ(render(), ExitRunFailed);
  EXPECT_NE(err.str().find("Der Textspeicher 4 ist leer"), std::string::npos) << err.str();
  options.slot = 0;

  options.columns = 130;
  options.sizeDigit = 3;
  // At 130 columns only size 1 exists; the message lists the possible sizes.
  EXPECT_EQ(render(), 2);
  EXPECT_NE(err.str().find("Die Größe 3 gibt es für 130 Spalten nicht (möglich: 1)"), std::string::npos);
  options.columns = 80;
  options.sizeDigit.reset();

  // The text file is a regular file, so a path beneath it cannot be written as a GIF, and a PNG
  // folder cannot be created there.
  options.out = options.textFile / "x.gif";  // a folder that is a file
  EXPECT_EQ(render(), 2);
  EXPECT_NE(err.str().find("kann nicht geschrieben werden"), std::string::npos) << err.str();
  options.out = options.textFile / "pngs";
  EXPECT_EQ(render(), 2);
  EXPECT_NE(err.str().find("kann nicht angelegt werden"), std::string::npos) << err.str();
  options.out = dir / "a.gif";

  // An explicitly named graphics file that does not exist is an error.
  options.graphicsFile = dir / "fehlt.dgr";
  EXPECT_EQ(render(), 2);
  EXPECT_NE(err.str().find("Der Grafiksatz"), std::string::npos);
  options.graphicsFile.reset();

  // With the font gone from the data directory and no shipped folder that exists, the character
  // set is reported missing.
  std::filesystem::remove(dataDir / file_names::font);
  EXPECT_EQ(render(), 2);
  EXPECT_NE(err.str().find("Der Zeichensatz VE2004_2.DFN fehlt"), std::string::npos);

  std::ofstream(dir / "kaputt.tsp") << "keine Textspeicherdatei";
  options.textFile = dir / "kaputt.tsp";
  out.str("");
  err.str("");
  // runRender is called directly because render() would overwrite the broken text file with a
  // valid one.
  EXPECT_EQ(runRender(options, {dataDir, {dir}}, out, err), 2);
  EXPECT_NE(err.str().find("Die Datei ist keine Textspeicherdatei !"), std::string::npos) << err.str();
}

// The data directory is emptied of both glyph files; the run must take the font and, standing in
// for the graphic set, the reference set from the second shipped folder, because dir / "bin" was
// never created.
TEST_F(Render, AnInstalledProgramFindsItsShippedFilesInTheLaterDirectory) {
  slots[0] = bytesOf("x");
  options.out = dir / "a.gif";
  std::filesystem::remove(dataDir / file_names::font);
  std::filesystem::remove(dataDir / file_names::activeGraphicSet);
  const std::filesystem::path share = dir / "share" / "lumivox";
  std::filesystem::create_directories(share);
  std::filesystem::copy_file(LUMIVOX_CHARSET_FILE, share / file_names::font);
  std::filesystem::copy_file(LUMIVOX_GRAPHIC_SET_FILE, share / file_names::referenceGraphicSet);
  writeTexts();
  EXPECT_EQ(runRender(options, {dataDir, {dir / "bin", share}}, out, err), 0) << err.str();
  // Because the reference set stands in for the graphic set, no warning about a missing graphic
  // set may appear.
  EXPECT_EQ(err.str().find("kein Grafiksatz"), std::string::npos) << err.str();
}

TEST(RenderArguments, AllOptionsAreReadAndBadOnesRefusedWithAReason) {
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

  // The text file may come after the options; everything not given takes its default.
  const RenderParse defaults = parseRenderArguments({"--out", "f", "T.tsp"});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->slot, 0);
  EXPECT_EQ(defaults.options->columns, 80);
  EXPECT_FALSE(defaults.options->sizeDigit);
  EXPECT_EQ(defaults.options->passes, 1);

  // Each refusal names the option, its allowed range and the rejected value. Non-numbers such as
  // "zwei" get the same message as numbers out of range.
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
  // Every refused case must give no options and exactly the expected message.
  for (const auto& [arguments, error] : refused) {
    SCOPED_TRACE(error);
    const RenderParse parse = parseRenderArguments(arguments);
    EXPECT_FALSE(parse.options);
    EXPECT_EQ(parse.error, error);
  }
}

TEST(RenderCommand, UsageErrorsExitWithTwo) {
  CliOptions options;
  options.command = "render";
  options.arguments = {"T.tsp"};
  // Without --out the render arguments are refused, which gives the usage exit code 2.
  EXPECT_EQ(commandRender(options), 2);
}

}  // namespace
}  // namespace lumivox
