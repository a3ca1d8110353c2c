/*
 * Runs sendTexts and fetchTexts against an emulated sign over its link. The tests check the sign's
 * memory, the memory image file in a temporary folder, the session's slots, the progress view and
 * the host's message boxes. The fixture writes a marked image before each test, so any byte a
 * transfer writes outside the text area, or after a failure, shows. The parameterized failure
 * cases inject faults into the sign and require exactly one error report with all local state
 * kept.
 */
#include "textmem/text_transfer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <numeric>

#include "common/data_file_names.h"
#include "tests/support/emulated_sign.h"
#include "tests/support/recording_view.h"
#include "tests/support/editor_text_fixture.h"
#include "textmem/memory_image.h"
#include "textmem/text_area.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;
using testing::RecordingView;
using testing::TempDir;
using testing::readBytes;
using testing::writeBytes;

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// An image file whose every byte differs from what a send or fetch writes, so stray writes show.
Bytes markedImage() {
  Bytes image(MemoryImage::size);
  // Bit 7 is set in every byte, so no byte equals 0x0D or 0.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x80 | (i % 101));
  return image;
}

class TextTransfer : public ::testing::Test {
 protected:
  // Runs before each test, so every test starts from the same marked file.
  TextTransfer() { writeBytes(imageFile(), markedImage()); }
  std::filesystem::path imageFile() const { return dir.path() / file_names::memoryImage; }
  // Replaces all slots at once: any slot not named becomes empty, and at() throws on a slot number
  // out of range.
  void setSlots(std::initializer_list<std::pair<int, Bytes>> slots) {
    Slots all{};
    for (const auto& [n, bytes] : slots) all.at(static_cast<std::size_t>(n)) = bytes;
    replaceAllSlots(session, all);
  }

  TempDir dir;
  EmulatedSign display;
  EditorSession session;
  RecordingView view;
};

TEST_F(TextTransfer, EmptyMemoryGoesOutWithTheKnownHeaderAndOnlyTheTextAreaOfTheImageChanges) {
  setSlots({});
  ASSERT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Done);

  const Bytes sign = display.sign.image();
  // An empty memory fills the sign's whole 6912-byte text area with separators.
  EXPECT_EQ(Bytes(sign.begin(), sign.begin() + 6912), Bytes(6912, 0x0D));
  const Bytes image = readBytes(imageFile());
  const Bytes marked = markedImage();
  EXPECT_EQ(Bytes(image.begin(), image.begin() + 6912), Bytes(6912, 0x0D));
  // From byte 6912 on, the image file must still hold the marked bytes.
  EXPECT_EQ(Bytes(image.begin() + 6912, image.end()), Bytes(marked.begin() + 6912, marked.end()));

  ASSERT_EQ(display.host.countdownLabels.size(), 6u) << "the five-second wait ran";
  ASSERT_FALSE(display.host.messages.empty());
  EXPECT_EQ(display.host.messages.back().text, " Textspeicher wurde übertragen ");
  EXPECT_EQ(display.host.messages.back().title, " M e l d u n g");
  EXPECT_EQ(display.host.messages.back().icon, MessageIcon::Information);
  EXPECT_FALSE(display.host.busyPointer);
}

TEST_F(TextTransfer, SendHeaderOfAnEmptyMemory) {
  const std::optional<Bytes> area = buildTextArea(Slots{});
  ASSERT_TRUE(area);
  // 6912 separators of 0x0D sum to 89856, which is 0x15F00.
  const std::uint32_t sum = std::accumulate(area->begin(), area->end(), 0u);
  EXPECT_EQ(sum, 0x15F00u);
  // The header bytes and their headerSum are pinned as they stand.
  Bytes header = transferHeader(sum, 6912, TextAreaAddress);
  EXPECT_EQ(header, (Bytes{0x01, 0x5F, 0x00, 0x00, 0x1B, 0x00, 0x00, 0x00, 0xA0, 0x00, 0x04, 0x00, 0x0C}));
  EXPECT_EQ(headerSum(header), 0x2B);
}

TEST_F(TextTransfer, GermanLettersGoOutInDisplayFormAndComeBackInWindowsForm) {
  const Bytes greeting = text("Gr\xFC\xDF" "e aus K\xF6ln");
  setSlots({{0, greeting}, {7, Bytes{0xE4, 0xC4, 'x'}}, {50, text("letzter")}});
  ASSERT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Done);
  const Bytes& sign = display.sign.image();
  // Slot 7 begins after the separators and bytes of slots 0 to 6.
  const std::size_t slot7 = 1 + greeting.size() + 6 + 1;
  EXPECT_EQ(sign[slot7], 0x7B) << "0xE4 goes out as the display's ä";
  EXPECT_EQ(sign[6912], 0) << "the graphic area is not touched";

  EditorSession fetched;
  bool imageFetched = false;
  // Fetches into a fresh session, so every slot must come from the sign.
  ASSERT_EQ(fetchTexts(display.link, fetched, dir.path(), imageFetched, view), TransferOutcome::Done);
  EXPECT_EQ(fetched.memory.slot(0), greeting);
  EXPECT_EQ(fetched.memory.slot(7), (Bytes{0xE4, 0xC4, 'x'}));
  EXPECT_EQ(fetched.memory.slot(50), text("letzter"));
  // After a fetch the current slot is reset to 0.
  EXPECT_EQ(fetched.currentSlot, 0);
  EXPECT_TRUE(imageFetched);
  EXPECT_EQ(readBytes(imageFile()), display.sign.image()) << "anzeige.dat is the sign's memory";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / file_names::fetchedTexts));
}

