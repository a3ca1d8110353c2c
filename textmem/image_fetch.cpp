/*
 * Reads the display memory over the link and writes the image file only when the read produced an
 * image.
 */
#include "textmem/image_fetch.h"

#include <utility>

#include "common/atomic_file.h"

namespace lumivox {

FetchedImage fetchDisplayImage(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                               const DisplayLink::ReadProgress& progress) {
  // The flag is cleared before the read, so a failed read or a throwing call leaves it false.
  imageFetched = false;
  DisplayLink::MemoryRead read = link.readDisplayMemory(progress);
  FetchedImage fetched{std::move(read.image), read.failure};
  // A read without an image skips the write, and a failed write also leaves the flag false.
  fetched.fileWritten = fetched.image && writeFileAtomically(imageFile, *fetched.image);
  imageFetched = fetched.fileWritten;
  return fetched;
}

}  // namespace lumivox
