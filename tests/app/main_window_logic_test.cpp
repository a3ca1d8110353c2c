/*
 * Checks main-window logic that needs no window. It covers the status-corner lines built from the
 * settings, the menu hover colours, the mapping from label index to menu action, and how many
 * background gradient bands there are and where they lie.
 */
#include <gtest/gtest.h>

#include "app/gradient.h"
#include "app/main_menu.h"

namespace lumivox {
namespace {

TEST(StatusCorner, WithAndWithoutDisplay) {
  ProgramSettings settings;
  settings.displayMissing = true;
  settings.columnCount = 95;
  auto corner = statusCorner(settings);
  // Without a display, the port and version lines together form one notice, and the display
  // entries are disabled.
  EXPECT_EQ(corner.portLine, "Keine COM-Schnittstelle ");
  EXPECT_EQ(corner.versionLine, "aktiviert!");
  EXPECT_EQ(corner.columnsLine, "95 Spalten");
  EXPECT_FALSE(corner.displayEntriesEnabled);

  settings.displayMissing = false;
  settings.port = 3;
  settings.firmwareVersion = 25;
  settings.columnCount = 80;
  corner = statusCorner(settings);
  EXPECT_EQ(corner.portLine, "COM-Schnittstelle 3 ");
  EXPECT_EQ(corner.versionLine, "Version :  25");
  EXPECT_EQ(corner.columnsLine, "80 Spalten");
  EXPECT_TRUE(corner.displayEntriesEnabled);
}

TEST(MenuHighlight, ShadowUnderThePointerTurnsBrightRed) {
  MenuHighlight menu;
  // Hovering caption 3 recolours its shadow, label 2, and returns that index.
  EXPECT_EQ(menu.hover(3), 2);
  EXPECT_EQ(menu.colors[2], HighlightShadowColor);
  EXPECT_EQ(menu.colors[3], CaptionColor);
  EXPECT_EQ(menu.hover(3), -1);  // same label: nothing to do
  // Moving to label 10 highlights 10 itself and puts label 2 back to ShadowColor.
  EXPECT_EQ(menu.hover(10), 10);
  EXPECT_EQ(menu.colors[2], ShadowColor);
  EXPECT_EQ(menu.colors[10], HighlightShadowColor);
  menu.leave();
  // After leave, every even-indexed label is back to ShadowColor and no label counts as hovered.
  for (int j = 0; j < MenuLabelCount; j += 2) EXPECT_EQ(menu.colors[static_cast<std::size_t>(j)], ShadowColor);
  EXPECT_EQ(menu.lastHoverIndex, -1);
}

TEST(MenuActions, PairsAndDeadLabels) {
  EXPECT_EQ(menuAction(1), MenuAction::Editor);
  EXPECT_EQ(menuAction(3), MenuAction::ProgramEnd);
  EXPECT_EQ(menuAction(6), MenuAction::SwitchTextMemory);
  // The caption lies over its shadow, so it is what the operator clicks.
  EXPECT_EQ(menuAction(7), MenuAction::SwitchTextMemory);
  EXPECT_EQ(menuAction(12), MenuAction::FactoryReset);
  EXPECT_EQ(menuAction(13), MenuAction::FactoryReset);
  // Label 15 has no action.
  EXPECT_EQ(menuAction(15), MenuAction::None);
}

TEST(Gradient, BandCountFollowsColourDepth) {
  struct Case {
    int depth, bands;
  } cases[] = {{15, 32}, {16, 256}, {24, 256}, {32, 256}, {8, 64}, {4, 64}, {1, 64}};
  for (const auto& c : cases) EXPECT_EQ(gradientBandCount(c.depth), c.bands) << c.depth;
}

TEST(Gradient, RunsFromBottomColourToTopColour) {
  const Rgb top{0, 0, 192}, bottom{192, 192, 255};
  const auto bands = paintGradient(800, 600, top, bottom, GradientDirection::Vertical, 256);
  // 256 bands plus a last entry that fills the space up to row 0.
  ASSERT_EQ(bands.size(), 257u);
  EXPECT_EQ(bands[0].top, 600);  // band 0 is empty
  EXPECT_EQ(bands[0].bottom, 600);
  EXPECT_EQ(bands[0].color, bottom);
  EXPECT_EQ(bands[1].color, (Rgb{191, 191, 255}));
  EXPECT_EQ(bands[1].top, 598);  // band size 2.34 pixels
  const auto& rest = bands.back();
  EXPECT_EQ(rest.top, 0);
  EXPECT_EQ(rest.bottom, bands[255].top);
  // Steps are floor((0 - 192 + 1) / 256 * 100) = -75 and floor((192 - 255 + 1) / 256 * 100) = -25 per band.
  EXPECT_EQ(rest.color, (Rgb{0, 0, 191}));
  // Red never rises from one band to the next, since its step is negative.
  for (std::size_t i = 2; i < bands.size(); ++i) EXPECT_LE(bands[i].color.r, bands[i - 1].color.r);
}

}  // namespace
}  // namespace lumivox