TEST_F(TextTransfer, ProgressRunsFromRedToGreenAndTheBarIsFullAtBlock26) {
  setSlots({});
  ASSERT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Done);
  EXPECT_EQ(view.captions, std::vector<std::string>{"Texte zur Anzeige übertragen"});
  // The 27 segments must join up with no gaps, run from red to green, and stop at the bar's end x
  // = 260 from block 26 on.
  ASSERT_EQ(view.segments.size(), 27u);
  EXPECT_EQ(view.segments[0].x0, 0);
  EXPECT_EQ(view.segments[0].x1, 10);
  EXPECT_EQ(view.segments[0].color, (Rgb{255, 12, 0}));
  EXPECT_EQ(view.segments[25].x1, 260);
  EXPECT_EQ(view.segments[25].color, (Rgb{10, 255, 0}));
  EXPECT_EQ(view.segments[26].x1, 260) << "block 27 stays within the bar";
  for (std::size_t k = 1; k < view.segments.size(); ++k) EXPECT_EQ(view.segments[k].x0, view.segments[k - 1].x1);
  EXPECT_EQ(view.hidden, 1);
}

TEST_F(TextTransfer, OverfullMemoryIsRefusedBeforeAnythingIsSent) {
  // 6900 bytes plus 51 separators is more than 6912, so the send is refused.
  setSlots({{3, Bytes(6900, 'a')}});
  EXPECT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Refused);
  ASSERT_EQ(display.host.messages.size(), 1u);
  EXPECT_EQ(display.host.messages[0].title, "Hinweis");
  EXPECT_EQ(display.host.messages[0].icon, MessageIcon::Warning);
  // Revision 0 shows that the sign's memory was never written.
  EXPECT_EQ(display.sign.imageRevision(), 0u);
  EXPECT_EQ(readBytes(imageFile()), markedImage());
  EXPECT_FALSE(display.host.busyPointer);
}

struct SendFault {
  const char* name;
  FaultKind kind;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const SendFault& c, std::ostream* out) { *out << c.name; }


class FailedSend : public TextTransfer, public ::testing::WithParamInterface<SendFault> {};

TEST_P(FailedSend, ReportsOnceAndKeepsTheImageFileAndTheSlots) {
  setSlots({{0, text("Hallo")}});
  const Slots before = session.memory.slots();
  Fault fault = Fault::of(GetParam().kind);
  // Persistent, so any retry meets the fault again and the send must end in Failed.
  fault.persistent = true;
  display.sign.injectFault(fault);

  EXPECT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Failed);
  EXPECT_EQ(display.errorBoxes(), 1u);
  EXPECT_EQ(display.host.messages.size(), 1u);
  // No countdown labels means the wait that follows a good send was skipped.
  EXPECT_TRUE(display.host.countdownLabels.empty());
  EXPECT_EQ(readBytes(imageFile()), markedImage());
  EXPECT_EQ(session.memory.slots(), before);
  EXPECT_EQ(view.hidden, 1);
  EXPECT_FALSE(display.host.busyPointer);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSend,
                         ::testing::Values(SendFault{"Silent", FaultKind::Silence},
                                           SendFault{"WrongBlockEcho", FaultKind::MissingBlockEcho},
                                           SendFault{"CorruptHeaderEcho", FaultKind::CorruptHeaderEcho}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTransfer, FetchIntoAnUnwritableFolderStillTakesTheTextsAndSaysSo) {
  setSlots({{4, text("vom Schild")}});
  ASSERT_EQ(sendTexts(display.link, session, dir.path(), view), TransferOutcome::Done);
  display.host.messages.clear();

  EditorSession fetched;
  const auto missingFolder = dir.path() / "fehlt";
  // Starts as true so that the test sees the fetch clear the flag when the image file cannot be
  // written.
  bool imageFetched = true;
  EXPECT_EQ(fetchTexts(display.link, fetched, missingFolder, imageFetched, view), TransferOutcome::Done);
  EXPECT_EQ(fetched.memory.slot(4), text("vom Schild"));
  EXPECT_FALSE(imageFetched) << "no image file holds what was read";
  ASSERT_FALSE(display.host.messages.empty());
  // Every message shown must be the "cannot be written" one, so nothing else was reported.
  for (const auto& m : display.host.messages) EXPECT_EQ(m.text, "Die Datei kann nicht geschrieben werden !");
}

TEST_F(TextTransfer, FailedFetchKeepsSlotsImageAndFlag) {
  setSlots({{2, text("bleibt")}});
  const Slots before = session.memory.slots();
  bool imageFetched = true;
  // Not persistent, yet the fetch still fails and reports only once.
  Fault fault = Fault::of(FaultKind::WrongXor);
  display.sign.injectFault(fault);

  EXPECT_EQ(fetchTexts(display.link, session, dir.path(), imageFetched, view), TransferOutcome::Failed);
  // A failed fetch clears the flag even though it was true before.
  EXPECT_FALSE(imageFetched);
  EXPECT_EQ(display.errorBoxes(), 1u);
  EXPECT_EQ(session.memory.slots(), before);
  EXPECT_EQ(readBytes(imageFile()), markedImage());
  // Pins the caption as it stands.
  EXPECT_EQ(view.captions, std::vector<std::string>{"Textpeicher holen"});
  EXPECT_EQ(view.hidden, 1);
}

}  // namespace
}  // namespace lumivox
