// Status answers from the sign: identifiesDisplay on any bytes, and the display search against ports that
// answer the status query with pieces of the input.
#include <cstddef>
#include <cstdint>
#include <set>

#include "fuzz/fuzz_input.h"
#include "link/display_search.h"
#include "tests/support/scripted_port.h"
#include "tests/support/virtual_host.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const Bytes answer = input.takeShort();
  // Subtracting 100 lets identifiesDisplay also see negative tick counts.
  const auto ticks = static_cast<std::int64_t>(input.word()) - 100;
  const bool display = identifiesDisplay(answer, ticks);
  // A display can be identified only by an answer of at least 2 bytes that ends in 'X' and came
  // after at most 80 ticks.
  fuzz::require(!display || (answer.size() >= 2 && ticks <= 80 && answer.back() == 'X'));

  testing::VirtualHost host;
  const std::uint16_t portMask = input.word();
  std::set<int> ports;
  for (int port = 1; port <= 16; ++port) {
    // Bit n - 1 of the mask makes port n present, so mask 0x0005 gives ports 1 and 3.
    if (portMask >> (port - 1) & 1) ports.insert(port);
  }
  testing::ScriptedPort port(host, ports);
  std::set<int> answered;
  port.responder = [&](const Bytes& written, testing::ScriptedPort& p) {
    // Only a lone status query byte written to an open port is answered; any other write gets no
    // answer.
    if (written != Bytes{StatusQueryByte} || !p.openPort) return;
    answered.insert(*p.openPort);
    // The delay and the content of each answer are taken from the input in the order the queries
    // arrive.
    const std::int64_t delay = input.byte() * 500;
    p.answer(input.takeShort(), delay);
  };
  DisplayLink link(port, host);
  DisplaySearchRequest request;
  // Bounds 0 and 17 lie outside ports 1 to 16, and the first port may come after the last.
  request.firstPort = input.inRange(0, 17);
  request.lastPort = input.inRange(0, 17);
  const SearchOutcome outcome = searchDisplay(link, request);

  fuzz::require(link.idle());
  for (std::size_t n = 0; n < outcome.portAvailable.size(); ++n) {
    // A port may be marked available only if it was queried and answered.
    fuzz::require(outcome.portAvailable[n] == 0 || answered.count(static_cast<int>(n)) == 1);
  }
  if (outcome.foundPort) {
    fuzz::require(ports.count(*outcome.foundPort) == 1 && port.openPort == outcome.foundPort);
    const Bytes& answer = link.exchange().rxBuffer();
    fuzz::require(answer.size() >= 2 && answer.back() == 'X');
    fuzz::require(outcome.status.activeTextMemory == answer[0]);
  } else {
    // Without a found port, no port may stay open and exactly one message must have been shown.
    fuzz::require(!port.isOpen() && host.messages.size() == 1);
  }
  return 0;
}
