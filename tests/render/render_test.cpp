/*
 * Exercises the whole render run from the outside. Each test fills text slots and settings in the
 * fixture and calls renderSlot through the fixture's render helper. It then checks the returned
 * outcome, the notes the hooks collected and the files on disk. Written files are read back
 * through libpng or giflib into Picture values. Expected pictures are drawn separately on a
 * SimCanvas loaded from the same shipped glyph files. Each test works in its own scratch folder,
 * which is created in SetUp and removed in TearDown.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <sstream>

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "render/gif_animation.h"
#include "render/png_frames.h"
#include "render/render_run.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_obstacle.h"

namespace lumivox {
namespace {

// Names the folder after the given name and the run's random seed, so name "X" with seed 42
// becomes lumivox_render_X_42 under the temp directory. Removing it before creating it means
// leftovers from an earlier run with the same seed cannot be mistaken for fresh output.
std::filesystem::path scratchDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lumivox_render_" + name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Decodes a PNG with libpng's simplified API into a Picture. If either the begin or the finish
// step fails, it returns a default Picture, which then fails any comparison with an expected one.
Picture readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.string().c_str())) return {};
  // The format must be set before PNG_IMAGE_SIZE and png_image_finish_read. Both use it, so every
  // file is converted to packed 3-byte RGB whatever its stored format; a row stride of 0 means
  // rows follow each other without padding.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  // Pixel p of the packed buffer lies at column p % width and row p / width. For example, with
  // width 80, p = 165 is column 5 of row 2 and reads bytes 495 to 497.
  for (int p = 0; p < picture.width() * picture.height(); ++p) {
    const std::size_t i = static_cast<std::size_t>(p) * 3;
    picture.set(p % picture.width(), p / picture.width(), {rgb[i], rgb[i + 1], rgb[i + 2]});
  }
  return picture;
}

// Holds what the tests read back from a GIF. It has one picture and one delay, in hundredths of a
// second, per frame, and a flag that is set when any frame carries the NETSCAPE2.0 application
// block.
struct GifFrames {
  std::vector<Picture> pictures;
  std::vector<int> delays;
  bool loops = false;
};

// Loads the whole file with DGifSlurp. Each frame's raster indices are turned into colours through
// the frame's own colour map, or through the global map when the frame has none. If the file
// cannot be opened or slurped, the result has no frames.
GifFrames readGif(const std::filesystem::path& file) {
  GifFrames frames;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.string().c_str(), &error);
  if (!gif) return frames;
  if (DGifSlurp(gif) == GIF_OK) {
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      Picture picture(image.ImageDesc.Width, image.ImageDesc.Height);
      for (int p = 0; p < picture.width() * picture.height(); ++p) {
        const GifColorType& c = map->Colors[image.RasterBits[p]];
        picture.set(p % picture.width(), p / picture.width(), {c.Red, c.Green, c.Blue});
      }
      frames.pictures.push_back(std::move(picture));
      GraphicsControlBlock control{};
      // The delay is taken from the frame's graphics control extension into a zero-initialised
      // block.
      DGifSavedExtensionToGCB(gif, i, &control);
      frames.delays.push_back(control.DelayTime);
      for (int e = 0; e < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = image.ExtensionBlocks[e];
        // Only an application block of exactly 11 bytes whose identifier is NETSCAPE2.0 counts as
        // the loop marker; any frame holding one sets loops.
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
          frames.loops = true;
        }
      }
    }
  }
  // The handle is closed whether or not the slurp succeeded; after a failed slurp, frames stays
  // empty.
  DGifCloseFile(gif, &error);
  return frames;
}

// A data directory with the built character set and graphic set, the texts, and the run's settings.
class Render : public ::testing::Test {
 protected:
  // Builds a data folder holding the shipped character set and the active graphic set.
  // glyphs.places lists the font, the active graphic set and the reference graphic set in that
  // folder, then the program folder as the place for shipped files. The reference set is not
  // copied, so only the active set exists there.
  void SetUp() override {
    dir = scratchDirectory(::testing::UnitTest::GetInstance()->current_test_info()->name());
    dataDir = dir / "data";
    std::filesystem::create_directories(dataDir);
    std::filesystem::copy_file(LUMIVOX_CHARSET_FILE, dataDir / file_names::font);
    std::filesystem::copy_file(LUMIVOX_GRAPHIC_SET_FILE, dataDir / file_names::activeGraphicSet);
    glyphs.places = {dataDir / file_names::font, dataDir / file_names::activeGraphicSet,
                     dataDir / file_names::referenceGraphicSet, {dir / "program"}};
    settings.wallStartMicros = 1'192'543'509'000'000;  // a fixed moment, so date and time fields repeat
  }
  // Removes the test's whole folder, including any outputs the test wrote.
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The sink for an output path: a ".gif" file, else a folder of PNG files.
  static std::unique_ptr<FrameSink> sinkFor(const std::filesystem::path& out) {
    if (out.extension() == ".gif") return std::make_unique<GifAnimation>(out);
    return std::make_unique<PngFrames>(out);
  }
  // Empties notes first, so a test reading them sees only this run. Notes and warnings go to the
  // same stream, one line each. The sink is a temporary that lives until renderSlot returns, which
  // is when a GIF sink can finish its file.
  RenderOutcome render(const KeepRendering& keepGoing = {}) {
    notes.str("");
    RenderHooks hooks;
    hooks.note = [this](const std::string& text) { notes << text << '\n'; };
    hooks.warning = [this](const std::string& text) { notes << text << '\n'; };
    hooks.keepGoing = keepGoing;
    return renderSlot(slots, settings, glyphs, *sinkFor(out), hooks);
  }
  // Builds an independent canvas for expected pictures. selectSize takes a list index, and the
  // first test matches size digit 1 in the settings with list index 0 here.
  SimCanvas canvasWithShippedFont(int columns, int sizeIndex) {
    SimCanvas canvas(columns);
    canvas.fontFile = GlyphFile(*readGlyphFileBytes(LUMIVOX_CHARSET_FILE), characterSetLayout);
    canvas.graphicFile = GlyphFile(*readGlyphFileBytes(LUMIVOX_GRAPHIC_SET_FILE), graphicSetLayout);
    canvas.selectSize(sizeIndex);
    return canvas;
  }

  // Each test sets out before calling render; its extension picks the sink.
  std::filesystem::path dir, dataDir, out;
  Slots slots;
  RenderSettings settings;
  RenderGlyphs glyphs;
  std::ostringstream notes;
};

// Plays "Hi" from slot 3 as plain text on 20 columns at size digit 1, using a PNG folder as
// output.
TEST_F(Render, APngFolderHoldsOneFramePerChangedPictureEndingWithTheTextAtTheRightEdge) {
  slots[3] = bytesOf("Hi");
  settings.slot = 3;
  settings.columns = 20;
  settings.sizeDigit = 1;
  settings.textSliderPosition = 20000;
  out = dir / "frames";
  const RenderOutcome outcome = render();
  ASSERT_EQ(outcome.failure, RenderFailure::None) << outcome.message;

  SimCanvas expected = canvasWithShippedFont(20, 0);
  const int textColumns = expected.measureText(bytesOf("Hi"), false);
  // In the last picture, the text's last column sits on the display's last column, so it starts at
  // 20 minus its measured width.
  expected.renderText(bytesOf("Hi"), 20 - textColumns, false);
  expected.array_refresh();

  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) files += entry.is_regular_file();
  // One frame per pixel step at size 1, except the first three: they move a dark display on its dark
  // background, until the text's first lit pixels arrive in the fourth.
  EXPECT_EQ(files, textColumns * 4 - 3);
  const Picture first = readPng(out / PngFrames::frameName(1));
  // The frame is 80 pixels wide, from 20 columns at the size-0 pitch of 4. Its height of 27
  // matches the size-0 table entry in the canvas tests.
  EXPECT_EQ(first.width(), 80);
  EXPECT_EQ(first.height(), 27);
  // The highest-numbered file must equal the independently drawn canvas, and the file count must
  // match the frames the outcome reports.
  EXPECT_EQ(readPng(out / PngFrames::frameName(files)), expected.pic2.picture());
  EXPECT_EQ(outcome.frames, files);
  EXPECT_EQ(outcome.passesPlayed, 1);
}

TEST_F(Render, AGifOfSeveralEffectsFollowsTheSimulatedTimeAndEndsOnTheFinalPicture) {
  // Shoot-in, unfold, vertical roll, jump-in at another brightness, then running text with a time field.
  slots[0] = Bytes{4,   'H', 'a', 'l', 'l', 'o', 19, 'L', 'u', 'x', 27,  '2', '0', '2', '4', 8,  26,
                   '3', 'h', 'e', 'l', 'l', 0,   31, '1', '2', ':', '0', '0', ' ', 'U', 'h', 'r'};
  settings.columns = 40;
  settings.sizeDigit = 1;
  settings.textSliderPosition = 16000;
  settings.effectSliderPosition = 200000;
  out = dir / "lauf.gif";
  // Renders the mixed-effect slot 0 as a GIF. Empty notes mean no question or warning came up, and
  // the loop marker must be present.
  const RenderOutcome asGif = render();
  ASSERT_EQ(asGif.failure, RenderFailure::None) << asGif.message;
  const GifFrames gif = readGif(out);
  ASSERT_GT(gif.pictures.size(), 50u);
  EXPECT_EQ(notes.str(), "");
  EXPECT_TRUE(gif.loops);

  // The same run as PNG frames: the GIF's last frame is the run's last picture, and its delays add up to the
  // simulated time the run reports.
  out = dir / "png";
  // Renders the same slots and settings again into a PNG folder. Comparing the two outputs relies
  // on the run repeating itself under the fixed wall start.
  const RenderOutcome asPng = render();
  ASSERT_EQ(asPng.failure, RenderFailure::None) << asPng.message;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(out)) files += entry.is_regular_file();
  EXPECT_EQ(gif.pictures.back(), readPng(out / PngFrames::frameName(files)));
  EXPECT_EQ(asPng.simulatedMicros, asGif.simulatedMicros);
  // Worked bounds: if the run reports 3,456,789 microseconds, the delays must add up to at least
  // 345.18 hundredths. They may add up to at most 346.18 plus the shortest delay.
  const double seconds = static_cast<double>(asPng.simulatedMicros) / 1e6;
  int hundredths = 0;
  for (const int delay : gif.delays) hundredths += delay;
  // Frame starts are rounded to hundredths; only the last frame may be held longer, to the shortest delay.
  EXPECT_GE(hundredths, seconds * 100 - 0.5);
  EXPECT_LE(hundredths, seconds * 100 + 0.5 + GifAnimation::shortestDelayHundredths);
  // No frame may be shorter than 2 hundredths of a second.
  for (const int delay : gif.delays) EXPECT_GE(delay, 2);
}

TEST_F(Render, QuestionsAreAnsweredYesUnlessTheRunShouldStopOnThem) {
  // The text after the leading code is too long for that code's effect with the fixture's
  // settings, so the run must ask whether to go on as running text.
  slots[0] = Bytes{4,   'D', 'i', 'e', 's', 'e', 'r', ' ', 'T', 'e', 'x', 't', ' ', 'i', 's', 't', ' ',
                   'v', 'i', 'e', 'l', ' ', 'z', 'u', ' ', 'l', 'a', 'n', 'g', ' ', 'f', 'u', 'e', 'r',
                   ' ', 'a', 'c', 'h', 't', 'z', 'i', 'g', ' ', 'S', 'p', 'a', 'l', 't', 'e', 'n'};
  settings.textSliderPosition = 20000;
  out = dir / "ja.gif";
  // By default the question is answered yes and the run succeeds; the notes record both the
  // question and the answer.
  EXPECT_EQ(render().failure, RenderFailure::None);
  EXPECT_NE(notes.str().find("' ist zu lang zum Einschießen!\r\nWeiter mit Laufschrift? Ja"), std::string::npos)
      << notes.str();

  // With stopOnQuestion the answer is no, which ends the run as a Run failure. The frames played
  // up to then are still written.
  settings.stopOnQuestion = true;
  out = dir / "nein.gif";
  EXPECT_EQ(render().failure, RenderFailure::Run);
  EXPECT_NE(notes.str().find("Weiter mit Laufschrift? Nein"), std::string::npos) << notes.str();
  EXPECT_TRUE(std::filesystem::exists(out)) << "what was played is written";
}

TEST_F(Render, AnOutputThatCannotBeWrittenLeavesTheOldFileAsItWas) {
  slots[0] = bytesOf("x");
  std::filesystem::create_directories(dir / "frames");
  const struct {
    std::filesystem::path out, oldFile, obstructed;
  } cases[] = {{dir / "alt.gif", dir / "alt.gif", dir},
               {dir / "frames", dir / "frames" / "frame_00001.png", dir / "frames"}};
  for (const auto& c : cases) {
    // A placeholder takes the place of an earlier output. The lambda counts as reporting the
    // failure only when the render ends in an Output failure whose message says the output cannot
    // be written.
    testing::writeAll(c.oldFile, "the old picture");
    out = c.out;
    const auto outcome = testing::writeObstructed(testing::WriteObstacle::FileSizeLimit, c.obstructed, [&] {
      const RenderOutcome rendered = render();
      return rendered.failure == RenderFailure::Output &&
             rendered.message.find("kann nicht geschrieben werden") != std::string::npos;
    });
    ASSERT_TRUE(outcome.setUp);
    EXPECT_TRUE(outcome.failureReported) << c.out;
    EXPECT_TRUE(outcome.folderUnchanged) << c.out;
    EXPECT_EQ(testing::readAll(c.oldFile), "the old picture") << c.out;
  }
}

TEST_F(Render, ACancelledRunLeavesTheOldFileAsItWas) {
  slots[0] = bytesOf("Abbruch");
  out = dir / "alt.gif";
  testing::writeAll(out, "the old animation");
  std::int64_t played = 0;
  // keepGoing receives the simulated microseconds played so far and stops the run once 200,000 is
  // reached. The run then reports Cancelled after producing some frames, and the old animation
  // must be left untouched.
  const RenderOutcome outcome = render([&played](std::int64_t micros) {
    played = micros;
    return micros < 200'000;
  });
  EXPECT_EQ(outcome.failure, RenderFailure::Cancelled);
  EXPECT_GE(played, 200'000);
  EXPECT_GT(outcome.frames, 0);
  EXPECT_EQ(testing::readAll(out), "the old animation");
}

TEST_F(Render, InputOutputAndRunErrorsAreToldApart) {
  slots[0] = bytesOf("x");
  out = dir / "a.gif";
  const auto expectFailure = [this](RenderFailure failure, const std::string& message) {
    const RenderOutcome outcome = render();
    EXPECT_EQ(outcome.failure, failure) << message;
    EXPECT_NE(outcome.message.find(message), std::string::npos) << outcome.message;
  };

  // An empty slot is a Run failure and must not create the output file.
  settings.slot = 4;
  expectFailure(RenderFailure::Run, "Der Textspeicher 4 ist leer");
  EXPECT_FALSE(std::filesystem::exists(out)) << "an empty slot wrote a picture";
  settings.slot = 0;

  // 130 columns offer only size digit 1, so digit 3 is an Input failure and the message lists the
  // possible digits.
  settings.columns = 130;
  settings.sizeDigit = 3;
  expectFailure(RenderFailure::Input, "Die Größe 3 gibt es für 130 Spalten nicht (möglich: 1)");
  settings.columns = 80;
  settings.sizeDigit.reset();

  // A regular file used as a folder makes a GIF impossible to write and a PNG folder impossible to
  // create; the two are reported with different messages.
  testing::writeAll(dir / "texte.tsp", "a file, not a folder");
  out = dir / "texte.tsp" / "x.gif";  // a folder that is a file
  expectFailure(RenderFailure::Output, "kann nicht geschrieben werden");
  out = dir / "texte.tsp" / "pngs";
  expectFailure(RenderFailure::Output, "kann nicht angelegt werden");
  out = dir / "a.gif";

  // A missing graphics file is an Input failure. graphicsFile is reset afterwards, so the only
  // cause left for the next check is the removed font.
  glyphs.graphicsFile = dir / "fehlt.dgr";
  expectFailure(RenderFailure::Input, "Der Grafiksatz");
  glyphs.graphicsFile.reset();

  std::filesystem::remove(dataDir / file_names::font);
  expectFailure(RenderFailure::Input, "Der Zeichensatz VE2004_2.DFN fehlt");
}

TEST_F(Render, AnInstalledProgramFindsItsShippedFilesInTheLaterDirectory) {
  slots[0] = bytesOf("x");
  out = dir / "a.gif";
  // Empties the data folder of both glyph files. The shipped copies go only into the second
  // shipped folder, the first one is never created, and the graphic set is stored under the
  // reference name.
  std::filesystem::remove(dataDir / file_names::font);
  std::filesystem::remove(dataDir / file_names::activeGraphicSet);
  const std::filesystem::path share = dir / "share" / "lumivox";
  std::filesystem::create_directories(share);
  std::filesystem::copy_file(LUMIVOX_CHARSET_FILE, share / file_names::font);
  std::filesystem::copy_file(LUMIVOX_GRAPHIC_SET_FILE, share / file_names::referenceGraphicSet);
  glyphs.places.shippedDirs = {dir / "bin", share};
  const RenderOutcome outcome = render();
  EXPECT_EQ(outcome.failure, RenderFailure::None) << outcome.message;
  // The run must succeed, and no note may say that no graphic set was found.
  EXPECT_EQ(notes.str().find("kein Grafiksatz"), std::string::npos) << notes.str();
}

}  // namespace
}  // namespace lumivox
