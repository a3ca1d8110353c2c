#include "textmem/text_transfer.h"

#include <string>

#include "common/data_file_names.h"
#include "textmem/image_fetch.h"
#include "textmem/memory_image.h"
#include "textmem/text_area.h"
#include "textmem/text_files.h"
#include "textmem/texts.h"

namespace lumivox {

namespace {

// Restores the normal pointer however the send ends.
struct BusyPointer {
  explicit BusyPointer(Host& host) : host(host) { host.setBusyPointer(true); }
  ~BusyPointer() { host.setBusyPointer(false); }
  Host& host;
};

}  // namespace

TransferOutcome sendTexts(DisplayLink& link, EditorSession& session, const std::filesystem::path& dataDirectory,
                          TransferView& view) {
  ret_rt1(session);
  BusyPointer pointer(link.host());
  const std::optional<Bytes> area = buildTextArea(session.memory.slots());
  if (!area) {
    show(link.host(), textmem_texts::tooLongToSend);
    return TransferOutcome::Refused;
  }

  view.showProgressPanel(textmem_texts::sendCaption);
  const LinkOutcome sent = link.writeMemoryBlock(TextAreaAddress, *area, write_timing::texts, writeProgressOn(view));
  view.hideProgressPanel();
  if (!sent) return TransferOutcome::Failed;

  // The display has the texts; a local image that cannot follow is reported, the send still counts.
  if (!writeImageArea(dataDirectory / file_names::memoryImage, MemoryImage::textAreaOffset, *area)) {
    show(link.host(), textmem_texts::fileNotWritten);
  }
  link.waitCountdown();
  show(link.host(), textmem_texts::textsSent);
  return TransferOutcome::Done;
}

TransferOutcome fetchTexts(DisplayLink& link, EditorSession& session, const std::filesystem::path& dataDirectory,
                           bool& imageFetched, TransferView& view) {
  view.showProgressPanel(textmem_texts::fetchCaption);
  const FetchedImage fetched =
      fetchDisplayImage(link, dataDirectory / file_names::memoryImage, imageFetched, readProgressOn(view));
  if (!fetched.image) {
    view.hideProgressPanel();
    return TransferOutcome::Failed;
  }
  // The texts read are taken even when the image file cannot follow; later fetches then read the sign again.
  if (!fetched.fileWritten) show(link.host(), textmem_texts::fileNotWritten);
  const Bytes& image = *fetched.image;

  const std::span<const std::uint8_t> area(image.data() + MemoryImage::textAreaOffset, MemoryImage::textAreaSize);
  TextFileResult read;
  if (const auto message = writeTexteDte(dataDirectory, area)) {
    // Without "Texte.dte" the fetched texts are still taken, straight from the image.
    show(link.host(), *message);
    read = slotsFromTextArea(area);
  } else {
    read = readTextMemoryFile(dataDirectory, file_names::fetchedTexts);
  }
  view.hideProgressPanel();
  if (!read.slots) {
    if (read.message) show(link.host(), *read.message);
    return TransferOutcome::Failed;
  }
  replaceAllSlots(session, std::move(*read.slots));
  return TransferOutcome::Done;
}

}  // namespace lumivox
