/*
 * Assembles the program over a temporary data directory: members initialise in declaration order,
 * each from earlier ones; the constructor then builds the serial link, a context of model, host
 * and link, and the started main window.
 */
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/serial_link.h"
#include "tests/support/recording_host.h"
#include "ui/hm.h"

namespace lumivox::testing {

// The program's objects around a temporary data directory.
struct Program {
  QTemporaryDir dir;
  std::filesystem::path dataDir{dir.path().toStdString()};
  StartSequence start{dataDir, {}};
  ProgramModel model{start};
  RecordingHost host;
  std::unique_ptr<SerialLink> line;
  std::unique_ptr<ProgramContext> context;
  std::unique_ptr<hm> window;

  // A single device path is mapped to port 1.
  explicit Program(const QString& device) : Program(comOne(device)) {}

  explicit Program(const PortMap& map) {
    line = std::make_unique<SerialLink>(map, host);
    context = std::make_unique<ProgramContext>(ProgramContext{model, host, line->port, line->link});
    window = std::make_unique<hm>(*context);
    window->start();
  }

 private:
  static PortMap comOne(const QString& device) {
    PortMap map;
    map.set(1, device.toStdString());
    return map;
  }
};

}  // namespace lumivox::testing
