#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/bytes.h"
#include "common/host.h"
#include "link/line_settings.h"
#include "link/link_failure.h"
#include "link/serial_port.h"
#include "link/silence_meter.h"
#include "link/wire.h"
#include "link/write_timing.h"

namespace lumivox {

// The only path between the program and the display. Every exchange is started here with the wake byte
// (or the status query) and waits, yielding to the event loop, until the answer or a tick limit.
//
// Ticks and real time: a tick is one millisecond of the host's monotonic clock, counted only while the link
// timer is on, and every wait counts from the moment our own bytes have left the line. A pause lasts exactly
// its ticks. A wait for the sign's answer lasts its ticks plus the line's delivery delay (what a USB adapter
// may hold bytes back; see delivery_delay.h), and ends by time-out only when a look at the port after the
// deadline finds nothing: a late wake-up of this program never counts as silence of the sign.
//
// Its public face is the exchanges; the building blocks of one are behind LinkExchange.
class LinkExchange;

class DisplayLink {
 public:
  // Called after each chunk of a memory read with the number of bytes received so far.
  using ReadProgress = std::function<void(std::size_t bytesReceived)>;
  // Called after each block of a memory write with the number of blocks sent so far.
  using BlockProgress = std::function<void(std::size_t blocksSent, std::size_t blockCount)>;
  // Tells the operator that an exchange failed; by default the one error box of the link.
  using FailureReport = std::function<void(LinkFailure)>;

  DisplayLink(SerialPort& port, Host& host);

  // Closes the port and opens COM portNumber with the line's parameters; errors leave it closed.
  void openDisplayPort(int portNumber, const LineSettings& line);
  // The operator's delivery delay for the line, overriding what the driver tells; nullopt to follow the driver.
  void setDeliveryDelay(std::optional<std::int64_t> micros) { operatorDeliveryDelay_ = micros; }
  // What every wait for an answer adds to its ticks on the open port.
  std::int64_t answerAllowanceMicros() const;
  // Sends the wake byte and waits up to three times limitTicks for an answer, which must begin with "O".
  // Begins an exchange; reports nothing, the caller does.
  LinkOutcome wakeDisplay(int limitTicks, bool resend);
  // Writes data (a multiple of 256 bytes) to the display memory at address; reports a failure.
  LinkOutcome writeMemoryBlock(std::uint32_t address, const Bytes& data, const WriteTiming& timing,
                               const BlockProgress& progress = {});
  // What a memory read brought: the 7,424 bytes when the read passed its checks, else why not.
  struct MemoryRead {
    std::optional<Bytes> image;
    std::optional<LinkFailure> failure;
  };
  // Reads the whole display memory and checks its XOR byte; reports a failure.
  MemoryRead readDisplayMemory(const ReadProgress& progress = {});
  // What the status query brought, and the ticks it waited for it.
  struct StatusAnswer {
    Bytes bytes;
    std::int64_t ticks = 0;
  };
  // Sends the status query and waits until at least minBytes have come or tickCount > limitTicks. Begins an
  // exchange; reports nothing. Refused while another exchange waits: the answer before it comes back.
  StatusAnswer queryDisplayStatus(int minBytes, int limitTicks);
  // The five-second wait while the display stores what it received.
  void waitCountdown();

  // Why the last exchange failed, if it did.
  std::optional<LinkFailure> lastFailure() const { return lastFailure_; }
  void setFailureReport(FailureReport report) { failureReport_ = std::move(report); }
  // False while another exchange waits: a second exchange started from an event during a wait is refused.
  bool idle() const { return !waiting_; }
  // Waits, yielding, until every byte sent so far has left the line (a program about to end calls it).
  void waitForLineFree();

  // Told before the first byte of each exchange goes out: the wake byte (not a re-sent one) or the status query.
  std::function<void()> onExchangeBegins;
  // Told of each memory write whose blocks have all gone out.
  std::function<void(std::uint32_t address, const Bytes& data)> onMemoryWritten;

  Host& host() { return host_; }
  // The building blocks, for an exchange written outside the link.
  LinkExchange exchange();

 private:
  friend class LinkExchange;

  void pauseTicks(int n);
  LinkFailure fail(LinkFailure failure);
  void setTimer(bool on);
  void resetTicks();
  std::int64_t tickCount() const;
  void waitTicks(int limitTicks, const std::function<bool()>& done);
  void discardInput();
  bool send(const Bytes& bytes);
  void yieldOnce(std::int64_t maxWaitMicros, bool wakeOnInput = true);
  void sleepWhileSilent(SilenceMeter& silence, std::int64_t micros, bool wakeOnInput);
  // How long bytes may gather in the driver after a chunk, with bytesDue still to come.
  std::int64_t gatherMicros(std::size_t bytesDue) const;
  // Waits until our bytes have left the line, then counts ticks from 0.
  void startCounting();
  void beginExchange();

  SerialPort& port_;
  Host& host_;
  Bytes rxBuffer_;
  bool timerOn_ = false;
  bool waiting_ = false;
  std::int64_t tickZeroMicros_ = 0;
  std::int64_t frozenTicks_ = 0;
  double characterMicros_ = characterMicros(LineSettings{});
  std::int64_t lineFreeMicros_ = 0;
  std::optional<std::int64_t> operatorDeliveryDelay_;
  std::optional<LinkFailure> lastFailure_;
  bool openAtExchangeStart_ = false;
  FailureReport failureReport_;
};

// The line under one exchange that the link does not know itself (date and time, activation, reset, the
// status shown to a script, the search over the ports): what it sends, how long it waits, and how it ends as
// failed. Taken from the link at the start of that exchange and kept no longer.
class LinkExchange {
 public:
  LinkExchange(const LinkExchange&) = delete;
  LinkExchange& operator=(const LinkExchange&) = delete;

  bool send(const Bytes& bytes) { return link_.send(bytes); }
  void discardInput() { link_.discardInput(); }
  // Switches the timer on, counts from 0 and lets events run until tickCount > n. The timer stays on.
  void pauseTicks(int n) { link_.pauseTicks(n); }
  // Waits for an answer: until done() holds or limitTicks and the answer allowance have passed, counting from 0
  // once the bytes sent so far have left the line, so the limits measure the display's reaction, not our own
  // transmission.
  void waitTicks(int limitTicks, const std::function<bool()>& done) { link_.waitTicks(limitTicks, done); }
  void setTimer(bool on) { link_.setTimer(on); }
  void resetTicks() { link_.resetTicks(); }
  // Ticks since the last reset, frozen while the timer is off.
  std::int64_t tickCount() const { return link_.tickCount(); }
  // The last answer an exchange of the link kept.
  const Bytes& rxBuffer() const { return link_.rxBuffer_; }
  // Ends the exchange as failed: remembers why and reports it. A failure seen while the port is closed is
  // the line's: it was not open, or it went away.
  LinkFailure fail(LinkFailure failure) { return link_.fail(failure); }
  SerialPort& port() { return link_.port_; }

 private:
  friend class DisplayLink;
  explicit LinkExchange(DisplayLink& link) : link_(link) {}

  DisplayLink& link_;
};

// The failure an answer shows when it is not what was waited for: none at all, or a wrong one.
LinkFailure missingOr(const Bytes& answer, LinkFailure wrong);

}  // namespace lumivox
