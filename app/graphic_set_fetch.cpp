#include "app/graphic_set_fetch.h"

#include <string>

#include "graphics/graphic_fetch.h"
#include "graphics/graphic_set_file.h"

namespace lumivox {

bool fetchGraphics(DisplayLink& link, DataFiles& files, TransferView& view) {
  const std::filesystem::path target = files.appPath / fetchedGraphicFileName;
  if (!fetchGraphicsInto(link, files.imageFile(), files.referenceGraphicFile(), target, view)) return false;
  files.graphicDir = files.appPath;
  files.graphicName = std::string(fetchedGraphicFileName);
  return true;
}

}  // namespace lumivox
