#pragma once

#include <QWidget>
#include <filesystem>
#include <optional>

namespace lumivox {

enum class TimerFileChoice { Save, Open };

// The common file dialog for timer table files, in German; nothing when it was cancelled. Saving replaces
// an existing file without asking, as the menu entry promises.
std::optional<std::filesystem::path> chooseTimerTableFile(QWidget* parent, TimerFileChoice choice,
                                                          const std::filesystem::path& startDirectory);

}  // namespace lumivox
