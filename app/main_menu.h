#pragma once

#include <array>
#include <string>

#include "app/program_settings.h"
#include "common/rgb.h"

namespace lumivox {

// The menu of the main window: 16 labels in 8 pairs, the even one the shadow of the odd one.
inline constexpr int MenuLabelCount = 16;

// The labels the small windows are placed beside.
inline constexpr int SwitchTextMemoryLabel = 6;
inline constexpr int DateTimeLabel = 8;

enum class MenuAction { None, Editor, ProgramEnd, PortSettings, SwitchTextMemory, DateTime, Search, FactoryReset };

struct MenuPair {
  int evenIndex;
  const char* caption;
  const char* tooltip;  // empty: none
  bool visible;
};

// The pairs from the top of the window down; the help pair is hidden.
inline constexpr std::array<MenuPair, 8> MenuPairsTopDown = {{
    {0, "* LX - Editor", " Texte, Timer, Grafikzeichen bearbeiten ", true},
    {6, "* Textspeicher wechseln", " Wechseln des Textspeichers in der Anzeige  ", true},
    {8, "* Datum und Zeit setzen", " Anzeige mit Rechnerdatum und -zeit setzen ", true},
    {12, "* Anzeige zurücksetzen", " Anzeige in Auslieferungszustand setzen ", true},
    {10, "* Anzeige suchen", " Schnittstellen nach Lumivox fragen ", true},
    {4, "* Programmparameter", " Parameter einstellen  ", true},
    {2, "* Programmende", "", true},
    {14, "?", "  Hilfe ! ", false},
}};

// What a left press on label i does.
MenuAction menuAction(int labelIndex);

struct StatusCorner {
  std::string portLine;     // la3(0)
  std::string versionLine;  // la3(1)
  std::string columnsLine;  // Label1
  bool displayEntriesEnabled;  // labels 6 and 12
};

// The status corner as the activation of the main window fills it.
StatusCorner statusCorner(const ProgramSettings& settings);

inline constexpr Rgb ShadowColor{150, 0, 0};
inline constexpr Rgb HighlightShadowColor{255, 0, 0};
inline constexpr Rgb CaptionColor{255, 255, 0};

// Colours of the 16 labels and the highlighted index, as the pointer moves.
struct MenuHighlight {
  std::array<Rgb, MenuLabelCount> colors;
  int lastHoverIndex = -1;

  MenuHighlight();
  // Pointer over label i. Returns the index of the label to repaint, or -1.
  int hover(int labelIndex);
  // Pointer over the window background.
  void leave();
};

}  // namespace lumivox
