#include "link/display_link.h"

#include <algorithm>

#include "link/delivery_delay.h"
#include "link/line_drain.h"
#include "link/silence_meter.h"
#include "link/link_texts.h"
#include "link/quiet_line.h"

namespace lumivox {

namespace {

constexpr std::int64_t MicrosPerTick = 1000;
constexpr int MaxWakeWaits = 3;
constexpr int HeaderEchoLimitTicks = 100;
constexpr int ReadWakeLimitTicks = 100;
constexpr int ReadSettleTicks = 10;
constexpr int ReadQuietLimitTicks = 10;
// After a chunk of a memory read, let the line time of this many of the bytes still due gather before looking
// again, between ReadGatherMicros and ReadGatherLongestMicros: it spares the processor a wake-up for every few
// bytes, the driver's buffer holds many times as much, and on a slow line the progress still moves. A pause of
// the sign shorter than that goes unnoticed; the check byte still guards what arrives.
constexpr std::size_t ReadGatherBytes = 256;
constexpr std::int64_t ReadGatherMicros = 4000;
constexpr std::int64_t ReadGatherLongestMicros = 250'000;
constexpr int CountdownStart = 6;
// The countdown follows the wall clock's seconds; this is how often it looks.
constexpr std::int64_t CountdownPollMicros = 20'000;

// Clears the waiting mark even when a wait is left early.
class WaitingMark {
 public:
  explicit WaitingMark(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~WaitingMark() { flag_ = previous_; }
  WaitingMark(const WaitingMark&) = delete;
  WaitingMark& operator=(const WaitingMark&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

// Before an exchange, or once its answer showed the tail of an earlier one: no other exchange may start meanwhile.
void drainMarked(bool& waiting, SerialPort& port, Host& host, const QuietLine& line) {
  WaitingMark mark(waiting);
  drainUntilQuiet(port, host, line);
}

}  // namespace

DisplayLink::DisplayLink(SerialPort& port, Host& host) : port_(port), host_(host) {}

LinkExchange DisplayLink::exchange() { return LinkExchange(*this); }

void DisplayLink::openDisplayPort(int portNumber, const LineSettings& line) {
  if (waiting_) return;
  port_.close();
  if (isValidLine(line)) characterMicros_ = characterMicros(line);
  port_.open(portNumber, line);
}

void DisplayLink::setTimer(bool on) {
  if (on == timerOn_) return;
  if (on) {
    tickZeroMicros_ = host_.monotonicMicros() - frozenTicks_ * MicrosPerTick;
  } else {
    frozenTicks_ = tickCount();
  }
  timerOn_ = on;
}

void DisplayLink::resetTicks() {
  frozenTicks_ = 0;
  tickZeroMicros_ = host_.monotonicMicros();
}

std::int64_t DisplayLink::tickCount() const {
  if (!timerOn_) return frozenTicks_;
  return (host_.monotonicMicros() - tickZeroMicros_) / MicrosPerTick;
}

void DisplayLink::yieldOnce(std::int64_t maxWaitMicros, bool wakeOnInput) {
  WaitingMark mark(waiting_);
  host_.yield(std::max<std::int64_t>(maxWaitMicros, 1), wakeOnInput);
}

void DisplayLink::waitForLineFree() {
  while (host_.monotonicMicros() < lineFreeMicros_) yieldOnce(lineFreeMicros_ - host_.monotonicMicros());
}

std::int64_t DisplayLink::answerAllowanceMicros() const {
  return deliveryDelayMicros(operatorDeliveryDelay_, port_.driverDeliveryDelayMicros());
}

void DisplayLink::startCounting() {
  waitForLineFree();
  setTimer(true);
  resetTicks();
}

void DisplayLink::waitTicks(int limitTicks, const std::function<bool()>& done) {
  startCounting();
  // tickCount exceeds the limit once (limit + 1) whole ticks have passed; nothing else needs waking up for.
  const std::int64_t limitMicros = (limitTicks + 1) * MicrosPerTick + answerAllowanceMicros();
  SilenceMeter silence(tickZeroMicros_);
  // The port is looked at before the silence is judged: bytes that came while we were not running count.
  // A line that has gone will bring nothing more.
  while (!done() && port_.isOpen() && !silence.timedOut(limitMicros, host_.monotonicMicros())) {
    sleepWhileSilent(silence, silence.nextSleepMicros(limitMicros), true);
  }
}

void DisplayLink::sleepWhileSilent(SilenceMeter& silence, std::int64_t micros, bool wakeOnInput) {
  const std::int64_t start = host_.monotonicMicros();
  yieldOnce(micros, wakeOnInput);
  silence.slept(micros, start, host_.monotonicMicros());
}

std::int64_t DisplayLink::gatherMicros(std::size_t bytesDue) const {
  const double lineMicros = static_cast<double>(std::min(bytesDue, ReadGatherBytes)) * characterMicros_;
  return std::clamp(static_cast<std::int64_t>(lineMicros), ReadGatherMicros, ReadGatherLongestMicros);
}

void DisplayLink::pauseTicks(int n) {
  startCounting();
  // A pause keeps its length on the clock, however late this program wakes.
  const std::int64_t end = tickZeroMicros_ + (n + 1) * MicrosPerTick;
  while (host_.monotonicMicros() < end) yieldOnce(end - host_.monotonicMicros());
}

void DisplayLink::discardInput() { port_.takeAll(); }

bool DisplayLink::send(const Bytes& bytes) {
  const std::int64_t start = std::max(host_.monotonicMicros(), lineFreeMicros_);
  lineFreeMicros_ = start + static_cast<std::int64_t>(static_cast<double>(bytes.size()) * characterMicros_ + 0.5);
  return port_.write(bytes);
}

void DisplayLink::beginExchange() {
  lastFailure_.reset();
  openAtExchangeStart_ = port_.isOpen();
}

LinkOutcome DisplayLink::wakeDisplay(int limitTicks, bool resend) {
  if (waiting_) return {LinkFailure::Busy};
  beginExchange();
  if (!openAtExchangeStart_) return {LinkFailure::PortNotOpen};
  const QuietLine line = quietLineFor(characterMicros_, answerAllowanceMicros());
  const auto wake = [this, limitTicks, resend]() -> LinkOutcome {
    discardInput();
    send({WakeByte});
    for (int wait = 0; wait < MaxWakeWaits; ++wait) {
      if (wait > 0 && resend) {
        discardInput();
        send({WakeByte});
      }
      waitTicks(limitTicks, [this] { return port_.bufferedCount() >= 1; });
      const bool timedOut = port_.bufferedCount() == 0;
      setTimer(false);
      if (!timedOut || !port_.isOpen()) break;
    }
    rxBuffer_ = port_.takeAll();
    if (!port_.isOpen()) return {LinkFailure::LineGone};
    if (rxBuffer_.empty()) return {LinkFailure::NoAnswer};
    if (rxBuffer_[0] != AcknowledgeByte) return {LinkFailure::WrongWakeAnswer};
    return {};
  };

  if (drainBeforeExchange(port_.bufferedCount())) drainMarked(waiting_, port_, host_, line);
  if (onExchangeBegins) onExchangeBegins();
  LinkOutcome outcome = wake();
  if (wakeAnswerFromEarlierStream(outcome)) {
    drainMarked(waiting_, port_, host_, line);
    outcome = wake();
  }
  return outcome;
}

LinkOutcome DisplayLink::writeMemoryBlock(std::uint32_t address, const Bytes& data, const WriteTiming& timing,
                                          const BlockProgress& progress) {
  if (waiting_) return {LinkFailure::Busy};
  Bytes header = transferHeader(dataSum(data), static_cast<std::uint32_t>(data.size()), address);
  header.push_back(headerSum(header));

  if (const LinkOutcome woken = wakeDisplay(timing.wakeLimitTicks, false); !woken) return {fail(*woken.failure)};
  pauseTicks(10);
  send({WriteCommand});
  pauseTicks(timing.commandPauseTicks);
  discardInput();

  send(header);
  waitTicks(HeaderEchoLimitTicks, [this, &header] { return port_.bufferedCount() >= header.size(); });
  rxBuffer_ = port_.takeAll();
  if (rxBuffer_ != header) {
    setTimer(false);
    return {fail(missingOr(rxBuffer_, LinkFailure::WrongEcho))};
  }

  const std::size_t blockCount = data.size() / BlockSize;
  for (std::size_t k = 0; k < blockCount; ++k) {
    send({BlockGoAhead});
    waitTicks(timing.blockWaitTicks, [this] { return port_.bufferedCount() >= 1; });
    rxBuffer_ = port_.takeAll();
    if (rxBuffer_ != Bytes{BlockGoAhead}) {
      setTimer(false);
      return {fail(missingOr(rxBuffer_, LinkFailure::WrongBlockGoAhead))};
    }
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(k * BlockSize);
    send(Bytes(first, first + BlockSize));
    if (progress) progress(k + 1, blockCount);
  }
  setTimer(false);
  // The last block is only queued; a line that has gone cannot take it.
  if (!port_.isOpen()) return {fail(LinkFailure::LineGone)};
  if (onMemoryWritten) onMemoryWritten(address, data);
  return {};
}

DisplayLink::MemoryRead DisplayLink::readDisplayMemory(const ReadProgress& progress) {
  if (waiting_) return {std::nullopt, LinkFailure::Busy};
  rxBuffer_.clear();
  if (const LinkOutcome woken = wakeDisplay(ReadWakeLimitTicks, true); !woken) {
    setTimer(false);
    return {std::nullopt, fail(*woken.failure)};
  }
  pauseTicks(ReadSettleTicks);
  // What came before the command is thrown away before it goes out: on a busy machine the answer's first
  // bytes may already have arrived by the time this program runs again after sending.
  discardInput();
  send({ReadCommand});
  rxBuffer_.clear();
  rxBuffer_.reserve(ReadCompleteBytes);

  setTimer(true);
  resetTicks();
  const std::int64_t quietMicros = (ReadQuietLimitTicks + 1) * MicrosPerTick + answerAllowanceMicros();
  SilenceMeter silence(tickZeroMicros_);
  // When the line is free at the earliest after the bytes received so far. Bytes handed on ahead of their line
  // time (a sender that keeps some written in advance) keep the line busy until then; none of it is silence.
  std::int64_t lineBusyUntilMicros = tickZeroMicros_;
  bool quiet = false;
  while (rxBuffer_.size() < ReadCompleteBytes) {
    if (port_.bufferedCount() > 0) {
      Bytes chunk = port_.takeAll();
      const std::int64_t now = host_.monotonicMicros();
      const auto chunkLineMicros = static_cast<std::int64_t>(static_cast<double>(chunk.size()) * characterMicros_);
      lineBusyUntilMicros = std::max(lineBusyUntilMicros, now - chunkLineMicros) + chunkLineMicros;
      // Bytes past the complete answer are ignored, so a flooding line cannot grow the buffer.
      const std::size_t room = ReadCompleteBytes - rxBuffer_.size();
      rxBuffer_.insert(rxBuffer_.end(), chunk.begin(),
                       chunk.begin() + static_cast<std::ptrdiff_t>(std::min(room, chunk.size())));
      resetTicks();
      silence.restart(tickZeroMicros_, lineBusyUntilMicros - now);
      if (progress) progress(rxBuffer_.size());
      if (rxBuffer_.size() < ReadCompleteBytes) {
        sleepWhileSilent(silence, gatherMicros(ReadCompleteBytes - rxBuffer_.size()), false);
      }
      continue;
    }
    if (!port_.isOpen() || silence.timedOut(quietMicros, host_.monotonicMicros())) {
      quiet = true;
      break;
    }
    sleepWhileSilent(silence, silence.nextSleepMicros(quietMicros), true);
  }
  setTimer(false);

  if (quiet || rxBuffer_.size() < ReadCompleteBytes) {
    return {std::nullopt, fail(rxBuffer_.empty() ? LinkFailure::NoAnswer : LinkFailure::ShortRead)};
  }
  if (xorCheck(rxBuffer_, MemoryImageSize) != rxBuffer_[MemoryImageSize]) {
    return {std::nullopt, fail(LinkFailure::WrongCheckByte)};
  }
  return {Bytes(rxBuffer_.begin(), rxBuffer_.begin() + static_cast<std::ptrdiff_t>(MemoryImageSize)), std::nullopt};
}

DisplayLink::StatusAnswer DisplayLink::queryDisplayStatus(int minBytes, int limitTicks) {
  if (waiting_) return {rxBuffer_, tickCount()};
  setTimer(true);
  beginExchange();
  const QuietLine line = quietLineFor(characterMicros_, answerAllowanceMicros());
  const auto ask = [this, minBytes, limitTicks] {
    discardInput();
    send({StatusQueryByte});
    waitTicks(limitTicks, [this, minBytes] { return port_.bufferedCount() > static_cast<std::size_t>(minBytes - 1); });
    rxBuffer_ = port_.takeAll();
  };

  if (drainBeforeExchange(port_.bufferedCount())) drainMarked(waiting_, port_, host_, line);
  if (onExchangeBegins) onExchangeBegins();
  ask();
  if (statusAnswerFromEarlierStream(rxBuffer_)) {
    drainMarked(waiting_, port_, host_, line);
    ask();
  }
  setTimer(false);
  return {rxBuffer_, tickCount()};
}

LinkFailure DisplayLink::fail(LinkFailure failure) {
  if (!port_.isOpen() && failure != LinkFailure::Busy) {
    failure = openAtExchangeStart_ ? LinkFailure::LineGone : LinkFailure::PortNotOpen;
  }
  lastFailure_ = failure;
  if (failure == LinkFailure::Busy) return failure;
  if (failureReport_) {
    failureReport_(failure);
  } else {
    show(host_, link_texts::transferError);
  }
  return failure;
}

LinkFailure missingOr(const Bytes& answer, LinkFailure wrong) {
  return answer.empty() ? LinkFailure::NoAnswer : wrong;
}

void DisplayLink::waitCountdown() {
  if (waiting_) return;
  host_.setBusyPointer(true);
  int remaining = CountdownStart;
  int lastSecond = 0;
  while (remaining > 0) {
    const int second = host_.wallClock().second;
    if (second != lastSecond) {
      --remaining;
      lastSecond = second;
      host_.showCountdown(" " + std::to_string(remaining) + std::string(link_texts::countdownSuffix));
    }
    if (remaining > 0) yieldOnce(CountdownPollMicros, false);
  }
  host_.closeCountdown();
  host_.setBusyPointer(false);
}

}  // namespace lumivox
