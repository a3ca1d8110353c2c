/*
 * Checks the rule for typed file names, which allows only ASCII letters, digits and the
 * underscore. refusesTypedText decides whether a key press is turned away. fileNameCharacters
 * strips typed or pasted text down to the allowed characters, and nameBeforeFirstDot cuts a file
 * name at its first dot.
 */
#include "textmem/file_name_rule.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

TEST(FileNameRule, TakesAsciiLettersDigitsAndUnderscore) {
  for (char32_t c : std::u32string(U"AZaz09_Mq5")) EXPECT_TRUE(isFileNameCharacter(c)) << static_cast<int>(c);
}

TEST(FileNameRule, RefusesEverythingElse) {
  // Control characters fail this check too, although refusesTypedText below lets them through.
  for (char32_t c : std::u32string(U"äÄöüß -.,/\\:*?\"<>|@€\t\r\n\b\x7F`{[")) {
    EXPECT_FALSE(isFileNameCharacter(c)) << static_cast<int>(c);
  }
}

struct KeyCase {
  const char* name;
  std::u32string typed;
  bool refused;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class RefusesTypedText : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RefusesTypedText, OnlyPrintableSignsAreRefused) {
  EXPECT_EQ(refusesTypedText(GetParam().typed), GetParam().refused);
}

// A text is refused when it holds any printable character outside the rule, so "a." is refused as
// a whole. Control characters such as backspace, enter, tab and Ctrl+V's 0x16 pass, and so does
// empty text.
INSTANTIATE_TEST_SUITE_P(FileNameRule, RefusesTypedText,
                         ::testing::Values(KeyCase{"Letter", U"q", false}, KeyCase{"CapitalLetter", U"Q", false},
                                           KeyCase{"Digit", U"7", false}, KeyCase{"Underscore", U"_", false},
                                           KeyCase{"Umlaut", U"ä", true}, KeyCase{"Blank", U" ", true},
                                           KeyCase{"Minus", U"-", true}, KeyCase{"Point", U".", true},
                                           KeyCase{"Euro", U"€", true}, KeyCase{"ComposedLetterAndSign", U"a.", true},
                                           KeyCase{"Backspace", U"\b", false}, KeyCase{"Delete", U"\x7F", false},
                                           KeyCase{"Enter", U"\r", false}, KeyCase{"Tab", U"\t", false},
                                           KeyCase{"PasteShortcut", U"\x16", false}, KeyCase{"NoText", U"", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilterCase {
  const char* name;
  std::u32string typed;
  std::u32string kept;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FileNameCharacters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileNameCharacters, DropsWhatANameMayNotHold) {
  EXPECT_EQ(fileNameCharacters(GetParam().typed), GetParam().kept);
}

// Filtering keeps the allowed characters in order and drops the rest, so "Grüße" becomes "Gre" and
// a text with nothing allowed becomes empty.
INSTANTIATE_TEST_SUITE_P(FileNameRule, FileNameCharacters,
                         ::testing::Values(FilterCase{"Empty", U"", U""},
                                           FilterCase{"AllowedStaysWhole", U"Probe_2024", U"Probe_2024"},
                                           FilterCase{"PastedPathLosesItsSigns", U"mein plan-v2.tsp", U"meinplanv2tsp"},
                                           FilterCase{"UmlautsAreDropped", U"Grüße", U"Gre"},
                                           FilterCase{"NothingAllowed", U"ä ö-.", U""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileNameRule, NameBeforeFirstDot) {
  EXPECT_EQ(nameBeforeFirstDot("VA2000.DGR"), "VA2000");
  EXPECT_EQ(nameBeforeFirstDot("probe.alt.tsp"), "probe");
  EXPECT_EQ(nameBeforeFirstDot("ohnepunkt"), "ohnepunkt");
  // A leading dot leaves an empty name; without a dot the whole name is kept.
  EXPECT_EQ(nameBeforeFirstDot(".tsp"), "");
}

}  // namespace
}  // namespace lumivox
