#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/data_files.h"
#include "link/display_link.h"

namespace lumivox {

// The progress panel of a memory read as the window shows it; each member may be left empty.
struct ReadPanel {
  std::function<void(const std::string& caption)> show;
  DisplayLink::ReadProgress progress;
  std::function<void()> hide;
};

// Takes the display's graphic set into `targetFile`. Unless `link.imageFetched` says that `imageFile` already
// holds an image read in this run, the display memory is read first (with the panel shown as
// "Grafikspeicher holen"), stored in `imageFile`, and `imageFetched` set. The target then receives the bytes
// of `referenceFile` at their offsets (an absent reference adds none), the marker at 0 to 3 and the image's
// graphic area at 4 to 259; its own bytes beyond both stay. Any failure leaves the target untouched and is
// reported: the link's error box for the read, a message for a file.
bool fetchGraphicsInto(DisplayLink& link, const std::filesystem::path& imageFile,
                       const std::filesystem::path& referenceFile, const std::filesystem::path& targetFile,
                       const ReadPanel& panel = {});

// `fetchGraphics`: fetchGraphicsInto "Grafik.dgr" over "orig_gs.dgs" in the program directory, which then
// becomes the active graphic set file. On failure the active file stays as it was.
bool fetchGraphics(DisplayLink& link, DataFiles& files, const ReadPanel& panel = {});

}  // namespace lumivox
