#pragma once

#include <QTextEdit>
#include <functional>

#include "textmem/editor_text.h"
#include "textmem/texts.h"
#include "textmem/typing_rules.h"

namespace lumivox {

// The editor `rt1`: a rich-text box whose characters are code letters, parameter characters and plain
// characters in their three formats. Every key and every paste goes through the typing rules; the toolkit
// keeps navigation, selection, copying and undo.
class RichTextEditor : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichTextEditor(QWidget* parent = nullptr);

  // What the typing rules need to know at each key: the live free figure and the firmware version.
  std::function<TypingContext()> typingContext;
  // Shows a refusal's message.
  std::function<void(const Message&)> showMessage;

  // Replaces the content, cursor at 0, nothing to undo.
  void setEditorText(const EditorText& text);
  EditorText editorText() const;
  // Characters in the editor.
  std::size_t length() const;
  // Inserts a code group at the cursor as one step; a selection is collapsed to the cursor, not replaced.
  void insertGroup(const EditorText& group);
  void setCursorPosition(std::size_t position);
  std::size_t cursorPosition() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Applies one key by the typing rules, with the refusal's message when there is one.
  void applyKeystroke(Keystroke key);
  EditorSelection selection() const;
  void insertRun(QTextCursor& cursor, const EditorText& text);
};

}  // namespace lumivox
