/*
 * Writes each frame after the starting picture as its own PNG file, numbered from 1 in the order
 * the frames arrive; begin only makes sure the folder exists and finish has nothing left to do.
 * writePng turns the packed pixels into 8-bit RGB and encodes them in memory before a single
 * atomic write of the file.
 */
#include "render/png_frames.h"

#include <png.h>

#include <cstdio>
#include <system_error>
#include <vector>

#include "common/atomic_file.h"

namespace lumivox {

bool writePng(const Picture& picture, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.pixels().size() * 3);
  for (const std::uint32_t pixel : picture.pixels()) {
    const Rgb colour = unpackPixel(pixel);
    rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width());
  image.height = static_cast<png_uint_32>(picture.height());
  image.format = PNG_FORMAT_RGB;
  // Made in memory first and written whole, so no half picture is left behind.
  png_alloc_size_t size = 0;
  Bytes png;
  // The first call, without a buffer, only reports the size needed; the second fills the buffer,
  // and the resize after it keeps just the bytes it wrote.
  bool made = png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0;
  if (made) {
    png.resize(size);
    made = png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    png.resize(size);
  }
  png_image_free(&image);
  return made && writeFileAtomically(file, png);
}

std::string PngFrames::frameName(int number) {
  char name[32];
  // Five digits with leading zeros: frame 7 becomes frame_00007.png.
  std::snprintf(name, sizeof name, "frame_%05d.png", number);
  return name;
}

bool PngFrames::begin(const Picture&) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // Checked after the attempt to create, so a folder that already existed passes just as a new one
  // does.
  if (!std::filesystem::is_directory(folder_, error)) {
    error_ = "Der Ordner " + folder_.string() + " kann nicht angelegt werden";
    return false;
  }
  return true;
}

bool PngFrames::addFrame(const Picture& picture, std::int64_t) {
  const auto file = folder_ / frameName(written_ + 1);
  if (!writePng(picture, file)) {
    error_ = "Die Datei " + file.string() + " kann nicht geschrieben werden";
    return false;
  }
  // Counted only after a successful write, so the numbers of the written files have no gaps.
  ++written_;
  return true;
}

}  // namespace lumivox
