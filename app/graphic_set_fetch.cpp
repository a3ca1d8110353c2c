#include "app/graphic_set_fetch.h"

#include <string>

#include "common/data_file_names.h"
#include "graphics/graphic_fetch.h"
#include "graphics/graphic_set_file.h"

namespace lumivox {

bool fetchGraphics(DisplayLink& link, DataFiles& files, bool& imageFetched, TransferView& view) {
  const std::filesystem::path target = files.appPath / file_names::fetchedGraphicSet;
  if (!fetchGraphicsInto(link, files.imageFile(), imageFetched, files.referenceGraphicFile(), target, view)) {
    return false;
  }
  files.graphicDir = files.appPath;
  files.graphicName = std::string(file_names::fetchedGraphicSet);
  return true;
}

}  // namespace lumivox
