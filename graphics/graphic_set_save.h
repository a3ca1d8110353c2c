#pragma once

#include <filesystem>
#include <string_view>

#include "common/host.h"
#include "graphics/graphic_set.h"

namespace lumivox {

// The name under which the manufacturer's set may not be saved; compared exactly, case included.
inline constexpr std::string_view protectedGraphicSetName = "VA2000";

enum class GraphicSaveOutcome {
  // An empty or the protected name (the "Urheberschutz" message shown): nothing written.
  Refused,
  // The active file could not be read or the new one not written, with a message: nothing changed.
  NotWritten,
  // Written; the active file stays what it was.
  Saved,
  // Written, and the operator chose it as the new active set.
  SavedAsActive,
};

// Saves the pixel editor's working copy as `pathWithoutExtension` + ".dgr": the marker, the 32 characters
// with width 8, then every byte from offset 260 of `activeFile`, written whole and atomically. A new file
// other than the active one brings the question whether it becomes the active set.
GraphicSaveOutcome saveGraphicSetAs(Host& host, const std::filesystem::path& pathWithoutExtension,
                                    const GraphicSet& workingCopy, const std::filesystem::path& activeFile);

}  // namespace lumivox
