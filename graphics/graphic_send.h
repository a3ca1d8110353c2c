#pragma once

#include <filesystem>

#include "link/display_link.h"

namespace lumivox {

enum class GraphicSendResult {
  Sent,
  SentImageNotSaved,  // the display has the set, but the image file could not be brought up to date
  NotSent,            // nothing changed on the PC; the display may hold a partly written area
};

// `sendGraphics`: sends the set in `graphicFile` (its bytes 4 to 259; bytes the file lacks count as 0) to
// the display's graphic area in one block. On success writes exactly these 256 bytes into the graphic area
// of `imageFile`, changing no other byte, and reports " Grafik wurde übertragen ". A missing or unreadable
// file is reported and nothing is sent; a failed transfer shows the link's error box and changes no file.
// The busy pointer is on while it works.
GraphicSendResult sendGraphics(DisplayLink& link, const std::filesystem::path& graphicFile,
                               const std::filesystem::path& imageFile);

}  // namespace lumivox
