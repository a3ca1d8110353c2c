#pragma once

#include <filesystem>
#include <optional>

#include "common/bytes.h"
#include "link/display_link.h"

namespace lumivox {

// What fetchDisplayImage brought: the read, and whether the image file now holds its image.
struct FetchedImage {
  std::optional<Bytes> image;
  std::optional<LinkFailure> failure;
  bool fileWritten = false;
};

// Reads the display memory and replaces the image file, atomically, only when the read passed its checks: a
// failed read keeps the file and with it the operator's timers and graphics. imageFetched, the program's mark
// that the image file holds an image read in this run, is cleared first and set only when the file holds this
// read's image.
FetchedImage fetchDisplayImage(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                               const DisplayLink::ReadProgress& progress = {});

}  // namespace lumivox
