#include "graphics/graphic_send.h"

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
    host.showMessage(graphics_texts::fileNotReadable(graphicFile.filename().string()),
                     graphics_texts::FileErrorTitle, MessageIcon::Critical);
    return GraphicSendResult::NotSent;
  }
  const Bytes data(set->bytes().begin(), set->bytes().end());
  if (!link.writeMemoryBlock(GraphicAreaAddress, data, GraphicSendWakeLimitTicks, GraphicSendCommandPauseTicks,
                             GraphicSendBlockWaitTicks)) {
    host.setBusyPointer(false);
    return GraphicSendResult::NotSent;
  }
  const bool imageSaved = writeImageArea(imageFile, MemoryImage::graphicAreaOffset, data);
  host.setBusyPointer(false);
  host.showMessage(graphics_texts::GraphicSent, graphics_texts::GraphicSentTitle, MessageIcon::Information);
  if (!imageSaved) {
    host.showMessage(graphics_texts::fileNotWritten(imageFile.filename().string()), graphics_texts::FileErrorTitle,
                     MessageIcon::Critical);
    return GraphicSendResult::SentImageNotSaved;
  }
  return GraphicSendResult::Sent;
}

}  // namespace lumivox
