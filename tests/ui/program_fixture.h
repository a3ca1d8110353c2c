/*
 * Builds the whole program for a test around a fresh temporary data directory: a serial port
 * mapped to the given device, the display link over it, the shared context and the started main
 * window. Members are declared in the order they depend on each other, so construction and the
 * reverse destruction stay valid.
 */
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "tests/ui/recording_host.h"
#include "ui/hm.h"

namespace lumivox::testing {

// The program's objects around a temporary data directory.
struct Program {
  QTemporaryDir dir;
  std::filesystem::path dataDir{dir.path().toStdString()};
  StartSequence start{dataDir, {}};
  RecordingHost host;
  std::unique_ptr<QtSerialPort> port;
  std::unique_ptr<DisplayLink> link;
  std::unique_ptr<ProgramContext> context;
  std::unique_ptr<hm> window;

  explicit Program(const QString& device) {
    PortMap map;
    map.set(1, device.toStdString());
    port = std::make_unique<QtSerialPort>(map);
    // Input from the port wakes the host's event handling; this is wired before the link is
    // created on the port.
    QObject::connect(port.get(), &QtSerialPort::inputArrived, &host, &EventHost::wakeUp);
    link = std::make_unique<DisplayLink>(*port, host);
    context = std::make_unique<ProgramContext>(ProgramContext{start, host, *port, *link});
    window = std::make_unique<hm>(*context);
    window->start();
  }
};

}  // namespace lumivox::testing
