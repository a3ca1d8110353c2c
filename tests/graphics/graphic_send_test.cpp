/*
 * Tests sendGraphics, which takes the 256 set bytes from offsets 4 to 259 of a graphic file and
 * sends them to the display after a wake byte, an 'E' command, a fixed header and a go-ahead byte
 * whose echo must come back. After a successful send it writes the set into the memory image at
 * offset 6912. The fixture's port answers through echoingDisplay unless a test replaces the
 * responder. The host records message boxes, the busy pointer and virtual time. A failure before
 * the data goes out leaves both files unchanged and shows one critical box, while a failed image
 * write is reported only after the set has been sent.
 */
#include "graphics/graphic_send.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "tests/support/graphics_fixture.h"
#include "tests/support/link_fixture.h"

namespace lumivox {
namespace {

using testing::echoingDisplay;
using testing::SignAndDataDir;
using testing::graphicFileBytes;
using testing::LinkFixture;
using testing::numbered;
using testing::readBytes;
using testing::ScriptedPort;
using testing::TempDir;
using testing::writeBytes;

// The information text shown after a successful send; tests count it to prove that a failed send
// never reports success.
constexpr const char* SentText = " Grafik wurde übertragen ";

class GraphicSend : public ::testing::Test {
 protected:
  // Every test starts with a display that answers correctly; a test that needs a fault swaps in
  // its own responder.
  GraphicSend() { f_.port.responder = echoingDisplay; }

