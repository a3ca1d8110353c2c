/*
 * Runs the emulator program as a child for the object's lifetime and takes the first line it
 * prints as the device to open.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lumivox::testing {

// lumivox-emu on a fresh pseudo-terminal, stopped when the test ends.
class EmulatorProcess {
 public:
  explicit EmulatorProcess(const QStringList& arguments) {
    process_.start(LUMIVOX_EMU_PATH, arguments);
    // device() stays empty when the program fails to start, or prints nothing within five seconds.
    if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000)) {
      device_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
  }
  ~EmulatorProcess() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
  }
  EmulatorProcess(const EmulatorProcess&) = delete;
  EmulatorProcess& operator=(const EmulatorProcess&) = delete;

  const QString& device() const { return device_; }

 private:
  QProcess process_;
  QString device_;
};

}  // namespace lumivox::testing
