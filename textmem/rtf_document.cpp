/*
 * Writes the editor text as a one-paragraph RTF document. The colour table lists the kinds'
 * colours in the order of Kinds, and formatControls refers to each kind by its 1-based position in
 * that same array. rtfDocument emits format controls only where the kind changes and escapes every
 * character through appendCharacter. writeRtfCopy saves the result atomically.
 */
#include "textmem/rtf_document.h"

#include <array>

#include "common/atomic_file.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"

namespace lumivox {

namespace {

constexpr std::array<CharKind, 3> Kinds = {CharKind::Plain, CharKind::CodeLetter, CharKind::Parameter};

// Colour table entries 1 to 3, in the order of Kinds.
std::string colourTable() {
  // The ";" right after \colortbl is entry 0, the default colour, which is why the kinds start at
  // index 1.
  std::string table = "{\\colortbl ;";
  for (CharKind kind : Kinds) {
    const std::uint32_t c = formatOf(kind).colour;
    // The colour is 0xRRGGBB, so green 0x008000 becomes \red0\green128\blue0.
    table += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
             std::to_string(c & 0xFF) + ";";
  }
  return table + "}";
}

std::string formatControls(CharKind kind) {
  const CharFormat format = formatOf(kind);
  // Plain, CodeLetter and Parameter give \cf1, \cf2 and \cf3. The trailing space ends the last
  // control word so it is not read as text.
  int colourIndex = 1;
  for (std::size_t i = 0; i < Kinds.size(); ++i) {
    if (Kinds[i] == kind) colourIndex = static_cast<int>(i) + 1;
  }
  return std::string(format.bold ? "\\b" : "\\b0") + (format.underlined ? "\\ul" : "\\ulnone") + "\\cf" +
         std::to_string(colourIndex) + " ";
}

void appendCharacter(std::string& out, char32_t c) {
  if (c == U'\\' || c == U'{' || c == U'}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // \uN takes a signed 16-bit number.
    const auto code = static_cast<std::int32_t>(c > 0xFFFF ? U'?' : c);
    out += "\\u" + std::to_string(code > 0x7FFF ? code - 0x10000 : code) + "?";
  }
}

}  // namespace

std::string rtfDocument(const EditorText& text) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}";
  out += colourTable();
  out += "\r\n\\pard\\plain\\f0\\fs24 ";
  // first forces controls before the first character even when it is Plain, so it gets \cf1 rather
  // than the default colour.
  bool first = true;
  CharKind current = CharKind::Plain;
  for (const EditorChar& c : text) {
    if (first || c.kind != current) {
      out += formatControls(c.kind);
      current = c.kind;
      first = false;
    }
    appendCharacter(out, c.character);
  }
  // \par closes the single paragraph; lines end in CR LF.
  out += "\\par\r\n}\r\n";
  return out;
}

std::optional<Message> writeRtfCopy(const std::filesystem::path& dataDirectory, const EditorText& text) {
  const std::string document = rtfDocument(text);
  if (writeFileAtomically(dataDirectory / file_names::editorRichText, Bytes(document.begin(), document.end()))) {
    return std::nullopt;
  }
  return shared_texts::namedFileNotWritten(file_names::editorRichText);
}

}  // namespace lumivox
