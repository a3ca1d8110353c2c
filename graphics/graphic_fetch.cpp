/*
 * Brings a graphic set into a graphic set file, either from the display or from a given set. Both
 * the reference and the target file are read before the display is touched. The graphic area then
 * comes from the stored memory image or from a fresh fetch. The target is written as the reference
 * bytes followed by the marker and the set. Each helper reports its own failure to the host and
 * returns an empty result, so the public functions stop at the first failure and do not write the
 * target.
 */
#include "graphics/graphic_fetch.h"

#include <algorithm>
#include <optional>

#include "common/atomic_file.h"
#include "common/file_read.h"
#include "common/shared_texts.h"
#include "graphics/graphic_set_file.h"
#include "graphics/graphics_texts.h"
#include "link/transfer_view.h"
#include "textmem/image_fetch.h"
#include "textmem/memory_image.h"

namespace lumivox {

namespace {

std::string nameOf(const std::filesystem::path& file) { return file.filename().string(); }

// A file whose bytes are carried along whole; an absent file has none. nullopt once the operator was told
// why it cannot be used.
std::optional<Bytes> readCarriedFile(Host& host, const std::filesystem::path& file) {
  // A missing file counts as empty, so a reference or target that does not exist yet contributes
  // no bytes.
  auto content = readFileUpTo(file, maxGraphicFileBytes);
  switch (content.status) {
    case ReadStatus::Complete:
    case ReadStatus::Missing:
      return std::move(content.bytes);
    case ReadStatus::TooLarge:
      show(host, graphics_texts::fileTooLarge(nameOf(file)));
      return std::nullopt;
    case ReadStatus::Unreadable:
      break;
  }
  show(host, shared_texts::namedFileNotReadable(nameOf(file)));
  return std::nullopt;
}

GraphicSet graphicAreaOf(const Bytes& image) {
  // An image that ends at or before the graphic area gives an all-zero set, and a short area is
  // padded with zeros by fromBytes.
  if (image.size() <= MemoryImage::graphicAreaOffset) return {};
  return GraphicSet::fromBytes(std::span(image).subspan(MemoryImage::graphicAreaOffset));
}

// The display's graphic area: from the image file when it holds this run's image, else read from the display.
std::optional<GraphicSet> fetchGraphicArea(DisplayLink& link, const std::filesystem::path& imageFile,
                                           bool& imageFetched, TransferView& view) {
  if (imageFetched) {
    // Only a missing or unreadable image file is refused here; a short image still gives a
    // zero-padded set.
    const auto content = readFileUpTo(imageFile, MemoryImage::size);
    if (content.status == ReadStatus::Missing || content.status == ReadStatus::Unreadable) {
      show(link.host(), shared_texts::namedFileNotReadable(nameOf(imageFile)));
      return std::nullopt;
    }
    return graphicAreaOf(content.bytes);
  }
  view.showProgressPanel(graphics_texts::fetchPanelCaption);
  // The progress panel is hidden whatever the fetch returns.
  const FetchedImage fetched = fetchDisplayImage(link, imageFile, imageFetched, readProgressOn(view));
  view.hideProgressPanel();
  // Without an image the function returns and shows no message of its own.
  if (!fetched.image) return std::nullopt;
  if (!fetched.fileWritten) {
    show(link.host(), shared_texts::namedFileNotWritten(nameOf(imageFile)));
    return std::nullopt;
  }
  return graphicAreaOf(*fetched.image);
}

bool writeOverReference(Host& host, const GraphicSet& set, const Bytes& reference, Bytes target,
                        const std::filesystem::path& targetFile) {
  // The target grows with zeros to the reference's length and the reference then covers its front,
  // so target bytes beyond the reference stay. A reference of 364 bytes over a target of 100 gives
  // 364 bytes, after which bytes 0 to 259 hold the marker and the set.
  if (target.size() < reference.size()) target.resize(reference.size(), 0);
  std::copy(reference.begin(), reference.end(), target.begin());
  placeGraphicSet(target, set);
  // If the write fails, it is reported and false is returned.
  if (!writeFileAtomically(targetFile, target)) {
    show(host, shared_texts::namedFileNotWritten(nameOf(targetFile)));
    return false;
  }
  return true;
}

}  // namespace

bool fetchGraphicsInto(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                       const std::filesystem::path& referenceFile, const std::filesystem::path& targetFile,
                       TransferView& view) {
  // The files come first, so that a file that cannot be used spares the operator the read.
  const auto reference = readCarriedFile(link.host(), referenceFile);
  if (!reference) return false;
  auto target = readCarriedFile(link.host(), targetFile);
  if (!target) return false;

  // The display is read only after both files have proved usable.
  const auto set = fetchGraphicArea(link, imageFile, imageFetched, view);
  if (!set) return false;

  return writeOverReference(link.host(), *set, *reference, std::move(*target), targetFile);
}

bool placeGraphicSetOverReference(Host& host, const GraphicSet& set, const std::filesystem::path& referenceFile,
                                  const std::filesystem::path& targetFile) {
  const auto reference = readCarriedFile(host, referenceFile);
  if (!reference) return false;
  auto target = readCarriedFile(host, targetFile);
  if (!target) return false;
  return writeOverReference(host, set, *reference, std::move(*target), targetFile);
}

}  // namespace lumivox
