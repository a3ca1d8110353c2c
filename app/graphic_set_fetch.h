#pragma once

#include "app/data_files.h"
#include "link/display_link.h"
#include "link/transfer_view.h"

namespace lumivox {

// `fetchGraphics`: fetchGraphicsInto "Grafik.dgr" over "orig_gs.dgs" in the program directory, which then
// becomes the active graphic set file. On failure the active file stays as it was. imageFetched as
// fetchGraphicsInto leaves it.
bool fetchGraphics(DisplayLink& link, DataFiles& files, bool& imageFetched, TransferView& view);

}  // namespace lumivox
