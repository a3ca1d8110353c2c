/*
 * Holds the fixed table of the 26 lettered control codes and the two lookup tables between code
 * bytes and letters. A byte is resolved in two steps: controlCodeForByte finds its letter in
 * letters, then controlCodeForLetter indexes controlCodes by that letter's distance from "A".
 * Because of that second step, controlCodes must stay in letter order with no gaps. Bytes 10 to 15
 * have no letter and resolve to nothing.
 */
#include "textmem/control_codes.h"

#include "textmem/texts.h"

namespace lumivox {

namespace {

using P = ParameterKind;
namespace L = textmem_texts::codeLabels;
// none fills the button column for the codes the editor offers no button for (F, J, K, O, Q, T,
// Y); their caption and label are empty too.
constexpr std::optional<int> none;

}  // namespace

// The entries stay in letter order because controlCodeForLetter indexes by letter minus "A". The
// byte column jumps from 9 to 16 at K, matching the gap in letters. For example, Z is entry 25,
// with byte 31 and a five-character time after it.
const std::array<ControlCode, 26> controlCodes{{
    {0, 'A', 4, "&A", L::A, false, P::None, 0, 0},
    {1, 'B', 3, "&B", L::B, false, P::None, 0, 0},
    {2, 'C', 12, "&C", L::C, false, P::None, 0, 0},
    {3, 'D', 7, "&D", L::D, false, P::Date, 8, 8},
    {4, 'E', 15, "&E", L::E, false, P::None, 0, 0},
    {5, 'F', none, "", "", false, P::None, 0, 0},
    {6, 'G', 8, "&G", L::G, false, P::GraphicNumber, 2, 2},
    {7, 'H', 16, "&H", L::H, false, P::None, 0, 0},
    {8, 'I', 14, "&I", L::I, false, P::None, 0, 0},
    {9, 'J', none, "", "", false, P::None, 0, 0},
    {16, 'K', none, "", "", false, P::None, 0, 0},
    {17, 'L', 1, "&L", L::L, false, P::None, 0, 0},
    // Shown from a slot, M's time stays plain; only its insertion colours it.
    {18, 'M', 18, "&M", L::M, true, P::TimeSeconds, 8, 0},
    {19, 'N', 11, "&N", L::N, false, P::None, 0, 0},
    {20, 'O', none, "", "", false, P::None, 0, 0},
    {21, 'P', 9, "&P", L::P, false, P::None, 0, 0},
    {22, 'Q', none, "", "", false, P::None, 0, 0},
    {23, 'R', 5, "&R", L::R, false, P::None, 0, 0},
    {24, 'S', 0, "&S", L::S, false, P::Level, 1, 1},
    {25, 'T', none, "", "", false, P::None, 0, 0},
    {26, 'U', 2, "&U", L::U, false, P::Level, 1, 1},
    {27, 'V', 13, "&V", L::V, false, P::None, 0, 0},
    {28, 'W', 10, "&W", L::W, false, P::None, 0, 0},
    {29, 'X', 17, "&X", L::X, false, P::SlotNumber, 2, 2},
    {30, 'Y', none, "", "", false, P::None, 0, 0},
    {31, 'Z', 6, "&Z", L::Z, false, P::Time, 5, 5},
}};

// Entries 10 to 15 are empty, which puts K at index 16, the same number as its byte in
// controlCodes.
const std::array<std::string_view, 32> CodeLetterTable::letters{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "",  "",  "",  "",  "",  "",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

const std::array<std::uint8_t, 26> CodeLetterTable::codes{0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                          9,  16, 17, 18, 19, 20, 21, 22, 23,
                                                          24, 25, 26, 27, 28, 29, 30, 31};

const ControlCode* controlCodeForByte(std::uint8_t byte) {
  // The size check rejects bytes from 32 on and the empty check rejects 10 to 15. Only the first
  // character of the letter string is used: byte 16 gives "K", which leads to entry 10.
  if (byte >= CodeLetterTable::letters.size() || CodeLetterTable::letters[byte].empty()) return nullptr;
  return controlCodeForLetter(static_cast<char32_t>(CodeLetterTable::letters[byte][0]));
}

const ControlCode* controlCodeForLetter(char32_t letter) {
  // Lowercase letters and everything else outside "A".."Z" give nullptr, so letter minus U'A' is
  // always 0..25 and stays inside the array.
  if (letter < U'A' || letter > U'Z') return nullptr;
  return &controlCodes[letter - U'A'];
}

}  // namespace lumivox
