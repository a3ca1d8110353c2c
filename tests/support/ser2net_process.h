#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/listening_port.h"

namespace lumivox::testing {

// ser2net in front of a device, on 127.0.0.1 only, with a raw TCP and an RFC 2217 port; stopped when the test
// ends. Ports are taken free just before it starts; ready() is false when it did not come up.
class Ser2netProcess {
 public:
  explicit Ser2netProcess(const QString& device) {
    // Another test may take the same free port in the same moment; then its ser2net has it, and ours tries again.
    for (int attempt = 0; attempt < 5 && !ready_; ++attempt) {
      stop();
      rawPort_ = freePort();
      rfcPort_ = freePort();
      QFile config(dir_.filePath("ser2net.yaml"));
      if (!config.open(QIODevice::WriteOnly)) return;
      config.write(QString("connection: &raw\n"
                           "    accepter: tcp,127.0.0.1,%1\n"
                           "    connector: serialdev,%3,19200n82,local\n"
                           "connection: &rfc\n"
                           "    accepter: telnet(rfc2217),tcp,127.0.0.1,%2\n"
                           "    connector: serialdev,%3,19200n82,local\n")
                       .arg(rawPort_)
                       .arg(rfcPort_)
                       .arg(device)
                       .toUtf8());
      config.close();
      process_.setProcessChannelMode(QProcess::MergedChannels);
      process_.start("ser2net", {"-n", "-c", config.fileName(), "-P", dir_.filePath("ser2net.pid")});
      if (!process_.waitForStarted(5000)) return;
      const auto pid = static_cast<pid_t>(process_.processId());
      for (int i = 0; i < 40 && !ready_; ++i) {
        ready_ = listensAs(pid, rawPort_) && listensAs(pid, rfcPort_);
        if (!ready_) QThread::msleep(50);
      }
    }
  }
  ~Ser2netProcess() { stop(); }
  Ser2netProcess(const Ser2netProcess&) = delete;
  Ser2netProcess& operator=(const Ser2netProcess&) = delete;

  bool ready() const { return ready_; }
  QString rfc2217Address() const { return QString("rfc2217://127.0.0.1:%1").arg(rfcPort_); }
  QString rawAddress() const { return QString("tcp://127.0.0.1:%1").arg(rawPort_); }

 private:
  void stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
  }

  static quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
  }

  QTemporaryDir dir_;
  QProcess process_;
  quint16 rawPort_ = 0;
  quint16 rfcPort_ = 0;
  bool ready_ = false;
};

}  // namespace lumivox::testing
