/*
 * Maps the main menu's labels to actions and colours. Labels come in shadow/caption pairs that
 * share an action. MenuHighlight brightens the hovered pair and resets the others. statusCorner
 * turns the display settings into the three corner lines.
 */
#include "app/main_menu.h"

namespace lumivox {

MenuAction menuAction(int labelIndex) {
  switch (labelIndex) {
    case 0:
    case 1:
      return MenuAction::Editor;
    case 2:
    case 3:
      return MenuAction::ProgramEnd;
    case 4:
    case 5:
      return MenuAction::PortSettings;
    case 6:
    case 7:
      return MenuAction::SwitchTextMemory;
    case 8:
    case 9:
      return MenuAction::DateTime;
    case 10:
    case 11:
      return MenuAction::Search;
    case 12:
    case 13:
      return MenuAction::FactoryReset;
    // Labels 14 and 15, the hidden help pair, and any other index do nothing.
    default:
      return MenuAction::None;
  }
}

StatusCorner statusCorner(const ProgramSettings& settings) {
  StatusCorner corner;
  if (settings.displayMissing) {
    corner.portLine = "Keine COM-Schnittstelle ";
    corner.versionLine = "aktiviert!";
    corner.displayEntriesEnabled = false;
  } else {
    corner.portLine = "COM-Schnittstelle " + portText(settings.port);
    corner.versionLine = "Version :  " + std::to_string(settings.firmwareVersion);
    corner.displayEntriesEnabled = true;
  }
  corner.columnsLine = std::to_string(settings.columnCount) + " Spalten";
  return corner;
}

MenuHighlight::MenuHighlight() { leave(); }

void MenuHighlight::leave() {
  for (int j = 0; j < MenuLabelCount; j += 2) {
    colors[static_cast<std::size_t>(j)] = ShadowColor;
    colors[static_cast<std::size_t>(j + 1)] = CaptionColor;
  }
  lastHoverIndex = -1;
}

int MenuHighlight::hover(int i) {
  // Hovering the same label again, or an index out of range, changes nothing and asks for no
  // repaint.
  if (i == lastHoverIndex || i < 0 || i >= MenuLabelCount) return -1;
  // Resets every pair except the one starting at i; for an odd i its pair is reset and then
  // recoloured below.
  for (int j = 0; j < MenuLabelCount - 1; j += 2) {
    if (j == i) continue;
    colors[static_cast<std::size_t>(j)] = ShadowColor;
    colors[static_cast<std::size_t>(j + 1)] = CaptionColor;
  }
  int repaint = -1;
  // For example, i = 5 turns shadow 4 bright and returns 4. Label 15, the help caption, gets no
  // highlight.
  if (i % 2 == 1 && i <= 13) {
    colors[static_cast<std::size_t>(i)] = CaptionColor;
    colors[static_cast<std::size_t>(i - 1)] = HighlightShadowColor;
    repaint = i - 1;
  } else if (i % 2 == 0) {
    colors[static_cast<std::size_t>(i)] = HighlightShadowColor;
    colors[static_cast<std::size_t>(i + 1)] = CaptionColor;
    repaint = i;
  }
  lastHoverIndex = i;
  return repaint;
}

}  // namespace lumivox