  LinkFixture f_;
  TempDir dir_;
  // Both paths lie in a fresh temporary directory, so the image file is absent until a test writes
  // it.
  std::filesystem::path graphicFile_ = dir_.path() / file_names::activeGraphicSet;
  std::filesystem::path imageFile_ = dir_.path() / file_names::memoryImage;
};

TEST_F(GraphicSend, AllDarkSetGoesOutWithItsHeaderAndSumByte) {
  Bytes allDark;
  // 32 characters of eight bytes each (width 8 and seven dark rows), 256 bytes in all.
  for (int g = 0; g < 32; ++g) allDark.insert(allDark.end(), {8, 0, 0, 0, 0, 0, 0, 0});
  // The 104 tail bytes after the set are never sent; only the 256 set bytes follow the go-ahead.
  writeBytes(graphicFile_, graphicFileBytes(allDark, numbered(104)));
  bool busyDuringExchange = false;
  // Samples the busy pointer while the display answers, to show that it is set during the exchange
  // and cleared afterwards.
  f_.port.responder = [&](const Bytes& written, ScriptedPort& port) {
    busyDuringExchange = f_.host.busyPointer;
    echoingDisplay(written, port);
  };

  EXPECT_EQ(sendGraphics(f_.link, graphicFile_, imageFile_), GraphicSendResult::Sent);

  // Each entry is one write call: the wake byte, the command, the header and the go-ahead are
  // written separately before the set goes out in a single write.
  const std::vector<Bytes> expected = {
      {WakeByte},
      {'E'},
      {0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xBB, 0x00, 0x04, 0x00, 0x0C, 0xCD},
      {'B'},
      allDark,
  };
  EXPECT_EQ(f_.port.writes, expected);
  ASSERT_EQ(f_.host.messages.size(), 1u);
  EXPECT_EQ(f_.host.messages[0].text, SentText);
  EXPECT_EQ(f_.host.messages[0].title, " M e l d u n g");
  EXPECT_EQ(f_.host.messages[0].icon, MessageIcon::Information);
  EXPECT_TRUE(busyDuringExchange);
  EXPECT_FALSE(f_.host.busyPointer);
}

TEST_F(GraphicSend, BytesTheFileLacksAreSentAsZero) {
  // Lengths up to 4 reach no set byte, 5 reaches one, 259 misses only the last set byte, 260 ends
  // exactly with the set, and 364 and 5000 have bytes past it.
  for (std::size_t length : {0u, 4u, 5u, 100u, 259u, 260u, 364u, 5000u}) {
    SCOPED_TRACE(length);
    // A fresh link for each length keeps earlier writes out of port.writes, while the two files
    // are shared and overwritten.
    LinkFixture f;
    f.port.responder = echoingDisplay;
    const Bytes file = numbered(length, 11);
    writeBytes(graphicFile_, file);
    Bytes expected(256, 0);
    // Example: with length 100, expected[0..95] are file[4..99] and expected[96..255] stay 0.
    for (std::size_t i = 0; i < 256 && 4 + i < length; ++i) expected[i] = file[4 + i];

    EXPECT_EQ(sendGraphics(f.link, graphicFile_, imageFile_), GraphicSendResult::Sent);
    ASSERT_FALSE(f.port.writes.empty());
    EXPECT_EQ(f.port.writes.back(), expected);
    const Bytes image = readBytes(imageFile_);
    // The image is created on the first pass and updated on later ones; it stays 7168 bytes, which
    // ends exactly where the graphic area ends.
    ASSERT_EQ(image.size(), 7168u);
    EXPECT_EQ(Bytes(image.begin() + 6912, image.end()), expected);
  }
}

TEST_F(GraphicSend, OnlyTheGraphicAreaOfTheImageFileChanges) {
  const Bytes set = numbered(256, 42);
  writeBytes(graphicFile_, graphicFileBytes(set));
  // 7434 bytes, so bytes on both sides of the area must survive.
  const Bytes image = numbered(7424 + 10, 1);  // a foreign tail stays too
  writeBytes(imageFile_, image);

  ASSERT_EQ(sendGraphics(f_.link, graphicFile_, imageFile_), GraphicSendResult::Sent);

  Bytes expected = image;
  // Only bytes 6912 to 7167 take the set; every byte before or after keeps its old value.
  std::copy(set.begin(), set.end(), expected.begin() + 6912);
  const Bytes after = readBytes(imageFile_);
  EXPECT_EQ(after, expected);
  EXPECT_EQ(after[7168], image[7168]) << "first byte of the parameter block";
}

TEST_F(GraphicSend, AMissingImageFileIsCreatedWithTheAreaInPlace) {
  const Bytes set = numbered(256, 42);
  writeBytes(graphicFile_, graphicFileBytes(set));
  ASSERT_EQ(sendGraphics(f_.link, graphicFile_, imageFile_), GraphicSendResult::Sent);
  // A missing image is created as zeros up to the area, then the set, and nothing after it.
  Bytes expected(6912, 0);
  expected.insert(expected.end(), set.begin(), set.end());
  EXPECT_EQ(readBytes(imageFile_), expected);
}

TEST_F(GraphicSend, AFileThatCannotBeReadIsReportedAndNothingIsSent) {
  // A directory named like a graphic file cannot be read as one, which gives a second unreadable
  // case beside the missing file.
  std::filesystem::create_directory(dir_.path() / "folder.dgr");
  writeBytes(imageFile_, numbered(7424));
  for (const char* name : {"missing.dgr", "folder.dgr"}) {
    SCOPED_TRACE(name);
    LinkFixture f;
    f.port.responder = echoingDisplay;
    // The read fails before anything reaches the port, so not even the wake byte is written.
    EXPECT_EQ(sendGraphics(f.link, dir_.path() / name, imageFile_), GraphicSendResult::NotSent);
    EXPECT_TRUE(f.port.writes.empty());
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, std::string("Die Datei ") + name + " kann nicht gelesen werden !");
    EXPECT_EQ(f.host.messages[0].title, " F e h l e r !");
    EXPECT_EQ(f.host.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(f.host.busyPointer);
    // The existing image keeps all 7424 bytes it held before.
    EXPECT_EQ(readBytes(imageFile_), numbered(7424));
  }
}

TEST_F(GraphicSend, AWrongBlockEchoLeavesBothFilesUntouched) {
  const Bytes file = graphicFileBytes(numbered(256, 3), numbered(50));
  writeBytes(graphicFile_, file);
  writeBytes(imageFile_, numbered(7424));
  // Answers the go-ahead with a wrong byte and echoes everything else normally.
  f_.port.responder = [](const Bytes& written, ScriptedPort& port) {
    if (written == Bytes{BlockGoAhead}) port.answer({'b'});
    else echoingDisplay(written, port);
  };

  EXPECT_EQ(sendGraphics(f_.link, graphicFile_, imageFile_), GraphicSendResult::NotSent);
  EXPECT_EQ(f_.errorBoxes(), 1u);
  EXPECT_EQ(f_.host.countMessages(SentText), 0u);
  // The wrong echo stops the send right after the go-ahead, so the set itself is never written.
  EXPECT_EQ(f_.port.writes.back(), Bytes{BlockGoAhead}) << "no data after a wrong echo";
  EXPECT_EQ(readBytes(graphicFile_), file);
  EXPECT_EQ(readBytes(imageFile_), numbered(7424));
  EXPECT_FALSE(f_.host.busyPointer);
}

TEST_F(GraphicSend, ASwitchedOffDisplayIsGivenThreeWaitsOfOneSecond) {
  writeBytes(graphicFile_, graphicFileBytes(numbered(256)));
  // No responder at all, so the display never answers.
  f_.port.responder = nullptr;
  const auto start = f_.host.nowMicros;
  EXPECT_EQ(sendGraphics(f_.link, graphicFile_, imageFile_), GraphicSendResult::NotSent);
  // Three waits of 1,001 ticks after the wake byte has left the line (573 us at 19200 baud, 8N2).
  EXPECT_EQ(f_.host.nowMicros - start, 3 * 1001 * 1000 + 573);
  // Giving up after the three waits is reported once, not once per wait.
  EXPECT_EQ(f_.errorBoxes(), 1u);
}

TEST_F(GraphicSend, TheBlockEchoIsAwaitedForTenTicks) {
  writeBytes(graphicFile_, graphicFileBytes(numbered(256)));
  struct Case {
    std::int64_t echoAfterMicros;  // from the end of the go-ahead on the line
    GraphicSendResult result;
  } cases[] = {{10'500, GraphicSendResult::Sent}, {11'500, GraphicSendResult::NotSent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.echoAfterMicros);
    LinkFixture f;
    f.port.responder = [&](const Bytes& written, ScriptedPort& port) {
      // 573 us is the go-ahead's own time on the line, so the delay counts from the moment the
      // byte has left.
      if (written == Bytes{BlockGoAhead}) port.answer({BlockGoAhead}, 573 + c.echoAfterMicros);
      else echoingDisplay(written, port);
    };
    EXPECT_EQ(sendGraphics(f.link, graphicFile_, imageFile_), c.result);
  }
}

TEST_F(GraphicSend, AnImageFileThatCannotBeWrittenIsReportedAfterTheTransfer) {
  writeBytes(graphicFile_, graphicFileBytes(numbered(256)));
  // A file inside a folder that does not exist cannot be written.
  const auto unwritable = dir_.path() / "no such folder" / file_names::memoryImage;
  // The set still reaches the display; only the image file is lost, so the result is neither Sent
  // nor NotSent.
  EXPECT_EQ(sendGraphics(f_.link, graphicFile_, unwritable), GraphicSendResult::SentImageNotSaved);
  // The success message comes first and the write error second.
  ASSERT_EQ(f_.host.messages.size(), 2u);
  EXPECT_EQ(f_.host.messages[0].text, SentText);
  EXPECT_EQ(f_.host.messages[1].text, "Die Datei anzeige.dat kann nicht geschrieben werden !");
  EXPECT_EQ(f_.host.messages[1].icon, MessageIcon::Critical);
}

TEST(GraphicSendToEmulator, TheSignStoresTheSetAndTheImageFileFollows) {
  SignAndDataDir s;
  const Bytes set = numbered(256, 99);
  writeBytes(s.file(file_names::activeGraphicSet), graphicFileBytes(set));
  writeBytes(s.file(file_names::memoryImage), Bytes(7424, 0x0D));

  EXPECT_EQ(sendGraphics(s.display.link, s.file(file_names::activeGraphicSet), s.file(file_names::memoryImage)), GraphicSendResult::Sent);
  // The emulated sign stores the set at the same offsets 6912 to 7167 that the image file uses.
  EXPECT_EQ(s.signGraphicArea(), set);
  const Bytes image = readBytes(s.file(file_names::memoryImage));
  // The image was filled with 0x0D before, so only the area can have taken the set.
  EXPECT_EQ(Bytes(image.begin() + 6912, image.begin() + 7168), set);
  EXPECT_EQ(s.display.errorBoxes(), 0u);
}

TEST(GraphicSendToEmulator, AFailedSendChangesNoFileAndNothingOnTheSign) {
  struct Case {
    const char* name;
    Fault fault;
  } cases[] = {
      {"silent sign", {FaultKind::Silence, 0, true}},
      // A single wrong answer is taken for the tail of an earlier one and the sign is woken again.
      {"wrong wake answer, also to the second wake", {FaultKind::WrongWakeAnswer, 0, true, 0, 0, 'X'}},
      {"corrupted header echo", Fault::of(FaultKind::CorruptHeaderEcho)},
      {"missing block echo", Fault::of(FaultKind::MissingBlockEcho)},
  };
  // Each case gets a new sign and directory, so an injected fault does not carry over into the
  // next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SignAndDataDir s;
    const Bytes file = graphicFileBytes(numbered(256, 5), numbered(104, 6));
    writeBytes(s.file(file_names::activeGraphicSet), file);
    writeBytes(s.file(file_names::memoryImage), numbered(7424, 7));
    // The sign's memory before the attempt, to show that nothing partial was stored.
    const Bytes signBefore = s.display.sign.image();
    s.display.sign.injectFault(c.fault);

    EXPECT_EQ(sendGraphics(s.display.link, s.file(file_names::activeGraphicSet), s.file(file_names::memoryImage)), GraphicSendResult::NotSent);
    EXPECT_EQ(s.display.errorBoxes(), 1u);
    EXPECT_EQ(s.display.host.countMessages(SentText), 0u);
    EXPECT_EQ(readBytes(s.file(file_names::activeGraphicSet)), file);
    EXPECT_EQ(readBytes(s.file(file_names::memoryImage)), numbered(7424, 7));
    // No fault may leave part of the set in the sign's memory.
    EXPECT_EQ(s.display.sign.image(), signBefore);
    EXPECT_FALSE(s.display.host.busyPointer);
  }
}

}  // namespace
}  // namespace lumivox
