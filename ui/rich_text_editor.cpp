/*
 * Edits one text of the sign as formatted characters and keeps its content as an EditorText, a
 * list of character and kind pairs. Each kind is shown as a char format (bold, underline, colour),
 * and editorText reads the kind back from underline and weight only. The editor never changes the
 * document itself: every editing key and every typed or composed character goes through
 * applyKeystroke, which asks decideKey what to do with the current text, selection and
 * TypingContext. Pasting goes through pastedCharacters in the same way. After every change the
 * current format is set back to plain, so new text never takes on a code group's look.
 */
#include "ui/rich_text_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "textmem/text_memory.h"

namespace lumivox {

namespace {

// The colour comes from formatOf; editorText reads back only underline and bold, never the colour.
QTextCharFormat formatFor(CharKind kind) {
  const CharFormat format = formatOf(kind);
  QTextCharFormat result;
  result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  result.setFontUnderline(format.underlined);
  result.setForeground(QColor(static_cast<QRgb>(format.colour)));
  return result;
}

QString qstring(char32_t character) { return QString::fromUcs4(&character, 1); }

// Modifiers are not looked at, so Control with Backspace still counts as one Backspace.
std::optional<KeyKind> editingKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyKind::Enter;
    case Qt::Key_Backspace:
      return KeyKind::Backspace;
    case Qt::Key_Delete:
      return KeyKind::Delete;
    default:
      return std::nullopt;
  }
}

// A key that types text: no Control or Meta, unless both Control and Alt are held (AltGr on some systems).
bool typesText(const QKeyEvent& event) {
  // Only the first character is checked against isPrint; text starting with a control character
  // types nothing.
  if (event.text().isEmpty() || !event.text().at(0).isPrint()) return false;
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool control = mods & (Qt::ControlModifier | Qt::MetaModifier);
  // Control+C is refused as text, while Control+Alt+Q, which is AltGr+Q, types its character.
  return !control || (mods & Qt::AltModifier);
}

}  // namespace

RichTextEditor::RichTextEditor(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  // A text is one line of the sign: Tab leaves the box, dropping would move code groups apart.
  setTabChangesFocus(true);
  setAcceptDrops(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
}

// Consecutive characters of one kind go in as one insertText. Kinds plain, plain, bold for "abc"
// give "ab" plain, then "c" bold.
void RichTextEditor::insertRun(QTextCursor& cursor, const EditorText& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const CharKind kind = text[i].kind;
    QString run;
    for (; i < text.size() && text[i].kind == kind; ++i) run += qstring(text[i].character);
    cursor.insertText(run, formatFor(kind));
  }
}

void RichTextEditor::setEditorText(const EditorText& text) {
  QTextDocument* doc = document();
  // Undo is switched off while loading, so loading a text cannot be undone and earlier edits are
  // dropped by clear().
  doc->setUndoRedoEnabled(false);
  doc->clear();
  QTextCursor cursor(doc);
  // One edit block: the document is laid out once at its end, not after every run.
  cursor.beginEditBlock();
  insertRun(cursor, text);
  cursor.endEditBlock();
  doc->setUndoRedoEnabled(true);
  // The cursor starts at the beginning and the next typed character is plain.
  setCursorPosition(0);
  setCurrentCharFormat(formatFor(CharKind::Plain));
}

EditorText RichTextEditor::editorText() const {
  EditorText text;
  text.reserve(length());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // Weight above normal counts as bold; colour plays no part in the kind.
      const CharKind kind = kindOfFormat(format.fontUnderline(), format.fontWeight() > QFont::Normal);
      for (char32_t character : fragment.text().toUcs4()) text.push_back({character, kind});
    }
  }
  return text;
}

std::size_t RichTextEditor::length() const {
  // characterCount counts the closing paragraph separator, hence minus one. An empty document
  // gives 0, never a negative.
  return static_cast<std::size_t>(std::max(document()->characterCount() - 1, 0));
}

void RichTextEditor::setCursorPosition(std::size_t position) {
  QTextCursor cursor = textCursor();
  // A position past the end is clamped to the end.
  cursor.setPosition(static_cast<int>(std::min(position, length())));
  setTextCursor(cursor);
}

