/*
 * Emulates the sign's side of the serial protocol as a byte-driven state machine. receive paces
 * incoming bytes to their arrival times and hands each one to hear. hear dispatches on phase_
 * through the idle, command, header, block, date/time and activation steps, with collected_ and
 * header_ carrying state between bytes. Replies pass through answer, which adds the reaction delay
 * and any faults before queueing them in output_; takeOutput drains that queue. busyUntilMicros_
 * and lastActivityMicros_ gate which bytes count and when an unfinished exchange falls back to
 * idle.
 */
#include "emulator/display_emulator.h"

#include <algorithm>
#include <span>

namespace lumivox {

using namespace signwire;

DisplayEmulator::DisplayEmulator(const DisplayEmulatorConfig& config)
    : config_(config),
      memory_(config.columns),
      input_(characterMicros(config.line)),
      output_(characterMicros(config.line), config.lineConditions),
      active_(config.activeTextMemory) {}

void DisplayEmulator::receive(const Bytes& bytes, std::int64_t nowMicros, const LineSettings& senderSettings) {
  // A whole batch is dropped when the sender's settings differ from the sign's own.
  if (lineVanished_ || senderSettings != config_.line) return;
  for (std::uint8_t byte : bytes) {
    // A LineVanishes fault can strike partway through a batch; the remaining bytes are then never
    // heard.
    if (lineVanished_) return;
    // Each byte gets its own arrival time from the pacer, so later bytes in one batch are heard
    // later.
    hear(byte, input_.place(nowMicros));
  }
}

Bytes DisplayEmulator::takeOutput(std::int64_t nowMicros, std::int64_t aheadMicros) {
  if (lineVanished_) return {};
  return output_.take(nowMicros, aheadMicros);
}

std::optional<std::int64_t> DisplayEmulator::nextOutputMicros(std::int64_t aheadMicros) const {
  if (lineVanished_) return std::nullopt;
  return output_.nextDueMicros(aheadMicros);
}

void DisplayEmulator::injectFault(const Fault& fault) { faults_.add(fault); }

void DisplayEmulator::clearFaults() {
  faults_.clear();
  output_.stopFlood();
  lineVanished_ = false;
}

void DisplayEmulator::hear(std::uint8_t byte, std::int64_t atMicros) {
  // Bytes arriving while the sign stores are lost without touching the phase or the activity time.
  if (busyAt(atMicros)) return;
  // Silence longer than the timeout abandons the exchange before this byte is handled. With a 500
  // ms timeout, a header byte arriving 600 ms late is treated as an idle byte.
  if (phase_ != Phase::Idle && atMicros - lastActivityMicros_ > config_.commandTimeoutMicros) phase_ = Phase::Idle;
  lastActivityMicros_ = atMicros;
  switch (phase_) {
    case Phase::Idle:
      onIdleByte(byte, atMicros);
      break;
    case Phase::AwaitCommand:
      onCommandLetter(byte, atMicros);
      break;
    case Phase::Header:
      collected_.push_back(byte);
      if (collected_.size() == headerWithSumBytes) onHeader(atMicros);
      break;
    case Phase::AwaitBlock:
      onBlockGoAhead(byte, atMicros);
      break;
    case Phase::BlockData:
      collected_.push_back(byte);
      // collected_ keeps every block so far, so a transfer of three blocks reaches onBlockData
      // three times, once per go-ahead.
      if (collected_.size() % blockBytes == 0) onBlockData(atMicros);
      break;
    case Phase::DateTime:
      collected_.push_back(byte);
      if (collected_.size() == dateTimeWithSumBytes) onDateTime(atMicros);
      break;
    case Phase::ActivateNumber:
      onActivate(byte, atMicros);
      break;
  }
}

void DisplayEmulator::onIdleByte(std::uint8_t byte, std::int64_t atMicros) {
  // While idle, only the wake byte and the status query get any reaction.
  if (byte != wakeByte && byte != statusQueryByte) return;
  if (faults_.strike(FaultKind::LineVanishes)) {
    lineVanished_ = true;
    return;
  }
  if (byte == wakeByte) {
    answerWake(atMicros);
  } else {
    // The status reply reports the active text memory, the column count, the firmware version and
    // two marks.
    answer({active_, memory_.columns(), config_.firmwareVersion, statusMark1, statusMark2}, atMicros);
  }
}

void DisplayEmulator::onCommandLetter(std::uint8_t byte, std::int64_t atMicros) {
  collected_.clear();
  switch (byte) {
    case writeCommand:
      phase_ = Phase::Header;
      break;
    case readCommand:
      phase_ = Phase::Idle;
      sendMemory(atMicros);
      break;
    case dateTimeCommand:
      phase_ = Phase::DateTime;
      break;
    case activateCommand:
      phase_ = Phase::ActivateNumber;
      break;
    case resetCommand:
      phase_ = Phase::Idle;
      factoryReset(atMicros);
      break;
    default:
      // Not a command: the exchange is over and the byte counts as one heard while idle.
      phase_ = Phase::Idle;
      onIdleByte(byte, atMicros);
      break;
  }
}

void DisplayEmulator::answerWake(std::int64_t atMicros) {
  phase_ = Phase::AwaitCommand;
  const auto wrong = faults_.strike(FaultKind::WrongWakeAnswer);
  answer({wrong ? wrong->value : wakeAnswer}, atMicros);
}

void DisplayEmulator::onHeader(std::int64_t atMicros) {
  header_ = decodeHeader(std::span<const std::uint8_t, headerWithSumBytes>(collected_.data(), headerWithSumBytes));
  Bytes echo = collected_;
  if (const auto corrupt = faults_.strike(FaultKind::CorruptHeaderEcho)) {
    // Only the echo is corrupted; header_ keeps the decoded values. The index wraps around the
    // echo length.
    echo[static_cast<std::size_t>(corrupt->index) % echo.size()] ^= corrupt->value;
  }
  answer(echo, atMicros);
  collected_.clear();
  // A header that does not fit the memory ends the exchange after the echo.
  phase_ = headerFitsMemory(header_, SignMemory::imageBytes) ? Phase::AwaitBlock : Phase::Idle;
}

void DisplayEmulator::onBlockGoAhead(std::uint8_t byte, std::int64_t atMicros) {
  // Any other byte ends the exchange and is handled as an idle byte, so it may start a new one.
  if (byte != blockGoAhead) {
    phase_ = Phase::Idle;
    onIdleByte(byte, atMicros);
    return;
  }
  // With the echo missing, the phase stays AwaitBlock, so the next go-ahead byte is handled again.
  if (faults_.strike(FaultKind::MissingBlockEcho)) return;
  answer({blockGoAhead}, atMicros);
  phase_ = Phase::BlockData;
}

void DisplayEmulator::onBlockData(std::int64_t atMicros) {
  // The data is not complete until lengthBytes have arrived; the sign waits for the next go-ahead.
  if (collected_.size() < header_.lengthBytes) {
    phase_ = Phase::AwaitBlock;
    return;
  }
  phase_ = Phase::Idle;
  // No acknowledgement goes back: data that fails its sums is silently dropped.
  if (!header_.sumMatches || dataSum24(collected_) != header_.dataSum) return;
  if (const auto corrupt = faults_.strike(FaultKind::CorruptStore)) {
    // The fault index is an absolute address. With index 110 and a header address of 100, byte 10
    // of the data changes. Indexes outside the data leave it untouched.
    const std::int64_t at = std::int64_t{corrupt->index} - header_.address;
    if (at >= 0 && at < static_cast<std::int64_t>(collected_.size())) {
      collected_[static_cast<std::size_t>(at)] ^= corrupt->value;
    }
  }
  memory_.store(header_.address - memoryBaseAddress, collected_);
  const bool wholeTextArea = collected_.size() >= SignMemory::textAreaBytes;
  // A store of at least a whole text area keeps the sign busy for the longer time.
  busyUntilMicros_ = atMicros + (wholeTextArea ? config_.textStoreBusyMicros : config_.shortBusyMicros);
}

void DisplayEmulator::onDateTime(std::int64_t atMicros) {
  phase_ = Phase::Idle;
  // The bytes are echoed before decoding, so invalid date/time data is still echoed but changes
  // neither the clock nor the busy time.
  answer(collected_, atMicros);
  const auto time =
      decodeDateTime(std::span<const std::uint8_t, dateTimeWithSumBytes>(collected_.data(), dateTimeWithSumBytes));
  if (!time) return;
  clock_.set(*time, atMicros);
  ++stateRevision_;
  busyUntilMicros_ = atMicros + config_.shortBusyMicros;
}

void DisplayEmulator::onActivate(std::uint8_t number, std::int64_t atMicros) {
  phase_ = Phase::Idle;
  // Numbers above highestTextMemory are ignored without any answer.
  if (number > highestTextMemory) return;
  active_ = number;
  ++stateRevision_;
  busyUntilMicros_ = atMicros + config_.shortBusyMicros;
}

void DisplayEmulator::sendMemory(std::int64_t atMicros) {
  const Bytes& image = memory_.image();
  Bytes reply(image);
  std::uint8_t check = xorOf(image);
  if (const auto wrong = faults_.strike(FaultKind::WrongXor)) check ^= wrong->value;
  reply.push_back(check);
  // The reply is the image, one XOR check byte, then memoryReadTrailingBytes zero bytes. ShortRead
  // then cuts it to count bytes.
  reply.insert(reply.end(), memoryReadTrailingBytes, 0);
  if (const auto shortRead = faults_.strike(FaultKind::ShortRead)) {
    reply.resize(std::min(reply.size(), static_cast<std::size_t>(shortRead->count)));
  }
  answer(std::move(reply), atMicros);
}

void DisplayEmulator::factoryReset(std::int64_t atMicros) {
  // A reset sends no answer; it only restores the memory and selects text memory 0.
  memory_.resetToDelivery();
  active_ = 0;
  ++stateRevision_;
  busyUntilMicros_ = atMicros + config_.shortBusyMicros;
}

void DisplayEmulator::answer(Bytes bytes, std::int64_t atMicros) {
  // A silenced answer returns before the later faults are consulted for it.
  if (faults_.strike(FaultKind::Silence)) return;
  std::int64_t readyMicros = atMicros + config_.reactionMicros;
  if (const auto late = faults_.strike(FaultKind::LateAnswer)) readyMicros += late->delayMicros;
  if (const auto extra = faults_.strike(FaultKind::ExtraBytes)) {
    bytes.insert(bytes.end(), static_cast<std::size_t>(extra->count), extra->value);
  }
  output_.schedule(bytes, readyMicros);
  if (const auto flood = faults_.strike(FaultKind::Flood)) output_.startFlood(flood->value);
  // The command timeout starts counting once the output line falls free, so a long answer cannot
  // expire the exchange by itself.
  lastActivityMicros_ = std::max(lastActivityMicros_, output_.freeMicros());
}

}  // namespace lumivox
