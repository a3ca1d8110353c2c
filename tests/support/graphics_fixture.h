#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_files.h"
#include "common/bytes.h"
#include "tests/support/emulated_sign.h"
#include "tests/support/recording_view.h"
#include "tests/support/editor_text_fixture.h"

namespace lumivox::testing {

// Bytes that differ from their neighbours and from their offsets, so a shifted or swapped range shows.
inline Bytes numbered(std::size_t size, std::uint8_t seed = 0) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 256 + seed);
  return bytes;
}

// A graphic set file written out by hand: the marker, the set, then `tail`.
inline Bytes graphicFileBytes(const Bytes& set, const Bytes& tail = {}) {
  Bytes file;
  file.reserve(4 + set.size() + tail.size());
  file.insert(file.end(), 4, 0xFF);
  file.insert(file.end(), set.begin(), set.end());
  file.insert(file.end(), tail.begin(), tail.end());
  return file;
}

// The emulated sign with a program directory beside it.
struct SignAndDataDir {
  EmulatedSign display;
  TempDir dir;

  std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
  // The data files of the program directory at their start values.
  DataFiles dataFiles() const {
    DataFiles files;
    files.appPath = files.fontDir = files.graphicDir = files.textDir = dir.path();
    return files;
  }
  // Puts the bytes into the sign's memory as if they had been stored there.
  void loadSignImage(const Bytes& image) {
    writeBytes(file("sign.img"), image);
    display.sign.loadImage(file("sign.img"));
  }
  Bytes signGraphicArea() const {
    return Bytes(display.sign.image().begin() + 6912, display.sign.image().begin() + 7168);
  }
};

}  // namespace lumivox::testing
