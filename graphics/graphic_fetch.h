#pragma once

#include <filesystem>

#include "graphics/graphic_set.h"
#include "link/display_link.h"
#include "link/transfer_view.h"

namespace lumivox {

// Takes the display's graphic set into `targetFile`. Unless `imageFetched` says that `imageFile` already
// holds an image read in this run, the display memory is read first (with the progress panel "Grafikspeicher
// holen" in `view`) by fetchDisplayImage, which stores it in `imageFile` and sets `imageFetched`. The target
// then receives the bytes of `referenceFile` at their offsets (an absent reference adds none), the marker at 0
// to 3 and the image's graphic area at 4 to 259; its own bytes beyond both stay. Any failure leaves the target
// untouched and is reported: the link's error box for the read, a message for a file.
bool fetchGraphicsInto(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                       const std::filesystem::path& referenceFile, const std::filesystem::path& targetFile,
                       TransferView& view);

// Writes `set` into `targetFile` as a fetch does: over the bytes of `referenceFile`, keeping the target's own
// bytes beyond both. A file that cannot be read or written is reported and leaves the target untouched.
bool placeGraphicSetOverReference(Host& host, const GraphicSet& set, const std::filesystem::path& referenceFile,
                                  const std::filesystem::path& targetFile);

}  // namespace lumivox