std::size_t RichTextEditor::cursorPosition() const { return static_cast<std::size_t>(textCursor().position()); }

// Gives the start and length; with no selection, the length is 0 at the cursor.
EditorSelection RichTextEditor::selection() const {
  const QTextCursor cursor = textCursor();
  return {static_cast<std::size_t>(cursor.selectionStart()),
          static_cast<std::size_t>(cursor.selectionEnd() - cursor.selectionStart())};
}

void RichTextEditor::insertGroup(const EditorText& group) {
  setFocus();
  QTextCursor cursor = textCursor();
  // The group goes in at the cursor and does not replace the selected text.
  cursor.clearSelection();
  // The whole group is one undo step.
  cursor.beginEditBlock();
  insertRun(cursor, group);
  cursor.endEditBlock();
  setTextCursor(cursor);
  setCurrentCharFormat(formatFor(CharKind::Plain));
}

void RichTextEditor::applyKeystroke(Keystroke key) {
  // Without a typingContext callback, textCapacity with 2 is used.
  const TypingContext context = typingContext ? typingContext() : TypingContext{textCapacity, 2};
  const EditorText text = editorText();
  const KeyDecision decision = decideKey(text, selection(), key, context);
  // A message is shown even when the key is refused, if a showMessage callback is set.
  if (decision.message && showMessage) showMessage(*decision.message);
  if (decision.effect == KeyEffect::Refuse) return;
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(decision.from));
  // The range decided is from to from + count. An insert at 3 has from 3, count 0; a delete of
  // character 2 has from 2, count 1.
  cursor.setPosition(static_cast<int>(decision.from + decision.count), QTextCursor::KeepAnchor);
  // InsertPlain replaces the range with the key's character in plain format; any other effect that
  // is not Refuse removes the range.
  if (decision.effect == KeyEffect::InsertPlain) {
    cursor.insertText(qstring(key.character), formatFor(CharKind::Plain));
  } else {
    cursor.removeSelectedText();
  }
  setTextCursor(cursor);
  setCurrentCharFormat(formatFor(CharKind::Plain));
  ensureCursorVisible();
}

void RichTextEditor::keyPressEvent(QKeyEvent* event) {
  // Read-only leaves navigation and copying to QTextEdit.
  if (isReadOnly()) return QTextEdit::keyPressEvent(event);
  // With Control too: words deleted at once could cut a code group in two, so they go one by one as well.
  if (const auto kind = editingKey(*event)) {
    applyKeystroke({*kind});
    event->accept();
    return;
  }
  if (typesText(*event)) {
    // Each character is decided on its own, so one that does not fit is refused without stopping
    // the ones before it.
    for (char32_t character : event->text().toUcs4()) applyKeystroke({KeyKind::Character, character});
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void RichTextEditor::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys, input methods) are typed like keys; nothing is shown before they are done.
  if (!isReadOnly()) {
    // Only the commit string is used; preedit text is never shown.
    for (char32_t character : event->commitString().toUcs4()) applyKeystroke({KeyKind::Character, character});
  }
  // Accepted even when read-only, so QTextEdit never inserts composed text.
  event->accept();
}

// Any text is accepted here; its formatting is dropped, because insertFromMimeData takes only the
// plain text.
bool RichTextEditor::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void RichTextEditor::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const TypingContext context = typingContext ? typingContext() : TypingContext{textCapacity, 2};
  const std::u32string pasted = source->text().toStdU32String();
  // pastedCharacters decides from the pasted text, the length being replaced and the context which
  // characters go in and whether a message follows.
  const PastedText result = pastedCharacters(pasted, selection().length, context);
  QTextCursor cursor = textCursor();
  // Removing the selection and inserting form one undo step.
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  insertRun(cursor, result.characters);
  cursor.endEditBlock();
  setTextCursor(cursor);
  setCurrentCharFormat(formatFor(CharKind::Plain));
  // The message comes after the insertion, so it is shown with the pasted text already in place.
  if (result.message && showMessage) showMessage(*result.message);
}

}  // namespace lumivox
