#include "emulator/pty_front_end.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "emulator/termios_settings.h"

namespace lumivox {

namespace {

// A program that stops reading must not make the front end hoard a flood.
constexpr std::size_t unwrittenCapBytes = 64 * 1024;
// A sign's line never pauses within an answer, but this process may go unscheduled for tens of milliseconds
// on a busy machine. Bytes of a run that has begun are therefore written up to this far ahead of their line
// time, topped up whenever less than half of it is left, and a stall is caught up at once; the program counts
// silence only once the line time of what it received has passed.
constexpr std::int64_t writeAheadMicros = 60'000;
constexpr std::int64_t retryWriteMicros = 2'000;

std::int64_t monotonicMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

std::unique_ptr<PtyFrontEnd> PtyFrontEnd::create(const LineSettings& settings, std::string& error) {
  std::unique_ptr<PtyFrontEnd> front(new PtyFrontEnd);
  front->masterFd_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (front->masterFd_ < 0) {
    error = systemError("posix_openpt");
    return nullptr;
  }
  if (grantpt(front->masterFd_) != 0 || unlockpt(front->masterFd_) != 0) {
    error = systemError("grantpt/unlockpt");
    return nullptr;
  }
  char name[256] = {};
  if (ptsname_r(front->masterFd_, name, sizeof name) != 0) {
    error = systemError("ptsname");
    return nullptr;
  }
  front->devicePath_ = name;
  front->slaveFd_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (front->slaveFd_ < 0) {
    error = systemError("open");
    return nullptr;
  }
  termios attributes{};
  if (tcgetattr(front->slaveFd_, &attributes) != 0 || !applyLineSettings(attributes, settings) ||
      tcsetattr(front->slaveFd_, TCSANOW, &attributes) != 0) {
    error = "das Gerät lässt sich nicht auf " + settingsText(settings) + " einstellen";
    return nullptr;
  }
  if (pipe2(front->stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = systemError("pipe");
    return nullptr;
  }
  return front;
}

PtyFrontEnd::~PtyFrontEnd() {
  closeDevice();
  closeFd(stopPipe_[0]);
  closeFd(stopPipe_[1]);
}

void PtyFrontEnd::requestStop() const {
  const char byte = 's';
  [[maybe_unused]] const auto written = ::write(stopPipe_[1], &byte, 1);
}

void PtyFrontEnd::waitForStop() const {
  pollfd stop{stopPipe_[0], POLLIN, 0};
  while (poll(&stop, 1, -1) < 0 && errno == EINTR) {
  }
}

void PtyFrontEnd::closeDevice() {
  closeFd(slaveFd_);
  closeFd(masterFd_);
}

PtyFrontEnd::ServeEnd PtyFrontEnd::serve(DisplayEmulator& sign, const std::function<void()>& afterImageChange,
                                         const std::function<void(std::int64_t)>& afterStateChange) {
  std::uint64_t savedRevision = sign.imageRevision();
  std::uint64_t reportedState = sign.stateRevision();
  for (;;) {
    if (sign.stateRevision() != reportedState) {
      reportedState = sign.stateRevision();
      if (afterStateChange) afterStateChange(monotonicMicros());
    }
    if (sign.imageRevision() != savedRevision) {
      savedRevision = sign.imageRevision();
      afterImageChange();
    }
    if (sign.lineVanished()) {
      closeDevice();
      return ServeEnd::LineVanished;
    }
    const std::int64_t nowMicros = monotonicMicros();
    const Bytes due = sign.takeOutput(nowMicros, writeAheadMicros);
    const std::size_t room = unwrittenCapBytes - std::min(unwrittenCapBytes, unwritten_.size());
    const std::size_t kept = std::min(room, due.size());
    unwritten_.insert(unwritten_.end(), due.begin(), due.begin() + static_cast<std::ptrdiff_t>(kept));
    if (!flushOutput()) return ServeEnd::Failed;

    pollfd fds[2] = {{masterFd_, static_cast<short>(POLLIN | (unwritten_.empty() ? 0 : POLLOUT)), 0},
                     {stopPipe_[0], POLLIN, 0}};
    std::optional<std::int64_t> waitMicros;
    if (const auto next = sign.nextOutputMicros(writeAheadMicros / 2)) {
      waitMicros = std::max<std::int64_t>(0, *next - monotonicMicros());
    }
    // A full terminal buffer does not always say when it has room again; bytes left over are tried again soon.
    if (!unwritten_.empty()) waitMicros = std::min(waitMicros.value_or(retryWriteMicros), retryWriteMicros);
    timespec wait{};
    const timespec* timeout = nullptr;
    if (waitMicros) {
      wait.tv_sec = static_cast<time_t>(*waitMicros / 1'000'000);
      wait.tv_nsec = static_cast<long>(*waitMicros % 1'000'000) * 1000;
      timeout = &wait;
    }
    if (ppoll(fds, 2, timeout, nullptr) < 0 && errno != EINTR) {
      failure_ = systemError("poll");
      return ServeEnd::Failed;
    }
    if ((fds[1].revents & POLLIN) != 0) return ServeEnd::Stopped;
    if ((fds[0].revents & POLLIN) != 0 && !readInput(sign)) return ServeEnd::Failed;
  }
}

bool PtyFrontEnd::readInput(DisplayEmulator& sign) {
  std::uint8_t buffer[4096];
  const ssize_t got = ::read(masterFd_, buffer, sizeof buffer);
  if (got < 0) {
    if (errno == EAGAIN || errno == EINTR) return true;
    failure_ = systemError("read");
    return false;
  }
  termios attributes{};
  if (tcgetattr(slaveFd_, &attributes) != 0) {
    failure_ = systemError("tcgetattr");
    return false;
  }
  sign.receive(Bytes(buffer, buffer + got), monotonicMicros(), lineSettingsOf(attributes));
  return true;
}

bool PtyFrontEnd::flushOutput() {
  if (unwritten_.empty()) return true;
  const ssize_t written = ::write(masterFd_, unwritten_.data(), unwritten_.size());
  if (written < 0) {
    if (errno == EAGAIN || errno == EINTR) return true;
    failure_ = systemError("write");
    return false;
  }
  unwritten_.erase(unwritten_.begin(), unwritten_.begin() + written);
  return true;
}

}  // namespace lumivox
