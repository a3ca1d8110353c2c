/*
 * Tests that findGlyphFiles takes each glyph file from its place in use first and then from the
 * shipped folders in their listed order, and that the reference graphic set fills the graphics
 * slot when no graphic set is in use. It also tests that useGlyphFiles loads a missing file onto a
 * SimCanvas as empty. The test builds the folders step by step, and after each step it checks all
 * three files, comparing their contents through textOf.
 */
#include "sim/glyph_sources.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "sim/sim_canvas.h"
#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

using testing::TempDir;
using testing::writeAll;

// Each file holds its own name, so the test sees which one was taken.
std::optional<std::string> textOf(const std::optional<Bytes>& bytes) {
  // An absent file stays nullopt, so "not found" never compares equal to a found empty file; the
  // last step depends on this difference.
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

TEST(GlyphSources, EachFileInUseFirstThenTheShippedOneAndTheReferenceSetInPlaceOfTheGraphicSet) {
  TempDir dir;
  const auto data = dir / "data";
  const auto bin = dir / "bin";
  const auto share = dir / "share";
  for (const auto& folder : {data, bin, share}) std::filesystem::create_directories(folder);
  // The first three paths are the files in use in the data folder; bin and share are the shipped
  // folders, searched in that order.
  const GlyphFilePlaces places{data / "font.dfn", data / "set.dgr", data / "ref.dgs", {bin, share}};
  const auto shipped = [](const std::filesystem::path& folder, const char* name) {
    // The content is the folder's last name joined to the file name, the same text that shareFont
    // and shareReference build below.
    writeAll(folder / name, (folder.filename() / name).string());
  };

  struct Expected {
    std::optional<std::string> font, graphics, reference;
  };
  const auto expectFound = [&](const char* what, const Expected& expected) {
    SCOPED_TRACE(what);
    const FoundGlyphFiles found = findGlyphFiles(places);
    EXPECT_EQ(textOf(found.font), expected.font);
    EXPECT_EQ(textOf(found.graphics), expected.graphics);
    EXPECT_EQ(textOf(found.reference), expected.reference);
  };

  // An empty Expected leaves all three members nullopt, so nothing may be found.
  expectFound("nothing anywhere", {});
  shipped(share, file_names::font);
  shipped(share, file_names::referenceGraphicSet);
  const std::string shareFont = "share/" + std::string(file_names::font);
  const std::string shareReference = "share/" + std::string(file_names::referenceGraphicSet);
  // No shipped graphic set is ever written, so the graphics slot expects share's reference set as
  // well.
  expectFound("only the later shipped folder", {shareFont, shareReference, shareReference});
  shipped(bin, file_names::font);
  // Once bin has a font it wins over share's, because bin comes first in the list; the reference
  // set still comes from share.
  expectFound("the first shipped folder first", {"bin/" + std::string(file_names::font), shareReference,
                                                 shareReference});
  writeAll(places.reference, "data reference");
  // The reference file in use beats the shipped one, and it also takes the graphics slot.
  expectFound("the reference set stands in for the graphic set",
              {"bin/" + std::string(file_names::font), "data reference", "data reference"});
  writeAll(places.font, "data font");
  writeAll(places.graphics, "");
  // The graphic set in use is written empty and still wins over the reference set, so it reads
  // back as "", not nullopt.
  expectFound("an empty file in use is still the file in use", {"data font", "", "data reference"});
}

TEST(GlyphSources, AMissingFileReadsAsEmptyOnTheCanvas) {
  SimCanvas canvas(80);
  // The middle entry is the graphic set, passed as missing.
  useGlyphFiles(canvas, {Bytes{1, 2, 3}, std::nullopt, Bytes{4}});
  EXPECT_EQ(canvas.fontFile.bytes().size(), 3u);
  EXPECT_TRUE(canvas.graphicFile.bytes().empty());
  EXPECT_EQ(canvas.referenceGraphicFile.byteAt(0), 4);
}

}  // namespace
}  // namespace lumivox
