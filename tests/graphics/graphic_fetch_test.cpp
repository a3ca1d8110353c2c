/*
 * Tests fetchGraphics and fetchGraphicsInto. They take the 256 bytes at offset 6912 of the
 * display's memory image, lay them after the first four bytes of the reference graphic set, and
 * write the result as the fetched graphic set. While imageFetched is false the image is first read
 * from the sign, under one progress caption. Once it is true, the image file of this run is used
 * and the link stays idle. A successful fetch points files.graphicFile() at the fetched set. A
 * failure shows one error box, leaves the image and target files as they were, and keeps the
 * active set. Unusable files are reported before any byte is written to the port.
 */
#include "graphics/graphic_fetch.h"

#include <gtest/gtest.h>

#include "app/graphic_set_fetch.h"
#include "common/data_file_names.h"
#include "graphics/graphic_send.h"
#include "graphics/graphic_set_file.h"
#include "tests/support/graphics_fixture.h"
#include "tests/support/link_fixture.h"

namespace lumivox {
namespace {

using testing::RecordingView;
using testing::SignAndDataDir;
using testing::graphicFileBytes;
using testing::LinkFixture;
using testing::numbered;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

Bytes shippedReference() { return readBytes(LUMIVOX_GRAPHIC_SET_FILE); }

// These are bytes 6912 to 7167 of the memory image, 256 bytes in all.
Bytes graphicAreaOf(const Bytes& image) { return Bytes(image.begin() + 6912, image.begin() + 7168); }

TEST(GraphicFetch, SendThenFetchGivesBackWhatWasSent) {
  SignAndDataDir s;
  DataFiles files = s.dataFiles();
  bool imageFetched = false;
  const Bytes reference = shippedReference();
  // 260 = 4 + 256. Bytes beyond that are the reference's tail, which the fetched file must keep.
  ASSERT_GT(reference.size(), 260u) << "the reference carries the star frames";
  writeBytes(files.referenceGraphicFile(), reference);
  const Bytes set = numbered(256, 77);
  Bytes edited = reference;
  // The numbered set replaces the 256 bytes after the four leading bytes. The tail from byte 260
  // on stays the reference's own.
  std::copy(set.begin(), set.end(), edited.begin() + 4);
  writeBytes(files.graphicFile(), edited);

  ASSERT_EQ(sendGraphics(s.display.link, files.graphicFile(), files.imageFile()), GraphicSendResult::Sent);
  s.display.host.nowMicros += 1'000'000;  // the operator's next click, after the sign has stored the set
  RecordingView view;
  ASSERT_TRUE(fetchGraphics(s.display.link, files, imageFetched, view));

  EXPECT_EQ(files.graphicFile(), s.file(file_names::fetchedGraphicSet));
  EXPECT_EQ(readBytes(s.file(file_names::fetchedGraphicSet)), edited);
  EXPECT_EQ(readGraphicSetFile(files.graphicFile()), GraphicSet::fromBytes(set));
  EXPECT_EQ(readBytes(files.imageFile()), s.display.sign.image());
  EXPECT_TRUE(imageFetched);
  EXPECT_EQ(view.captions, std::vector<std::string>{"Grafikspeicher holen"});
  ASSERT_FALSE(view.progress.empty());
  // The last progress value is ReadCompleteBytes.
  EXPECT_EQ(view.progress.back(), ReadCompleteBytes);
  EXPECT_EQ(view.hidden, 1);
  EXPECT_EQ(s.display.errorBoxes(), 0u);
}

TEST(GraphicFetch, TheDisplayIsReadOnlyWhileNoImageWasFetched) {
  SignAndDataDir s;
  DataFiles files = s.dataFiles();
  const Bytes firstImage = numbered(7424, 3);
  s.loadSignImage(firstImage);
  bool imageFetched = false;
  RecordingView first;
  ASSERT_TRUE(fetchGraphics(s.display.link, files, imageFetched, first));
  EXPECT_EQ(first.captions.size(), 1u);

  // A sign that has changed and would no longer answer: the image of this run is used all the same.
  s.loadSignImage(numbered(7424, 4));
  s.display.sign.injectFault({FaultKind::Silence, 0, true});
  const auto before = s.display.host.nowMicros;
  RecordingView second;
  ASSERT_TRUE(fetchGraphics(s.display.link, files, imageFetched, second));
  EXPECT_EQ(s.display.host.nowMicros, before) << "no exchange with the display";
  EXPECT_EQ(s.display.errorBoxes(), 0u);
  EXPECT_TRUE(second.captions.empty());
  EXPECT_EQ(readBytes(s.file(file_names::fetchedGraphicSet)), graphicFileBytes(graphicAreaOf(firstImage)));
}

// Past byte 260, each byte comes from the reference where it reaches that far, and otherwise from
// the existing target. A 364-byte reference gives a 104-byte tail, and a 400-byte target then adds
// its bytes 364 to 399, which is 36. A 300-byte target alone gives 40. A reference or target of
// 260 bytes or fewer adds nothing.
TEST(GraphicFetch, TheSetIsLaidOverTheReferenceAndTheTargetKeepsItsFurtherBytes) {
  const Bytes set = numbered(256, 21);
  const Bytes reference = numbered(364, 1);
  const Bytes referenceTail(reference.begin() + 260, reference.end());
  struct Case {
    const char* name;
    std::optional<Bytes> reference;
    std::optional<Bytes> target;
    Bytes expected;
  } cases[] = {
      {"reference, no target", reference, std::nullopt, graphicFileBytes(set, referenceTail)},
      {"longer target keeps its end", reference, Bytes(400, 0xEE),
       graphicFileBytes(set, [&] {
         Bytes tail = referenceTail;
         tail.insert(tail.end(), 36, 0xEE);
         return tail;
       }())},
      {"absent reference", std::nullopt, Bytes(300, 0xEE), graphicFileBytes(set, Bytes(40, 0xEE))},
      {"neither file", std::nullopt, std::nullopt, graphicFileBytes(set)},
      {"short reference", numbered(100, 2), std::nullopt, graphicFileBytes(set)},
      {"empty reference and short target", Bytes{}, Bytes(10, 0xEE), graphicFileBytes(set)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    TempDir dir;
    // imageFetched is true, so only this file is read. The empty port writes and host messages
    // confirm that the link was left unused.
    Bytes image(7424, 0x0D);
    std::copy(set.begin(), set.end(), image.begin() + 6912);
    writeBytes(dir.path() / file_names::memoryImage, image);
    if (c.reference) writeBytes(dir.path() / file_names::referenceGraphicSet, *c.reference);
    if (c.target) writeBytes(dir.path() / file_names::fetchedGraphicSet, *c.target);
    bool imageFetched = true;

    RecordingView view;
    ASSERT_TRUE(fetchGraphicsInto(f.link, dir.path() / file_names::memoryImage, imageFetched,
                                  dir.path() / file_names::referenceGraphicSet,
                                  dir.path() / file_names::fetchedGraphicSet, view));
    EXPECT_EQ(readBytes(dir.path() / file_names::fetchedGraphicSet), c.expected);
    EXPECT_TRUE(f.port.writes.empty());
    EXPECT_TRUE(f.host.messages.empty());
  }
}

TEST(GraphicFetch, AnImageFileOfAnyLengthGivesWhatItHolds) {
  // Whatever part of 6912 to 7167 the file holds is copied, and the rest is zero. 7000 gives 88
  // image bytes and 168 zeros, while 0 and 6912 give all zeros.
  for (std::size_t length : {0u, 6912u, 7000u, 7168u, 7424u, 9000u}) {
    SCOPED_TRACE(length);
    LinkFixture f;
    TempDir dir;
    const Bytes image = numbered(length, 8);
    writeBytes(dir.path() / file_names::memoryImage, image);
    Bytes expected(256, 0);
    for (std::size_t i = 0; i < 256 && 6912 + i < length; ++i) expected[i] = image[6912 + i];
    bool imageFetched = true;

    RecordingView view;
    ASSERT_TRUE(fetchGraphicsInto(f.link, dir.path() / file_names::memoryImage, imageFetched,
                                  dir.path() / file_names::referenceGraphicSet,
                                  dir.path() / file_names::fetchedGraphicSet, view));
    EXPECT_EQ(readBytes(dir.path() / file_names::fetchedGraphicSet), graphicFileBytes(expected));
  }
}

TEST(GraphicFetch, AFailedReadChangesNoFileAndKeepsTheActiveSet) {
  struct Case {
    const char* name;
    Fault fault;
    bool targetExists;
  } cases[] = {
      {"silent sign", {FaultKind::Silence, 0, true}, true},
      {"silent sign, no earlier fetch", {FaultKind::Silence, 0, true}, false},
      // A single wrong answer is taken for the tail of an earlier one and the sign is woken again.
      {"wrong wake answer, also to the second wake", {FaultKind::WrongWakeAnswer, 0, true, 0, 0, 'X'}, true},
      {"wrong XOR byte", Fault::of(FaultKind::WrongXor), true},
      {"short read", Fault::of(FaultKind::ShortRead), true},
  };
  // Every fault ends with one error box and one caption shown and hidden once. The image and
  // target files keep their bytes, no target is created, and imageFetched stays false.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SignAndDataDir s;
    DataFiles files = s.dataFiles();
    writeBytes(files.imageFile(), numbered(7424, 1));
    writeBytes(files.referenceGraphicFile(), shippedReference());
    if (c.targetExists) writeBytes(s.file(file_names::fetchedGraphicSet), numbered(300, 2));
    s.display.sign.injectFault(c.fault);
    bool imageFetched = false;
    RecordingView view;

    EXPECT_FALSE(fetchGraphics(s.display.link, files, imageFetched, view));
    EXPECT_EQ(s.display.errorBoxes(), 1u);
    EXPECT_EQ(s.display.host.messages.size(), 1u);
    EXPECT_EQ(readBytes(files.imageFile()), numbered(7424, 1));
    EXPECT_EQ(std::filesystem::exists(s.file(file_names::fetchedGraphicSet)), c.targetExists);
    if (c.targetExists) {
      EXPECT_EQ(readBytes(s.file(file_names::fetchedGraphicSet)), numbered(300, 2));
    }
    EXPECT_FALSE(imageFetched);
    EXPECT_EQ(files.graphicFile(), s.file(file_names::activeGraphicSet));
    EXPECT_EQ(view.captions.size(), 1u);
    EXPECT_EQ(view.hidden, 1);
  }
}

// A folder in a file's place cannot be read, and a reference one byte over maxGraphicFileBytes is
// too large. The last case sets imageFetched to true so that the vanished image file is the one
// consulted.
TEST(GraphicFetch, UnusableFilesAreReportedBeforeTheDisplayIsRead) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> spoil;
    bool imageFetched;
    std::string message;
  } cases[] = {
      {"reference is a folder",
       [](const TempDir& d) { std::filesystem::create_directory(d.path() / file_names::referenceGraphicSet); }, false,
       "Die Datei orig_gs.dgs kann nicht gelesen werden !"},
      {"reference far too large",
       [](const TempDir& d) { writeBytes(d.path() / file_names::referenceGraphicSet, Bytes(maxGraphicFileBytes + 1, 0xFF)); }, false,
       "Die Datei orig_gs.dgs ist zu groß für einen Grafiksatz !"},
      {"target is a folder",
       [](const TempDir& d) { std::filesystem::create_directory(d.path() / file_names::fetchedGraphicSet); }, false,
       "Die Datei Grafik.dgr kann nicht gelesen werden !"},
      {"image of this run has gone", [](const TempDir& d) { std::filesystem::remove(d.path() / file_names::memoryImage); },
       true, "Die Datei anzeige.dat kann nicht gelesen werden !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    TempDir dir;
    DataFiles files;
    // appPath and graphicDir are both the temp folder, so every data file lives there.
    files.appPath = files.graphicDir = dir.path();
    writeBytes(files.imageFile(), numbered(7424));
    c.spoil(dir);
    bool imageFetched = c.imageFetched;

    RecordingView view;
    EXPECT_FALSE(fetchGraphics(f.link, files, imageFetched, view));
    // No port writes shows that the files were checked before the display was read.
    EXPECT_TRUE(f.port.writes.empty());
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, c.message);
    EXPECT_EQ(f.host.messages[0].title, " F e h l e r !");
    EXPECT_EQ(files.graphicName, file_names::activeGraphicSet);
  }
}

TEST(GraphicFetch, ATargetThatCannotBeWrittenIsReportedAndTheReadImageKept) {
  SignAndDataDir s;
  s.loadSignImage(numbered(7424, 6));
  // The target sits in a folder that does not exist, so writing it fails after the sign has been
  // read. The read image is still saved and imageFetched is set to true.
  const auto target = s.file("no such folder") / "mine.dgr";
  bool imageFetched = false;
  RecordingView view;
  EXPECT_FALSE(fetchGraphicsInto(s.display.link, s.file(file_names::memoryImage), imageFetched,
                                 s.file(file_names::referenceGraphicSet), target, view));
  ASSERT_EQ(s.display.host.messages.size(), 1u);
  EXPECT_EQ(s.display.host.messages[0].text, "Die Datei mine.dgr kann nicht geschrieben werden !");
  EXPECT_EQ(readBytes(s.file(file_names::memoryImage)), numbered(7424, 6));
  EXPECT_TRUE(imageFetched);
}

}  // namespace
}  // namespace lumivox
