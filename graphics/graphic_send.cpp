/*
 * Sends the 256 bytes of a graphic set file to the display's graphic area in one block, then
 * copies them into the memory image file at the graphic area offset. The busy pointer is switched
 * off on every return path before any message appears. A file that cannot be read stops everything
 * before sending. A failed transfer returns with no message of its own. The sent message is shown
 * even when the image update fails, and that failure is then reported separately.
 */
#include "graphics/graphic_send.h"

#include "common/shared_texts.h"
#include "graphics/graphic_set_file.h"
#include "graphics/graphics_texts.h"
#include "textmem/memory_image.h"

namespace lumivox {

GraphicSendResult sendGraphics(DisplayLink& link, const std::filesystem::path& graphicFile,
                               const std::filesystem::path& imageFile) {
  Host& host = link.host();
  host.setBusyPointer(true);
  const auto set = readGraphicSetFile(graphicFile);
  if (!set) {
    host.setBusyPointer(false);
    show(host, shared_texts::namedFileNotReadable(graphicFile.filename().string()));
    return GraphicSendResult::NotSent;
  }
  const Bytes data(set->bytes().begin(), set->bytes().end());
  if (!link.writeMemoryBlock(GraphicAreaAddress, data, write_timing::graphics)) {
    host.setBusyPointer(false);
    return GraphicSendResult::NotSent;
  }
  const bool imageSaved = writeImageArea(imageFile, MemoryImage::graphicAreaOffset, data);
  host.setBusyPointer(false);
  show(host, graphics_texts::graphicSent);
  if (!imageSaved) {
    show(host, shared_texts::namedFileNotWritten(imageFile.filename().string()));
    return GraphicSendResult::SentImageNotSaved;
  }
  return GraphicSendResult::Sent;
}

}  // namespace lumivox
