/*
 * Checks the fixed tables that tie the display's control bytes to code letters, buttons and
 * parameters. CodeLetterTable maps bytes 0 to 31 to letters and back, and controlCodes holds one
 * ControlCode per letter. controlCodeForByte and controlCodeForLetter must both return pointers
 * into that same array. The last two tests pin which codes have a button, caption and label, and
 * which take a parameter that the editor shows as a green run.
 */
#include "textmem/control_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lumivox {
namespace {

TEST(CodeLetterTable, HasTheStartUpValues) {
  // Bytes 0 to 9 carry A to J, bytes 10 to 15 carry no letter, and 16 to 31 carry K to Z; for
  // example byte 28 gives 'K' + 12, which is W.
  for (int code = 0; code < 32; ++code) {
    SCOPED_TRACE(code);
    std::string expected;
    if (code <= 9) expected = std::string(1, static_cast<char>('A' + code));
    if (code >= 16) expected = std::string(1, static_cast<char>('K' + code - 16));
    EXPECT_EQ(CodeLetterTable::letters[static_cast<std::size_t>(code)], expected);
  }
  // The inverse table is indexed by letter minus 'A', so W at index 22 maps back to 16 + 6 = 28.
  const std::array<std::uint8_t, 26> codes{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  16, 17, 18,
                                           19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
  EXPECT_EQ(CodeLetterTable::codes, codes);
}

TEST(ControlCode, LookupByByteAndLetterAgreeWithTheTable) {
  for (const auto& code : controlCodes) {
    SCOPED_TRACE(code.letter);
    // Comparing addresses proves that both lookups return the entry inside controlCodes itself.
    EXPECT_EQ(controlCodeForByte(code.byte), &code);
    EXPECT_EQ(controlCodeForLetter(static_cast<char32_t>(code.letter)), &code);
    EXPECT_EQ(CodeLetterTable::codes[static_cast<std::size_t>(code.letter - 'A')], code.byte);
  }
  // The letterless bytes 10 to 15, the first byte past the code range, and ordinary character
  // bytes such as 0x41 all give null.
  for (const std::uint8_t noCode : {10, 11, 12, 13, 14, 15, 32, 0x41, 0xFF}) {
    EXPECT_EQ(controlCodeForByte(noCode), nullptr) << static_cast<int>(noCode);
  }
  // Lower case, the neighbours of A and Z, a non-ASCII capital and a digit are not code letters.
  for (const char32_t noLetter : {U'a', U'@', U'[', U'Ä', U'1'}) {
    EXPECT_EQ(controlCodeForLetter(noLetter), nullptr);
  }
}

TEST(ControlCode, ButtonsCarryTheirCaptionsAndLabels) {
  struct Row {
    int button;
    char letter;
    std::string_view label;
  };
  const Row rows[] = {{0, 'S', "Tempo"},           {1, 'L', "Rieseleffekt"},
                      {2, 'U', "Helligkeit"},      {3, 'B', "Blinken "},
                      {4, 'A', "Breitschrift aus"}, {5, 'R', "Breitschrift ein"},
                      {6, 'Z', "Zeit einfügen"},   {7, 'D', "Datum einfügen"},
                      {8, 'G', "Grafikzeichen einfügen"}, {9, 'P', "Pause"},
                      {10, 'W', "Wischen"},        {11, 'N', "Entfalten"},
                      {12, 'C', "Schließen"},      {13, 'V', "Vertikal rollen"},
                      {14, 'I', "Einspringen"},    {15, 'E', "Einschießen"},
                      {16, 'H', "Effektstern"},    {17, 'X', "Speicherkopplung"},
                      {18, 'M', "Zeit einfügen mit Sekunden"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    const ControlCode* code = controlCodeForLetter(static_cast<char32_t>(row.letter));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->button, row.button);
    EXPECT_EQ(code->caption, std::string("&") + row.letter);
    EXPECT_EQ(code->label, row.label);
    // Only M, the time with seconds, is hidden; every caption is an ampersand followed by the
    // letter.
    EXPECT_EQ(code->hidden, row.letter == 'M');
  }
  for (const char letter : {'F', 'J', 'K', 'O', 'Q', 'T', 'Y'}) {
    EXPECT_FALSE(controlCodeForLetter(static_cast<char32_t>(letter))->button.has_value()) << letter;
  }
}

TEST(ControlCode, ParametersAndGreenRuns) {
  struct Row {
    char letter;
    ParameterKind parameter;
    int length;
    int green;
  };
  // M takes eight parameter characters but colours none of them green, while S and U take one; the
  // editor text tests show the same lengths as green runs.
  const Row withParameter[] = {{'D', ParameterKind::Date, 8, 8},        {'Z', ParameterKind::Time, 5, 5},
                               {'M', ParameterKind::TimeSeconds, 8, 0}, {'S', ParameterKind::Level, 1, 1},
                               {'U', ParameterKind::Level, 1, 1},       {'G', ParameterKind::GraphicNumber, 2, 2},
                               {'X', ParameterKind::SlotNumber, 2, 2}};
  std::set<char> seen;
  for (const auto& row : withParameter) {
    SCOPED_TRACE(row.letter);
    const ControlCode* code = controlCodeForLetter(static_cast<char32_t>(row.letter));
    EXPECT_EQ(code->parameter, row.parameter);
    EXPECT_EQ(code->parameterLength, row.length);
    EXPECT_EQ(code->greenRunLength, row.green);
    seen.insert(row.letter);
  }
  for (const auto& code : controlCodes) {
    if (seen.count(code.letter) != 0) continue;
    EXPECT_EQ(code.parameter, ParameterKind::None) << code.letter;
    EXPECT_EQ(code.parameterLength, 0) << code.letter;
    EXPECT_EQ(code.greenRunLength, 0) << code.letter;
  }
}

}  // namespace
}  // namespace lumivox
