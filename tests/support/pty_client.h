#pragma once

#include <chrono>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "common/bytes.h"

namespace lumivox::test {

// The program's end of a pseudo-terminal, opened and set with plain POSIX calls.
class PtyClient {
 public:
  explicit PtyClient(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
  ~PtyClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  PtyClient(const PtyClient&) = delete;
  PtyClient& operator=(const PtyClient&) = delete;

  bool isOpen() const { return fd_ >= 0; }

  // Raw mode with the given speed, parity ('N', 'E', 'O') and stop bits, 8 data bits. False when the
  // terminal did not take exactly these settings.
  bool setLine(speed_t speed, char parity, int stopBits) {
    termios attributes{};
    if (tcgetattr(fd_, &attributes) != 0) return false;
    cfmakeraw(&attributes);
    cfsetispeed(&attributes, speed);
    cfsetospeed(&attributes, speed);
    attributes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    attributes.c_cflag |= CS8 | CLOCAL | CREAD;
    if (parity != 'N') attributes.c_cflag |= PARENB;
    if (parity == 'O') attributes.c_cflag |= PARODD;
    if (stopBits == 2) attributes.c_cflag |= CSTOPB;
    if (tcsetattr(fd_, TCSANOW, &attributes) != 0) return false;
    termios taken{};
    return tcgetattr(fd_, &taken) == 0 && taken.c_cflag == attributes.c_cflag && cfgetospeed(&taken) == speed;
  }

  bool send(const Bytes& bytes) { return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()); }

  // Reads until count bytes have come or timeoutMillis have passed.
  Bytes receive(std::size_t count, int timeoutMillis) {
    Bytes received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
    while (received.size() < count) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) break;
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
      if ((ready.revents & POLLIN) == 0) break;
      std::uint8_t buffer[8192];
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) break;
      received.insert(received.end(), buffer, buffer + got);
    }
    return received;
  }

  // True when the other end went away within timeoutMillis.
  bool hangsUp(int timeoutMillis) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMillis) <= 0) return false;
    std::uint8_t byte = 0;
    return (ready.revents & (POLLHUP | POLLERR)) != 0 || ::read(fd_, &byte, 1) <= 0;
  }

 private:
  int fd_;
};

}  // namespace lumivox::test
