/*
 * Tests saveGraphicSetAs, which writes a working copy as a .dgr file made of the marker, the set
 * with every width forced to 8, and the active file's bytes from 260 on. Only the exact name
 * VA2000 is refused, with a critical box. Saving under any other file than the active one asks
 * whether the new file becomes active, and the answer picks SavedAsActive or Saved. Saving over
 * the active file asks nothing. Read and write failures are reported and leave the directory as it
 * was.
 */
#include "graphics/graphic_set_save.h"

#include <gtest/gtest.h>

#include "graphics/graphic_set_file.h"
#include "tests/support/graphics_fixture.h"
#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

using testing::graphicFileBytes;
using testing::numbered;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// The two-line text of the refusal box, joined by CR LF.
const std::string ProtectedText =
    "Diese Datei ist das Herstelleroriginal und nicht veränderbar !\r\nSpeichern Sie die Datei unter einen anderen "
    "Namen ab";

// A program directory with an active set of the reference's length and a working copy that differs from it.
struct SaveScene {
  TempDir dir;
  testing::VirtualHost host;
  // The active file carries the protected name, so it is what a refused save would overwrite.
  std::filesystem::path active = dir / "VA2000.DGR";
  // 364 bytes: the marker, the set and a 104-byte tail that every save copies.
  Bytes activeBytes = graphicFileBytes(numbered(256, 1), numbered(104, 9));
  GraphicSet workingCopy = GraphicSet::fromBytes(numbered(256, 50));

  SaveScene() { writeBytes(active, activeBytes); }
  // Takes a name without extension; the save appends .dgr.
  GraphicSaveOutcome save(const std::string& name) { return saveGraphicSetAs(host, dir / name, workingCopy, active); }
  // The working copy with every width 8, as every save stores it.
  Bytes savedSet() const {
    Bytes set(workingCopy.bytes().begin(), workingCopy.bytes().end());
    // Character g's width byte sits at 8g, that is offsets 0, 8, … 248.
    for (std::size_t g = 0; g < 32; ++g) set[8 * g] = 8;
    return set;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> texts;
    // Joining title and text with '|' lets each box be compared as a single string.
    for (const auto& m : host.messages) texts.push_back(m.title + "|" + m.text);
    return texts;
  }
};

TEST(GraphicSetSave, TheFileHoldsTheMarkerTheWorkingCopyAndTheActiveFilesBytesFrom260) {
  SaveScene scene;
  // One queued answer, no, for the question whether the new file becomes active.
  scene.host.answers = {false};
  EXPECT_EQ(scene.save("probe"), GraphicSaveOutcome::Saved);
  const Bytes saved = readBytes(scene.dir / "probe.dgr");
  // The tail comes from the active file, not from the file being written.
  EXPECT_EQ(saved, graphicFileBytes(scene.savedSet(), Bytes(scene.activeBytes.begin() + 260, scene.activeBytes.end())));
  // Saving under another name leaves the active file untouched.
  EXPECT_EQ(readBytes(scene.active), scene.activeBytes);
}

TEST(GraphicSetSave, OnlyTheExactProtectedNameIsRefused) {
  struct Case {
    const char* name;
    GraphicSaveOutcome outcome;
    const char* written;
  } cases[] = {
      {"VA2000", GraphicSaveOutcome::Refused, nullptr},
      {"va2000", GraphicSaveOutcome::Saved, "va2000.dgr"},
      {"Va2000", GraphicSaveOutcome::Saved, "Va2000.dgr"},
      {"VA20000", GraphicSaveOutcome::Saved, "VA20000.dgr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveScene scene;
    scene.host.answers = {false};
    EXPECT_EQ(scene.save(c.name), c.outcome);
    if (c.written) {
      // A written file has the active file's length: 4 + 256 + 104 = 364 bytes.
      EXPECT_EQ(readBytes(scene.dir / c.written).size(), scene.activeBytes.size());
      EXPECT_EQ(scene.texts().size(), 1u) << "the question whether it becomes active";
    } else {
      EXPECT_EQ(scene.texts(), std::vector<std::string>{"Urheberschutz|" + ProtectedText});
      EXPECT_EQ(scene.host.messages[0].icon, MessageIcon::Critical);
      // Only the active file is left in the directory, so no file was written.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.dir.path()), {}), 1);
      EXPECT_EQ(readBytes(scene.active), scene.activeBytes);
    }
  }
}

TEST(GraphicSetSave, AnEmptyNameDoesNothing) {
  SaveScene scene;
  // An empty name, which gives just the directory path, is refused silently with no box and no
  // file.
  EXPECT_EQ(saveGraphicSetAs(scene.host, scene.dir.path() / "", scene.workingCopy, scene.active),
            GraphicSaveOutcome::Refused);
  EXPECT_TRUE(scene.host.messages.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.dir.path()), {}), 1);
}

