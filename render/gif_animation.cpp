/*
 * Turns the pictures of a run into one GIF built in memory and written to the file only by finish.
 * Each picture waits in pending_ until the next one starts at least two hundredths later, and is
 * then encoded with the delay up to that start. Every frame carries its own colour map built from
 * its pixels. fail() records the error and drops the encoder, so later calls return false.
 */
#include "render/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <span>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "common/atomic_file.h"

namespace lumivox {

namespace {

// Rounds to the nearest hundredth: 14,999 µs give 1, 15,000 µs give 2.
std::int64_t hundredthsOf(std::int64_t micros) { return (micros + 5'000) / 10'000; }

// giflib writes through this into memory; the file is made like any other file of the program.
int writeToBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* target = static_cast<Bytes*>(gif->UserData);
  target->insert(target->end(), bytes, bytes + length);
  // Returning the full length tells giflib that every byte was taken.
  return length;
}

// The colours of a picture as a GIF colour map and the index of each pixel. Our pictures hold a handful of
// colours; should one ever hold more than 256, the extra ones take the nearest colour of the map.
struct IndexedPicture {
  std::vector<GifColorType> colours;
  std::vector<GifByteType> indices;
};

// Each distinct pixel value is looked up once; colours get indices in the order first seen, and
// from the 257th distinct colour on a new colour takes the map entry with the smallest squared RGB
// distance.
IndexedPicture indexed(std::span<const std::uint32_t> pixels) {
  IndexedPicture picture;
  std::unordered_map<std::uint32_t, GifByteType> indexOf;
  picture.indices.reserve(pixels.size());
  for (const std::uint32_t pixel : pixels) {
    auto found = indexOf.find(pixel);
    if (found == indexOf.end()) {
      const Rgb colour = unpackPixel(pixel);
      GifByteType index = 0;
      if (picture.colours.size() < 256) {
        index = static_cast<GifByteType>(picture.colours.size());
        picture.colours.push_back({colour.r, colour.g, colour.b});
      } else {
        int best = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < picture.colours.size(); ++i) {
          const GifColorType& c = picture.colours[i];
          const int distance = (c.Red - colour.r) * (c.Red - colour.r) + (c.Green - colour.g) * (c.Green - colour.g) +
                               (c.Blue - colour.b) * (c.Blue - colour.b);
          if (distance < best) {
            best = distance;
            index = static_cast<GifByteType>(i);
          }
        }
      }
      found = indexOf.emplace(pixel, index).first;
    }
    picture.indices.push_back(found->second);
  }
  return picture;
}

}  // namespace

// A run that never finished drops its bytes here, so any file of that name is left as it was.
GifAnimation::~GifAnimation() {
  if (gif_) EGifCloseFile(gif_, nullptr);
}

bool GifAnimation::fail() {
  error_ = "Die Datei " + file_.string() + " kann nicht geschrieben werden";
  if (gif_) EGifCloseFile(gif_, nullptr);
  gif_ = nullptr;
  return false;
}

bool GifAnimation::begin(const Picture& picture) {
  // A folder that is not there fails now rather than after the whole run.
  const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
  std::error_code folderError;
  if (!std::filesystem::is_directory(folder, folderError)) return fail();
  bytes_.clear();
  int error = 0;
  gif_ = EGifOpen(&bytes_, writeToBytes, &error);
  if (!gif_) return fail();
  width_ = picture.width();
  height_ = picture.height();
  // GIF89, which the extension blocks written below need.
  EGifSetGifVersion(gif_, true);
  // 8-bit colour resolution and no global colour map; each frame brings its own local map.
  if (EGifPutScreenDesc(gif_, width_, height_, 8, 0, nullptr) == GIF_ERROR) return fail();
  // The simulation repeats its text endlessly; so does the animation.
  GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  GifByteType loopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, sizeof application, application) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, sizeof loopForever, loopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
    return fail();
  }
  // The first picture starts at hundredth 0 and is written only once the start of the next one is
  // known.
  pending_ = picture;
  pendingStart_ = 0;
  return true;
}

bool GifAnimation::addFrame(const Picture& picture, std::int64_t micros) {
  if (!gif_) return false;
  const std::int64_t start = hundredthsOf(micros);
  // Example: pending start 0, a frame at 15 ms starts at 2, so the pending picture is written with
  // delay 2; a frame at 25 ms then starts at 3, only 1 later, so it replaces the pending picture,
  // which keeps start 2.
  if (start - pendingStart_ >= shortestDelayHundredths) {
    if (!writePending(static_cast<int>(start - pendingStart_))) return false;
    pendingStart_ = start;
  }
  pending_ = picture;
  return true;
}

bool GifAnimation::finish(std::int64_t micros) {
  if (!gif_) return false;
  // The last picture lasts until the end, at least two hundredths even if the run ended sooner,
  // and at most 65535, what the delay field holds.
  const std::int64_t delay = std::max<std::int64_t>(hundredthsOf(micros) - pendingStart_, shortestDelayHundredths);
  if (!writePending(static_cast<int>(std::min<std::int64_t>(delay, 65535)))) return false;
  int error = 0;
  const bool closed = EGifCloseFile(gif_, &error) != GIF_ERROR;
  // Cleared before fail() so that fail() does not close the encoder a second time.
  gif_ = nullptr;
  if (!closed || !writeFileAtomically(file_, bytes_)) return fail();
  return true;
}

bool GifAnimation::writePending(int delayHundredths) {
  GraphicsControlBlock control{};
  // Frames are not disposed; each one covers the whole screen anyway.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = std::min(delayHundredths, 65535);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto extensionLength = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension) == GIF_ERROR) {
    return fail();
  }

  IndexedPicture picture = indexed(pending_.pixels());
  // Smallest power of two, at least 2, that holds all colours; 5 colours give 8, the three extra
  // entries black.
  int mapSize = 2;
  while (mapSize < static_cast<int>(picture.colours.size())) mapSize *= 2;
  picture.colours.resize(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
  ColorMapObject* map = GifMakeMapObject(mapSize, picture.colours.data());
  if (!map) return fail();
  const bool described = EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) != GIF_ERROR;
  // Freed whether or not the description was written.
  GifFreeMapObject(map);
  if (!described) return fail();
  // The indices are row-major, so row y starts at y times the width.
  for (int y = 0; y < height_; ++y) {
    if (EGifPutLine(gif_, picture.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                    width_) == GIF_ERROR) {
      return fail();
    }
  }
  return true;
}

}  // namespace lumivox
