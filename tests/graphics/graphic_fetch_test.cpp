#include "graphics/graphic_fetch.h"

#include <gtest/gtest.h>

#include "graphics/graphic_send.h"
#include "graphics/graphic_set_file.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/link/link_fixture.h"

namespace lumivox {
namespace {

using testing::countMessages;
using testing::EmulatedSign;
using testing::graphicFileBytes;
using testing::LinkFixture;
using testing::numbered;
using testing::readBytes;
using testing::TempDir;
using testing::TransferErrorText;
using testing::writeBytes;

Bytes shippedReference() { return readBytes(LUMIVOX_GRAPHIC_SET_FILE); }

Bytes graphicAreaOf(const Bytes& image) { return Bytes(image.begin() + 6912, image.begin() + 7168); }

// What the window's progress panel went through.
struct PanelLog {
  std::vector<std::string> shown;
  std::vector<std::size_t> progress;
  int hidden = 0;

  ReadPanel panel() {
    return {[this](const std::string& caption) { shown.push_back(caption); },
            [this](std::size_t bytes) { progress.push_back(bytes); }, [this] { ++hidden; }};
  }
};

TEST(GraphicFetch, SendThenFetchGivesBackWhatWasSent) {
  EmulatedSign s;
  DataFiles files = s.dataFiles();
  const Bytes reference = shippedReference();
  ASSERT_GT(reference.size(), 260u) << "the reference carries the star frames";
  writeBytes(files.referenceGraphicFile(), reference);
  const Bytes set = numbered(256, 77);
  Bytes edited = reference;
  std::copy(set.begin(), set.end(), edited.begin() + 4);
  writeBytes(files.graphicFile(), edited);

  ASSERT_EQ(sendGraphics(s.link, files.graphicFile(), files.imageFile()), GraphicSendResult::Sent);
  s.host.nowMicros += 1'000'000;  // the operator's next click, after the sign has stored the set
  PanelLog log;
  ASSERT_TRUE(fetchGraphics(s.link, files, log.panel()));

  EXPECT_EQ(files.graphicFile(), s.file("Grafik.dgr"));
  EXPECT_EQ(readBytes(s.file("Grafik.dgr")), edited);
  EXPECT_EQ(readGraphicSetFile(files.graphicFile()), GraphicSet::fromBytes(set));
  EXPECT_EQ(readBytes(files.imageFile()), s.sign.image());
  EXPECT_TRUE(s.link.imageFetched);
  EXPECT_EQ(log.shown, std::vector<std::string>{"Grafikspeicher holen"});
  ASSERT_FALSE(log.progress.empty());
  EXPECT_EQ(log.progress.back(), ReadCompleteBytes);
  EXPECT_EQ(log.hidden, 1);
  EXPECT_EQ(countMessages(s.host, TransferErrorText), 0u);
}

TEST(GraphicFetch, TheDisplayIsReadOnlyWhileNoImageWasFetched) {
  EmulatedSign s;
  DataFiles files = s.dataFiles();
  const Bytes firstImage = numbered(7424, 3);
  s.loadSignImage(firstImage);
  ASSERT_TRUE(fetchGraphics(s.link, files));
  const std::size_t writesAfterFirstFetch = s.port.writes.size();
  EXPECT_GT(writesAfterFirstFetch, 0u);

  s.loadSignImage(numbered(7424, 4));  // the sign changes, but the image of this run is used
  PanelLog log;
  ASSERT_TRUE(fetchGraphics(s.link, files, log.panel()));
  EXPECT_EQ(s.port.writes.size(), writesAfterFirstFetch);
  EXPECT_TRUE(log.shown.empty());
  const Bytes fetched = readBytes(s.file("Grafik.dgr"));
  EXPECT_EQ(graphicFileBytes(graphicAreaOf(firstImage)), fetched);
}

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
    Bytes image(7424, 0x0D);
    std::copy(set.begin(), set.end(), image.begin() + 6912);
    writeBytes(dir.path() / "anzeige.dat", image);
    if (c.reference) writeBytes(dir.path() / "orig_gs.dgs", *c.reference);
    if (c.target) writeBytes(dir.path() / "Grafik.dgr", *c.target);
    f.link.imageFetched = true;

    ASSERT_TRUE(fetchGraphicsInto(f.link, dir.path() / "anzeige.dat", dir.path() / "orig_gs.dgs",
                                  dir.path() / "Grafik.dgr"));
    EXPECT_EQ(readBytes(dir.path() / "Grafik.dgr"), c.expected);
    EXPECT_TRUE(f.port.writes.empty());
    EXPECT_TRUE(f.host.messages.empty());
  }
}

