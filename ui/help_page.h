#pragma once

#include "app/data_files.h"
#include "common/host.h"

namespace lumivox {

// Help contexts: the main menu, the editor, its code panel and its simulation panel.
inline constexpr int MainMenuHelpContext = 10;
inline constexpr int EditorHelpContext = 100;
inline constexpr int CodePanelHelpContext = 110;
inline constexpr int SimulationHelpContext = 120;

// Opens the help page at the section of a help context in the desktop's browser; a message when it cannot.
void openHelpPage(const DataFiles& files, Host& host, int context);

}  // namespace lumivox
