#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_files.h"
#include "common/bytes.h"
#include "emulator/display_emulator.h"
#include "emulator/emulator_port.h"
#include "graphics/graphic_set.h"
#include "link/display_link.h"
#include "tests/support/virtual_host.h"
#include "tests/textmem/test_support.h"

namespace lumivox::testing {

inline constexpr const char* TransferErrorText = " Fehler in der Datenübertragung !";

// Bytes that differ from their neighbours and from their offsets, so a shifted or swapped range shows.
inline Bytes numbered(std::size_t size, std::uint8_t seed = 0) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 256 + seed);
  return bytes;
}

// A graphic set file written out by hand: the marker, the set, then `tail`.
inline Bytes graphicFileBytes(const Bytes& set, const Bytes& tail = {}) {
  Bytes file{0xFF, 0xFF, 0xFF, 0xFF};
  file.insert(file.end(), set.begin(), set.end());
  file.insert(file.end(), tail.begin(), tail.end());
  return file;
}

inline std::size_t countMessages(const VirtualHost& host, const std::string& text) {
  std::size_t count = 0;
  for (const auto& m : host.messages) count += (m.text == text);
  return count;
}

// The program's port to the emulated sign, recording what the program writes.
class RecordingPort : public SerialPort {
 public:
  explicit RecordingPort(EmulatorPort& port) : port_(port) {}
  bool open(int portNumber, const std::string& settingsText) override { return port_.open(portNumber, settingsText); }
  void close() override { port_.close(); }
  bool isOpen() const override { return port_.isOpen(); }
  bool write(const Bytes& bytes) override {
    writes.push_back(bytes);
    return port_.write(bytes);
  }
  Bytes takeAll() override { return port_.takeAll(); }
  std::size_t bufferedCount() override { return port_.bufferedCount(); }

  std::vector<Bytes> writes;

 private:
  EmulatorPort& port_;
};

// A link on virtual time to the in-process display emulator, and a data directory beside it.
struct EmulatedSign {
  VirtualHost host;
  DisplayEmulator sign;
  EmulatorPort signPort{sign, [this] { return host.nowMicros; }, 1};
  RecordingPort port{signPort};
  DisplayLink link{port, host};
  TempDir dir;

  EmulatedSign() {
    host.nextInputMicros = [this] { return signPort.nextArrivalMicros(); };
    port.open(1, "19200,N,8,2");
  }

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
    sign.loadImage(file("sign.img"));
  }
  Bytes signGraphicArea() const { return Bytes(sign.image().begin() + 6912, sign.image().begin() + 7168); }
};

}  // namespace lumivox::testing
