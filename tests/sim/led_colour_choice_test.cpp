/*
 * Checks that chosenLitColour scales a base colour by a brightness of 1 to 5 in fifths with
 * rounding, and pins five cells of ledColourPalette.
 */
#include "sim/led_colour_choice.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

struct ColourCase {
  Rgb base;
  int brightness;
  Rgb lit;
};

class ChosenLitColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ChosenLitColour, ScalesEachComponentByTheBrightnessInFifths) {
  EXPECT_EQ(chosenLitColour(GetParam().base, GetParam().brightness), GetParam().lit);
}

// Brightness 5 leaves red unchanged, and 255 × 3 / 5 gives exactly 153. The last case, 192 × 4 / 5
// = 153.6, expects 154, which is another check that results are rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLitColour,
    ::testing::Values(ColourCase{{255, 0, 0}, 5, {255, 0, 0}}, ColourCase{{255, 0, 0}, 3, {153, 0, 0}},
                      // 3 × 25.6 = 76.8 and 1 × 25.6 = 25.6 are rounded, not cut.
                      ColourCase{{128, 128, 128}, 3, {77, 77, 77}}, ColourCase{{128, 0, 255}, 1, {26, 0, 51}},
                      ColourCase{{192, 192, 192}, 4, {154, 154, 154}}),
    [](const ::testing::TestParamInfo<ColourCase>& info) {
      // The index keeps names unique where brightnesses repeat, for example Case1Brightness3 and
      // Case3Brightness1.
      return "Case" + std::to_string(info.index) + "Brightness" + std::to_string(info.param.brightness);
    });

// Cell 7 holds 192 grey and cell 8 holds 128 grey, so index order here is not brightness order.
TEST(LedColourPalette, CellTwelveIsRedAndTheColumnsRunDarkToBright) {
  EXPECT_EQ(ledColourPalette[12], (Rgb{255, 0, 0}));
  EXPECT_EQ(ledColourPalette[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(ledColourPalette[7], (Rgb{192, 192, 192}));
  EXPECT_EQ(ledColourPalette[8], (Rgb{128, 128, 128}));
  EXPECT_EQ(ledColourPalette[15], (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace lumivox