TEST(GraphicSetSave, AnotherFileBringsTheQuestionAndTheAnswerDecides) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    SaveScene scene;
    // The single answer decides: yes gives SavedAsActive, no gives Saved.
    scene.host.answers = {yes};
    EXPECT_EQ(scene.save("mein_satz"), yes ? GraphicSaveOutcome::SavedAsActive : GraphicSaveOutcome::Saved);
    ASSERT_EQ(scene.host.messages.size(), 1u);
    const auto& question = scene.host.messages[0];
    EXPECT_TRUE(question.question);
    EXPECT_EQ(question.text, "Soll die Datei mein_satz.dgs aktiver Grafiksatz sein ?");
    EXPECT_EQ(question.title, " Änderung aktivieren !");
    EXPECT_EQ(question.icon, MessageIcon::Warning);
  }
}

TEST(GraphicSetSave, SavingOverTheActiveFileAsksNothingAndKeepsItsTail) {
  SaveScene scene;
  // A second active file named mein.dgr, so that saving as mein writes over it.
  scene.active = scene.dir / "mein.dgr";
  writeBytes(scene.active, scene.activeBytes);
  EXPECT_EQ(scene.save("mein"), GraphicSaveOutcome::Saved);
  // No question is asked, since the file is already the active one.
  EXPECT_TRUE(scene.host.messages.empty());
  EXPECT_EQ(readBytes(scene.active),
            graphicFileBytes(scene.savedSet(), Bytes(scene.activeBytes.begin() + 260, scene.activeBytes.end())));
}

TEST(GraphicSetSave, TheNewFileIsWrittenWholeWhateverWasThereOrWhateverTheActiveFileHolds) {
  struct Case {
    const char* name;
    std::optional<Bytes> active;  // nullopt: missing
    Bytes tail;
  } cases[] = {
      {"active file missing", std::nullopt, {}},
      {"active file empty", Bytes{}, {}},
      {"active file shorter than the set", Bytes(100, 0xEE), {}},
      {"active file of exactly 260 bytes", Bytes(260, 0xEE), {}},
      {"active file with one more byte", Bytes(261, 0xEE), {0xEE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveScene scene;
    // Each case starts from its own state of the active file, including no file at all.
    std::filesystem::remove(scene.active);
    if (c.active) writeBytes(scene.active, *c.active);
    // A longer file of the same name leaves none of its bytes behind.
    writeBytes(scene.dir / "alt.dgr", Bytes(2000, 0x55));
    scene.host.answers = {false};
    EXPECT_EQ(scene.save("alt"), GraphicSaveOutcome::Saved);
    // The tail is the active file's bytes from 260 on: none when it has 260 bytes or fewer, one
    // 0xEE when it has 261.
    EXPECT_EQ(readBytes(scene.dir / "alt.dgr"), graphicFileBytes(scene.savedSet(), c.tail));
  }
}

TEST(GraphicSetSave, WhatCannotBeReadOrWrittenIsReportedAndChangesNothing) {
  {
    SaveScene scene;
    // The target's folder does not exist, and the save does not create it.
    EXPECT_EQ(saveGraphicSetAs(scene.host, scene.dir / "fehlt" / "probe", scene.workingCopy, scene.active),
              GraphicSaveOutcome::NotWritten);
    EXPECT_EQ(scene.texts(), std::vector<std::string>{" F e h l e r !|Die Datei probe.dgr kann nicht geschrieben werden !"});
    EXPECT_FALSE(std::filesystem::exists(scene.dir / "fehlt"));
  }
  {
    SaveScene scene;
    scene.active = scene.dir / "ordner.dgr";
    // A folder as the active file cannot be read, so its tail is unknown and nothing is written.
    std::filesystem::create_directory(scene.active);
    EXPECT_EQ(scene.save("probe"), GraphicSaveOutcome::NotWritten);
    EXPECT_EQ(scene.texts(), std::vector<std::string>{" F e h l e r !|Die Datei ordner.dgr kann nicht gelesen werden !"});
    EXPECT_FALSE(std::filesystem::exists(scene.dir / "probe.dgr"));
  }
}

}  // namespace
}  // namespace lumivox