TEST(GraphicFetch, AnImageFileOfAnyLengthGivesWhatItHolds) {
  for (std::size_t length : {0u, 6912u, 7000u, 7168u, 7424u, 9000u}) {
    SCOPED_TRACE(length);
    LinkFixture f;
    TempDir dir;
    const Bytes image = numbered(length, 8);
    writeBytes(dir.path() / "anzeige.dat", image);
    Bytes expected(256, 0);
    for (std::size_t i = 0; i < 256 && 6912 + i < length; ++i) expected[i] = image[6912 + i];
    f.link.imageFetched = true;

    ASSERT_TRUE(fetchGraphicsInto(f.link, dir.path() / "anzeige.dat", dir.path() / "orig_gs.dgs",
                                  dir.path() / "Grafik.dgr"));
    EXPECT_EQ(readBytes(dir.path() / "Grafik.dgr"), graphicFileBytes(expected));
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
      {"wrong wake answer", Fault::of(FaultKind::WrongWakeAnswer), true},
      {"wrong XOR byte", Fault::of(FaultKind::WrongXor), true},
      {"short read", Fault::of(FaultKind::ShortRead), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmulatedSign s;
    DataFiles files = s.dataFiles();
    writeBytes(files.imageFile(), numbered(7424, 1));
    writeBytes(files.referenceGraphicFile(), shippedReference());
    if (c.targetExists) writeBytes(s.file("Grafik.dgr"), numbered(300, 2));
    s.sign.injectFault(c.fault);
    PanelLog log;

    EXPECT_FALSE(fetchGraphics(s.link, files, log.panel()));
    EXPECT_EQ(countMessages(s.host, TransferErrorText), 1u);
    EXPECT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(readBytes(files.imageFile()), numbered(7424, 1));
    EXPECT_EQ(std::filesystem::exists(s.file("Grafik.dgr")), c.targetExists);
    if (c.targetExists) {
      EXPECT_EQ(readBytes(s.file("Grafik.dgr")), numbered(300, 2));
    }
    EXPECT_FALSE(s.link.imageFetched);
    EXPECT_EQ(files.graphicFile(), s.file("VA2000.DGR"));
    EXPECT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.hidden, 1);
  }
}

TEST(GraphicFetch, UnusableFilesAreReportedBeforeTheDisplayIsRead) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> spoil;
    bool imageFetched;
    std::string message;
  } cases[] = {
      {"reference is a folder",
       [](const TempDir& d) { std::filesystem::create_directory(d.path() / "orig_gs.dgs"); }, false,
       "Die Datei orig_gs.dgs kann nicht gelesen werden !"},
      {"reference far too large",
       [](const TempDir& d) { writeBytes(d.path() / "orig_gs.dgs", Bytes(maxGraphicFileBytes + 1, 0xFF)); }, false,
       "Die Datei orig_gs.dgs ist zu groß für einen Grafiksatz !"},
      {"target is a folder",
       [](const TempDir& d) { std::filesystem::create_directory(d.path() / "Grafik.dgr"); }, false,
       "Die Datei Grafik.dgr kann nicht gelesen werden !"},
      {"image of this run has gone", [](const TempDir& d) { std::filesystem::remove(d.path() / "anzeige.dat"); },
       true, "Die Datei anzeige.dat kann nicht gelesen werden !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    TempDir dir;
    DataFiles files;
    files.appPath = files.graphicDir = dir.path();
    writeBytes(files.imageFile(), numbered(7424));
    c.spoil(dir);
    f.link.imageFetched = c.imageFetched;

    EXPECT_FALSE(fetchGraphics(f.link, files));
    EXPECT_TRUE(f.port.writes.empty());
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, c.message);
    EXPECT_EQ(f.host.messages[0].title, " F e h l e r !");
    EXPECT_EQ(files.graphicName, "VA2000.DGR");
  }
}

TEST(GraphicFetch, ATargetThatCannotBeWrittenIsReportedAndTheReadImageKept) {
  EmulatedSign s;
  s.loadSignImage(numbered(7424, 6));
  const auto target = s.file("no such folder") / "mine.dgr";
  EXPECT_FALSE(fetchGraphicsInto(s.link, s.file("anzeige.dat"), s.file("orig_gs.dgs"), target));
  ASSERT_EQ(s.host.messages.size(), 1u);
  EXPECT_EQ(s.host.messages[0].text, "Die Datei mine.dgr kann nicht geschrieben werden !");
  EXPECT_EQ(readBytes(s.file("anzeige.dat")), numbered(7424, 6));
  EXPECT_TRUE(s.link.imageFetched);
}

}  // namespace
}  // namespace lumivox
