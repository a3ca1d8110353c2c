/*
 * Checks building the 6912-byte text area from 51 slots and reading it back. Each slot is preceded
 * by a carriage return and its German letters go in display form. The rest of the area is filled
 * with carriage returns. Reading splits at the separators and turns German letters into Windows
 * form.
 */
#include "textmem/text_area.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/data_file_names.h"
#include "tests/support/editor_text_fixture.h"
#include "textmem/memory_image.h"

namespace lumivox {
namespace {

using testing::readBytes;
using testing::TempDir;

constexpr std::uint8_t cr = 0x0D;

TEST(TextArea, EmptyMemoryIs6912CarriageReturns) {
  const auto area = buildTextArea(Slots{});
  ASSERT_TRUE(area.has_value());
  EXPECT_EQ(*area, Bytes(6912, cr));
  // 6912 carriage returns of value 13 each add up to 89856.
  EXPECT_EQ(std::accumulate(area->begin(), area->end(), 0), 89856);
}

TEST(TextArea, SlotsFollowTheirSeparatorWithGermanLettersInDisplayForm) {
  Slots slots;
  slots[0] = Bytes{'a', 0xE4, 0x7B};
  slots[2] = Bytes{0x80, 0xDF};
  const auto area = buildTextArea(slots);
  ASSERT_TRUE(area.has_value());
  const Bytes start(area->begin(), area->begin() + 10);
  // Empty slot 1 leaves two carriage returns in a row; 0xE4 is written as 0x7B, the same as the
  // display byte already there.
  EXPECT_EQ(start, (Bytes{cr, 'a', 0x7B, 0x7B, cr, cr, 0x89, 0x7E, cr, cr}));
  EXPECT_EQ(area->size(), 6912u);
}

TEST(TextArea, AFullMemoryHasNoFillerAndOneByteMoreDoesNotFit) {
  Slots slots;
  slots[50] = Bytes(6912 - 51, 'q');
  const auto full = buildTextArea(slots);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->size(), 6912u);
  EXPECT_EQ(full->back(), 'q');
  // Slots 0 to 49 are empty, so their separators fill bytes 0 to 49 and slot 50's separator sits
  // at byte 50; 51 separators plus 6861 characters fill the area exactly.
  EXPECT_EQ((*full)[6912 - 6862], cr);  // slot 50's separator

  slots[50].push_back('q');
  EXPECT_FALSE(buildTextArea(slots).has_value());
}

TEST(TextArea, ReadsBackIntoTheSlotsWithGermanLettersInWindowsForm) {
  Slots slots;
  slots[0] = Bytes{'H', 0xE4};
  slots[50] = bytesOf("last");
  const auto area = buildTextArea(slots);
  ASSERT_TRUE(area.has_value());
  const auto read = slotsFromTextArea(*area);
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ((*read.slots)[0], (Bytes{'H', 0xE4}));
  EXPECT_EQ((*read.slots)[50], bytesOf("last"));
  EXPECT_EQ(slotsFromTextArea(Bytes(6912, cr)).slots, Slots{});
}

TEST(TextArea, AnImageWithoutTextsIsRefused) {
  // A default image holds only zero bytes, as the save check shows, and its text area gets the
  // not-a-text-memory message instead of slots.
  const MemoryImage blank;
  EXPECT_EQ(slotsFromTextArea(blank.textArea()).message, textmem_texts::notATextMemoryFile);
}

TEST(TexteDte, IsTheTextAreaInWindowsForm) {
  TempDir dir;
  Bytes area(6912, cr);
  area[1] = 0x5B;
  area[2] = 0x89;
  area[3] = 'A';
  ASSERT_FALSE(writeTexteDte(dir.path(), area).has_value());
  const Bytes file = readBytes(dir.path() / file_names::fetchedTexts);
  ASSERT_EQ(file.size(), 6912u);
  // The file holds Windows bytes: display byte 0x5B becomes 0xC4 and 0x89 becomes 0x80.
  EXPECT_EQ(file[1], 0xC4);
  EXPECT_EQ(file[2], 0x80);
  EXPECT_EQ(file[3], 'A');
  const auto read = readTextMemoryFile(dir.path(), file_names::fetchedTexts);
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ((*read.slots)[0], (Bytes{0xC4, 0x80, 'A'}));
}

}  // namespace
}  // namespace lumivox
