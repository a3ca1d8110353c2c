/*
 * Tests leaveEditor on a started program in a temporary data directory. A normal close writes the
 * rich-text copy, the slots and the cursor without any message. A slot file that cannot be written
 * asks whether to close anyway. A copy that cannot be written is reported through the callback,
 * and the close goes on.
 */
#include "app/editor_close.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"
#include "textmem/rtf_document.h"
#include "textmem/texts.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::VirtualHost;

// The editor open on slot 5 with "Hallo" typed and the cursor after "Hal".
struct ClosingEditor : ::testing::Test {
  TempDir data{"editor-close"};
  StartSequence start{data.path(), {}};
  ProgramModel model{start};
  VirtualHost host;
  EditorSession session;
  std::vector<Message> told;

  void SetUp() override {
    model.beginStart();
    model.finishStart();
    // 99 differs from the session's cursor 3, so a test can tell whether leaveEditor stored the
    // cursor.
    model.storeCursor(99);
    session = openEditorSession(model.files().appPath, 5);
    for (const char32_t c : std::u32string(U"Hallo")) session.rt1.push_back({c, CharKind::Plain});
    session.cursor = 3;
  }

  bool leave() {
    // Messages passed to the callback land in `told`, apart from host.messages, which records the
    // host's message boxes and questions.
    return leaveEditor(host, model, session, [this](const Message& message) { told.push_back(message); });
  }
  // A directory in the place of a file can be neither read nor replaced.
  void blockFile(const char* name) {
    std::filesystem::remove(data / name);
    std::filesystem::create_directory(data / name);
  }
};

TEST_F(ClosingEditor, StoresTheCopyTheTextsAndTheCursorWithoutAsking) {
  EXPECT_TRUE(leave());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(readAll(data / file_names::editorRichText), rtfDocument(session.rt1));
  EXPECT_EQ(session.memory.slot(5), bytesOf("Hallo"));
  // Reopening from the app path shows that the slots reached the file and not only the session.
  const EditorSession reopened = openEditorSession(model.files().appPath, 5);
  EXPECT_EQ(reopened.memory.slot(5), bytesOf("Hallo"));
  EXPECT_EQ(model.storedCursor(), 3u);
}

TEST_F(ClosingEditor, TextsThatCannotBeStoredAskWhetherToCloseAnyway) {
  blockFile(file_names::editorSlots);
  for (const bool answer : {false, true}) {
    host.messages.clear();
    // One scripted answer per pass: No first, then Yes.
    host.answers = {answer};
    EXPECT_EQ(leave(), answer);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].question);
    EXPECT_EQ(host.messages[0].text, teRetNotWrittenQuestion);
    EXPECT_EQ(host.messages[0].title, textmem_texts::fileNotWritten.title);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    // The cursor is stored only when the editor really closes.
    EXPECT_EQ(model.storedCursor(), answer ? 3u : 99u);
  }
}

TEST_F(ClosingEditor, ACopyThatCannotBeWrittenIsToldAndTheCloseGoesOn) {
  blockFile(file_names::editorRichText);
  EXPECT_TRUE(leave());
  ASSERT_EQ(told.size(), 1u);
  // The reported text names the file that could not be written.
  EXPECT_NE(told[0].text.find(file_names::editorRichText), std::string::npos);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(model.storedCursor(), 3u);
}

}  // namespace
}  // namespace lumivox
