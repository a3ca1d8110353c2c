/*
 * Tests the thumbnails drawn from graphic characters. Each one is a 16 by 14 picture in which each
 * of the 8 by 7 pixels becomes a 2 by 2 square, yellow when lit and dark blue when not. The
 * helpers turn text lines into pictures and pictures back into text, so a failure shows as a
 * readable grid.
 */
#include "graphics/graphic_thumbnail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/data_file_names.h"
#include "graphics/graphic_set_file.h"
#include "tests/support/graphics_fixture.h"

namespace lumivox {
namespace {

using testing::TempDir;
using testing::writeBytes;

// A thumbnail drawn as text, one line per picture row: Y yellow, b dark blue.
Picture picture(const std::vector<std::string>& lines) {
  // Only the cells named by the lines are set; every test passes 14 full lines of 16 characters.
  Picture thumbnail(16, 14);
  for (std::size_t y = 0; y < lines.size(); ++y) {
    for (std::size_t x = 0; x < lines[y].size(); ++x) {
      thumbnail.set(static_cast<int>(x), static_cast<int>(y), lines[y][x] == 'Y' ? Rgb{255, 255, 0} : Rgb{0, 0, 128});
    }
  }
  return thumbnail;
}

std::string text(const Picture& thumbnail) {
  std::string lines;
  for (int y = 0; y < GraphicThumbnail::height; ++y) {
    for (int x = 0; x < GraphicThumbnail::width; ++x) {
      const Rgb c = thumbnail.at(x, y);
      // Any other colour prints as '?', so a wrong colour stands out in the failure output.
      lines += c == Rgb{255, 255, 0} ? 'Y' : c == Rgb{0, 0, 128} ? 'b' : '?';
    }
    lines += '\n';
  }
  return lines;
}

const std::vector<std::string> allDark(14, std::string(16, 'b'));

TEST(GraphicThumbnail, RowByte81OfCharacterThreeLightsBothOuterSquaresOfTheTopRow) {
  TempDir dir;
  Bytes file(364, 0);
  // Row 0 of character 3 sits at file byte 5 + 8·3 = 29, and 0x81 lights columns 0 and 7.
  file[5 + 8 * 3 + 0] = 0x81;
  writeBytes(dir.path() / file_names::activeGraphicSet, file);
  const auto set = readGraphicSetFile(dir.path() / file_names::activeGraphicSet);
  ASSERT_TRUE(set.has_value());
  const auto thumbnails = thumbnailsOf(*set);

  auto expected = allDark;
  // Columns 0 and 7 become picture columns 0–1 and 14–15 in picture rows 0 and 1.
  expected[0] = expected[1] = "YYbbbbbbbbbbbbYY";
  EXPECT_EQ(text(thumbnails[3]), text(picture(expected)));
  for (std::size_t g = 0; g < thumbnails.size(); ++g) {
    if (g != 3) {
      EXPECT_EQ(text(thumbnails[g]), text(picture(allDark))) << g;
    }
  }
}

TEST(GraphicThumbnail, EachPixelIsATwoByTwoSquareInPlace) {
  // Not symmetric in any direction, so a flipped or transposed picture shows.
  GraphicCharacter character{8, {0xC0, 0x80, 0x80, 0x80, 0x80, 0x81, 0xFE}};
  // Row 5's 0x81 lights columns 0 and 7 in picture rows 10–11, and row 6's 0xFE lights columns
  // 0–6, which are picture columns 0–13.
  const std::vector<std::string> expected = {
      "YYYYbbbbbbbbbbbb", "YYYYbbbbbbbbbbbb",  //
      "YYbbbbbbbbbbbbbb", "YYbbbbbbbbbbbbbb",  //
      "YYbbbbbbbbbbbbbb", "YYbbbbbbbbbbbbbb",  //
      "YYbbbbbbbbbbbbbb", "YYbbbbbbbbbbbbbb",  //
      "YYbbbbbbbbbbbbbb", "YYbbbbbbbbbbbbbb",  //
      "YYbbbbbbbbbbbbYY", "YYbbbbbbbbbbbbYY",  //
      "YYYYYYYYYYYYYYbb", "YYYYYYYYYYYYYYbb",
  };
  EXPECT_EQ(text(thumbnailOf(character)), text(picture(expected)));
}

TEST(GraphicThumbnail, ShowsEightColumnsWhateverTheWidthByte) {
  // A width byte of 0, below 8 or far above 8 never narrows the picture.
  for (std::uint8_t width : {0, 3, 8, 200}) {
    SCOPED_TRACE(int(width));
    GraphicCharacter character{width, {0x01, 0, 0, 0, 0, 0, 0}};
    auto expected = allDark;
    expected[0] = expected[1] = "bbbbbbbbbbbbbbYY";
    EXPECT_EQ(thumbnailOf(character), picture(expected));
  }
}

TEST(GraphicThumbnail, ColoursAreYellowAndDarkBlue) {
  GraphicCharacter character{8, {0x80, 0, 0, 0, 0, 0, 0}};
  const auto thumbnail = thumbnailOf(character);
  // (1,1) lies in the square of pixel (0,0), and (2,0) in that of pixel (1,0).
  EXPECT_EQ(thumbnail.at(1, 1), (Rgb{255, 255, 0}));
  EXPECT_EQ(thumbnail.at(2, 0), (Rgb{0, 0, 128}));
  EXPECT_EQ(thumbnail.at(15, 13), (Rgb{0, 0, 128}));
}

}  // namespace
}  // namespace lumivox
