#pragma once

#include <functional>

#include "app/data_files.h"
#include "common/host.h"

class QWidget;

namespace lumivox {

class HelpWindow;

// Help contexts: the sections of the help page, one per window or part of a window.
inline constexpr int MainMenuHelpContext = 10;
inline constexpr int SwitchTextMemoryHelpContext = 20;
inline constexpr int DateTimeHelpContext = 30;
inline constexpr int PortSettingsHelpContext = 40;
inline constexpr int ColumnCountHelpContext = 50;
inline constexpr int EditorHelpContext = 100;
inline constexpr int CodePanelHelpContext = 110;
inline constexpr int SimulationHelpContext = 120;
inline constexpr int GraphicEditorHelpContext = 130;
inline constexpr int FileDialogHelpContext = 140;
inline constexpr int TimerHelpContext = 150;

// Opens the help page of the data directory in the program's help window at the section of a help context;
// a message when the page is missing. There is one help window; it stays usable beside a modal window.
HelpWindow* openHelpPage(const DataFiles& files, Host& host, int context);

// F1 in `window` opens the help page at the context `contextNow` gives at that moment.
void addHelpKey(QWidget& window, const DataFiles& files, Host& host, std::function<int()> contextNow);

}  // namespace lumivox
