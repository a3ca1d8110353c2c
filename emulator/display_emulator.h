#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/bytes.h"
#include "common/host.h"
#include "emulator/fault.h"
#include "emulator/line_pacer.h"
#include "emulator/output_queue.h"
#include "emulator/sign_clock.h"
#include "emulator/sign_memory.h"
#include "emulator/sign_wire.h"
#include "link/line_settings.h"

namespace lumivox {

struct DisplayEmulatorConfig {
  std::uint8_t columns = 80;
  std::uint8_t firmwareVersion = 25;
  std::uint8_t activeTextMemory = 0;
  LineSettings line{};  // the sign's own settings; a sender with other settings is not understood
  std::int64_t reactionMicros = 1'000;              // from the end of a command to the start of the answer
  std::int64_t textStoreBusyMicros = 1'500'000;     // after storing a whole text area
  std::int64_t shortBusyMicros = 200'000;           // after storing less, and after "N", "U" and "R"
  std::int64_t commandTimeoutMicros = 500'000;      // silence within an exchange that returns the sign to idle
  LineConditions lineConditions{};                  // adapter latency and stalls on the way back
};

// A Lumivox sign on the far end of a serial line. Time is a monotonic clock in microseconds, passed in by the
// host; it must not run backwards between calls. Bytes in both directions take their real line time: an input
// byte counts from the moment it has fully arrived, and answers are released byte by byte at the line rate.
class DisplayEmulator {
 public:
  explicit DisplayEmulator(const DisplayEmulatorConfig& config = {});

  // Bytes put on the line by the program at nowMicros with its line settings. They are heard at their
  // arrival times; bytes sent with settings other than the sign's own are not understood and dropped.
  void receive(const Bytes& bytes, std::int64_t nowMicros, const LineSettings& senderSettings);
  // The answer bytes that have fully arrived at the program's end by nowMicros, in order, followed by those
  // of the same unbroken run due within aheadMicros (a writer that may be descheduled keeps a run going).
  Bytes takeOutput(std::int64_t nowMicros, std::int64_t aheadMicros = 0);
  // When takeOutput(…, aheadMicros) next has a byte; nullopt when nothing is on its way. A virtual-time host
  // advances its clock to the earlier of this and its own deadline, then calls takeOutput.
  std::optional<std::int64_t> nextOutputMicros(std::int64_t aheadMicros = 0) const;

  // Faults strike at their occasions (see FaultKind); clearFaults also stops a flood and restores the line.
  void injectFault(const Fault& fault);
  void clearFaults();
  // True once a LineVanishes fault has struck: the sign hears and says nothing any more.
  bool lineVanished() const { return lineVanished_; }

  const Bytes& image() const { return memory_.image(); }
  std::uint64_t imageRevision() const { return memory_.revision(); }
  // Counts every change the sign reports outside its memory: clock set, text memory activated, reset.
  std::uint64_t stateRevision() const { return stateRevision_; }
  std::uint8_t columns() const { return memory_.columns(); }
  void setColumns(std::uint8_t columns) { memory_.setColumns(columns); }
  std::uint8_t activeTextMemory() const { return active_; }
  std::uint8_t firmwareVersion() const { return config_.firmwareVersion; }
  WallTime clockAt(std::int64_t nowMicros) const { return clock_.at(nowMicros); }
  // True while the sign stores and ignores the line.
  bool busyAt(std::int64_t nowMicros) const { return nowMicros < busyUntilMicros_; }
  const LineSettings& lineSettings() const { return config_.line; }

  // The memory image as a plain 7424-byte file (the layout of "anzeige.dat").
  bool saveImage(const std::filesystem::path& path) const { return memory_.save(path); }
  // Loads as much of the file as there is; the column count follows a non-zero column count byte.
  ImageLoad loadImage(const std::filesystem::path& path) { return memory_.load(path); }

 private:
  enum class Phase { Idle, AwaitCommand, Header, AwaitBlock, BlockData, DateTime, ActivateNumber };

  void hear(std::uint8_t byte, std::int64_t atMicros);
  void onIdleByte(std::uint8_t byte, std::int64_t atMicros);
  void onCommandLetter(std::uint8_t byte, std::int64_t atMicros);
  void onBlockGoAhead(std::uint8_t byte, std::int64_t atMicros);
  void onHeader(std::int64_t atMicros);
  void onBlockData(std::int64_t atMicros);
  void onDateTime(std::int64_t atMicros);
  void onActivate(std::uint8_t number, std::int64_t atMicros);
  void answerWake(std::int64_t atMicros);
  void sendMemory(std::int64_t atMicros);
  void factoryReset(std::int64_t atMicros);
  void answer(Bytes bytes, std::int64_t atMicros);

  DisplayEmulatorConfig config_;
  SignMemory memory_;
  SignClock clock_;
  FaultPlan faults_;
  LinePacer input_;
  OutputQueue output_;
  std::uint8_t active_;
  Phase phase_ = Phase::Idle;
  Bytes collected_;
  signwire::TransferHeader header_;
  std::int64_t lastActivityMicros_ = 0;
  std::int64_t busyUntilMicros_ = 0;
  std::uint64_t stateRevision_ = 0;
  bool lineVanished_ = false;
};

}  // namespace lumivox
