#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/bytes.h"
#include "emulator/display_emulator.h"

namespace lumivox {

// An emulated sign behind a fresh pseudo-terminal. The program opens devicePath() like a serial device;
// the front end keeps its own handle on that device so the program may close and reopen it at will.
class PtyFrontEnd {
 public:
  enum class ServeEnd { Stopped, LineVanished, Failed };

  // Opens a new pseudo-terminal pair set raw to the sign's line settings; nullptr with a reason in error.
  static std::unique_ptr<PtyFrontEnd> create(const LineSettings& settings, std::string& error);
  ~PtyFrontEnd();
  PtyFrontEnd(const PtyFrontEnd&) = delete;
  PtyFrontEnd& operator=(const PtyFrontEnd&) = delete;

  const std::string& devicePath() const { return devicePath_; }

  // Serves the sign until requestStop(), or until the line vanishes (the device is then closed for good).
  // Input is heard with the line settings the device is set to at that moment; answers are written at
  // their line times. afterImageChange runs whenever the sign's memory image changed, afterStateChange
  // with the monotonic time whenever its clock, active text memory or delivery state did.
  ServeEnd serve(DisplayEmulator& sign, const std::function<void()>& afterImageChange,
                 const std::function<void(std::int64_t nowMicros)>& afterStateChange = {});
  // Blocks until requestStop(), for a front end whose line has vanished.
  void waitForStop() const;
  // Ends serve() and waitForStop() soon; safe to call from a signal handler or another thread.
  void requestStop() const;
  // Why serve() failed, if it did.
  const std::string& failure() const { return failure_; }

 private:
  PtyFrontEnd() = default;
  void closeDevice();
  bool readInput(DisplayEmulator& sign);
  bool flushOutput();

  int masterFd_ = -1;
  int slaveFd_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::string devicePath_;
  Bytes unwritten_;
  std::string failure_;
};

}  // namespace lumivox
