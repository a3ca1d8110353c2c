#include "platform/qt_serial_port.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

#include <unistd.h>

#include "link/delivery_delay.h"
#include "link/line_settings.h"
#include "platform/device_group.h"

namespace lumivox {

namespace {

// Longest wait for the driver to take buffered bytes when the port closes.
constexpr int CloseDrainMillis = 2000;

// Qt reports a device that another program holds as a permission error too; the file's own access rights
// tell the two apart.
OpenProblem problemOf(const QSerialPort& port, const std::string& device) {
  OpenProblem problem{OpenProblem::Kind::Other, device, port.errorString().toStdString(), {}};
  if (port.error() == QSerialPort::DeviceNotFoundError) {
    problem.kind = OpenProblem::Kind::NoDevice;
  } else if (port.error() == QSerialPort::PermissionError) {
    problem.kind = ::access(device.c_str(), R_OK | W_OK) != 0 ? OpenProblem::Kind::Permission : OpenProblem::Kind::Busy;
  }
  if (problem.kind == OpenProblem::Kind::Permission) problem.group = groupOwning(device);
  return problem;
}

QSerialPort::Parity parityOf(char letter) {
  switch (letter) {
    case 'E':
      return QSerialPort::EvenParity;
    case 'O':
      return QSerialPort::OddParity;
    default:
      return QSerialPort::NoParity;
  }
}

// A real UART has no four data bits; such a line is not opened rather than opened with other settings.
std::optional<QSerialPort::DataBits> dataBitsOf(int bits) {
  switch (bits) {
    case 5:
      return QSerialPort::Data5;
    case 6:
      return QSerialPort::Data6;
    case 7:
      return QSerialPort::Data7;
    case 8:
      return QSerialPort::Data8;
    default:
      return std::nullopt;
  }
}

// A USB adapter holds received bytes up to its latency timer (16 ms on FTDI adapters), and every echo of a
// write's go-ahead letters would wait for it. Where the driver allows, it is asked to hand bytes on at once;
// ports without such a setting refuse the request and stay as they are.
void requestLowLatency([[maybe_unused]] QSerialPort& port) {
#ifdef Q_OS_LINUX
  serial_struct info{};
  const auto fd = static_cast<int>(port.handle());
  if (::ioctl(fd, TIOCGSERIAL, &info) != 0 || (info.flags & ASYNC_LOW_LATENCY) != 0) return;
  info.flags |= ASYNC_LOW_LATENCY;
  ::ioctl(fd, TIOCSSERIAL, &info);
#endif
}

}  // namespace

QtSerialPort::QtSerialPort(PortMap portMap, QObject* parent) : QObject(parent), portMap_(std::move(portMap)) {
  port_.setReadBufferSize(ReadBufferBytes);
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::inputArrived);
  connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
    // A vanished device (adapter pulled, emulator stopped) closes the port; waits then end by their limits.
    // A terminal whose other end has closed reads as end of file, which the toolkit calls a read error; left
    // open, it would be reported again on every turn of the event loop.
    const bool lineGone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (lineGone && port_.isOpen()) port_.close();
    // A look at the driver that finds nothing reports a time-out; that is no news.
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) Q_EMIT inputArrived();
  });
}

bool QtSerialPort::open(int portNumber, const LineSettings& line) {
  close();
  openProblem_ = {};
  const auto device = portMap_.device(portNumber);
  const auto dataBits = dataBitsOf(line.dataBits);
  if (!device || !isValidLine(line) || !dataBits) return false;
  port_.setPortName(QString::fromStdString(*device));
  if (!port_.open(QIODevice::ReadWrite)) {
    openProblem_ = problemOf(port_, *device);
    return false;
  }
  const bool configured = port_.setBaudRate(line.baud) && port_.setParity(parityOf(line.parity)) &&
                          port_.setDataBits(*dataBits) &&
                          port_.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                          port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!configured) {
    openProblem_ = {OpenProblem::Kind::Other, *device, port_.errorString().toStdString(), {}};
    port_.close();
    return false;
  }
  port_.clear();
  requestLowLatency(port_);
  openDevice_ = *device;
  deliveryDelay_ = lumivox::driverDeliveryDelayMicros(*device);
  return true;
}

void QtSerialPort::close() {
  if (!port_.isOpen()) return;
  // Bytes still in our buffer must reach the driver, or a program that ends right after its last write
  // (the command-line tool) would cut off the end of a transfer.
  while (port_.bytesToWrite() > 0 && port_.waitForBytesWritten(CloseDrainMillis)) {
  }
  port_.close();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

bool QtSerialPort::write(const Bytes& bytes) {
  if (!port_.isOpen()) return false;
  const auto written = port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // Hands the bytes to the driver now rather than at the next turn of the event loop.
  port_.flush();
  return written == static_cast<qint64>(bytes.size());
}

void QtSerialPort::takeFromDriver() {
  // The port's buffer fills only when the event loop gets to the device; after a late wake-up the bytes may
  // still sit in the driver.
  if (port_.waitForReadyRead(0)) return;
  if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
}

Bytes QtSerialPort::takeAll() {
  if (!port_.isOpen()) return {};
  takeFromDriver();
  const QByteArray data = port_.readAll();
  return Bytes(data.begin(), data.end());
}

std::size_t QtSerialPort::bufferedCount() {
  if (!port_.isOpen()) return 0;
  takeFromDriver();
  return static_cast<std::size_t>(port_.bytesAvailable());
}

std::string QtSerialPort::devicePath() const { return port_.isOpen() ? openDevice_ : std::string(); }

}  // namespace lumivox
