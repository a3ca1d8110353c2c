/*
 * Checks rtfDocument, which writes editor text as an RTF document with one run per character kind
 * and a colour table.
 */
#include "textmem/rtf_document.h"

#include <gtest/gtest.h>

#include "tests/support/editor_text_fixture.h"

namespace lumivox {
namespace {

using testing::editorText;

TEST(RtfDocument, RunsCarryTheFormatOfTheirKind) {
  // Plain "a", the code letter S with its green digit 3, plain "b".
  const std::string rtf = rtfDocument(editorText(U"aS3b", "pcgp"));
  EXPECT_EQ(rtf.substr(0, 6), "{\\rtf1");
  const auto body = rtf.substr(rtf.find("\\pard"));
  // Colour 1 is black for plain text, 2 is red for bold underlined code letters and 3 is green for
  // bold parameters, and each run sets all three attributes.
  EXPECT_EQ(body,
            "\\pard\\plain\\f0\\fs24 \\b0\\ulnone\\cf1 a\\b\\ul\\cf2 S\\b\\ulnone\\cf3 3\\b0\\ulnone\\cf1 b\\par\r\n}\r\n");
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"),
            std::string::npos);
}

TEST(RtfDocument, EscapesBracesBackslashesAndCharactersBeyondAscii) {
  const std::string rtf = rtfDocument(editorText(U"{\\}ä€", "ppppp"));
  EXPECT_NE(rtf.find("\\{\\\\\\}\\u228?\\u8364?\\par"), std::string::npos) << rtf;
}

TEST(RtfDocument, EmptyEditorIsOneEmptyParagraph) {
  const std::string rtf = rtfDocument({});
  EXPECT_NE(rtf.find("\\fs24 \\par\r\n}"), std::string::npos) << rtf;
}

}  // namespace
}  // namespace lumivox
