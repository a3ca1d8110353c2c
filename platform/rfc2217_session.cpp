/*
 * Speaks the Telnet side of RFC 2217 for a serial server on the network. start() offers and asks
 * for options, and setLine() sends the com-port subnegotiations for the line settings, followed by
 * a purge. receive() runs a byte-by-byte state machine that strips Telnet commands from the data,
 * writes negotiation answers into a reply buffer, and checks the server's com-port replies against
 * the pending requests. The requested and agreed option sets, the pending settings, the parser
 * state and the refused name all persist between calls, so a chunk may end anywhere.
 */
#include "platform/rfc2217_session.h"

#include <algorithm>

namespace lumivox {

using namespace telnet;

namespace {

// Maps the parity letter to the value sent with SetParity: odd gives 2, even gives 3, and any
// other letter gives 1.
std::uint8_t parityValue(char parity) {
  switch (parity) {
    case 'O':
      return 2;
    case 'E':
      return 3;
    default:
      return 1;
  }
}

// weOffer covers options enabled on our side (the answer to DO), weAccept covers those the server
// may enable (the answer to WILL); com-port control is only ours.
bool weOffer(std::uint8_t option) {
  return option == Binary || option == SuppressGoAhead || option == ComPortOption;
}
bool weAccept(std::uint8_t option) { return option == Binary || option == SuppressGoAhead; }

}  // namespace

std::vector<ComPortRequest> comPortRequests(const LineSettings& settings) {
  // The baud rate goes out big-endian in four bytes, so 9600 (0x2580) is sent as 00 00 25 80.
  const auto baud = static_cast<std::uint32_t>(settings.baud);
  // Each request keeps its command, its exact value and a readable name, so a reply with another
  // value can be reported by that name.
  return {
      {SetBaudRate,
       {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
        static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)},
       "Baudrate " + std::to_string(settings.baud)},
      {SetDataSize, {static_cast<std::uint8_t>(settings.dataBits)}, std::to_string(settings.dataBits) + " Datenbits"},
      {SetParity, {parityValue(settings.parity)}, std::string("Parität ") + settings.parity},
      {SetStopSize, {static_cast<std::uint8_t>(settings.stopBits)}, std::to_string(settings.stopBits) + " Stopbits"},
  };
}

Bytes Rfc2217Session::start() {
  Bytes offers;
  // Recording each offer in ourRequests_ lets the server's DO count as agreement, which gets no
  // further answer.
  for (std::uint8_t option : {Binary, SuppressGoAhead, ComPortOption}) {
    offers.insert(offers.end(), {Iac, Will, option});
    ourRequests_.insert(option);
  }
  // Likewise, the server's WILL for these options is taken as agreement, not as a new request.
  for (std::uint8_t option : {Binary, SuppressGoAhead}) {
    offers.insert(offers.end(), {Iac, Do, option});
    theirRequests_.insert(option);
  }
  return offers;
}

Bytes Rfc2217Session::setLine(const LineSettings& settings) {
  // Replaces any earlier pending list; subnegotiation() removes each entry as its reply arrives.
  pendingSettings_ = comPortRequests(settings);
  settingsAsked_ = true;
  refusedSetting_.clear();
  Bytes requests;
  auto add = [&requests](std::uint8_t command, const Bytes& value) {
    requests.insert(requests.end(), {Iac, Sb, ComPortOption, command});
    const Bytes escaped = escape(value);
    requests.insert(requests.end(), escaped.begin(), escaped.end());
    requests.insert(requests.end(), {Iac, Se});
  };
  for (const ComPortRequest& request : pendingSettings_) add(request.command, request.value);
  // Whatever the server held from before this program is not the sign's answer to it.
  add(PurgeData, {PurgeBothBuffers});
  return requests;
}

Bytes Rfc2217Session::escape(const Bytes& data) {
  Bytes out;
  out.reserve(data.size());
  for (std::uint8_t byte : data) {
    out.push_back(byte);
    // A data 0xFF is doubled so the server does not read it as the start of a command; for
    // example, 41 FF goes out as 41 FF FF.
    if (byte == Iac) out.push_back(Iac);
  }
  return out;
}

Bytes Rfc2217Session::receive(const Bytes& chunk, Bytes& reply) {
  Bytes data;
  for (std::uint8_t byte : chunk) {
    // state_ outlives the call, so a command split across two chunks is still parsed.
    switch (state_) {
      case State::Data:
        if (byte == Iac) {
          state_ = State::Command;
        } else {
          data.push_back(byte);
        }
        break;
      case State::Command:
        // IAC IAC stands for one literal 0xFF data byte.
        if (byte == Iac) {
          data.push_back(Iac);
          state_ = State::Data;
        } else if (byte >= Will && byte <= Dont) {
          verb_ = byte;
          state_ = State::Option;
        } else if (byte == Sb) {
          sub_.clear();
          state_ = State::Sub;
        } else {
          // No operation, go-ahead, break and the like carry nothing for a serial line.
          state_ = State::Data;
        }
        break;
      case State::Option:
        negotiate(verb_, byte, reply);
        state_ = State::Data;
        break;
      case State::Sub:
        if (byte == Iac) {
          state_ = State::SubCommand;
        } else {
          sub_.push_back(byte);
        }
        break;
      case State::SubCommand:
        if (byte == Se) {
          // sub_ holds everything between IAC SB and IAC SE, with doubled 0xFF bytes already
          // undone.
          subnegotiation(sub_);
          state_ = State::Data;
        } else {
          // A doubled 0xFF inside a subnegotiation is one value byte.
          sub_.push_back(byte);
          state_ = State::Sub;
        }
        break;
    }
  }
  return data;
}

// Each side answers a request only when it changes an option's state, so two ends never echo each other forever.
void Rfc2217Session::negotiate(std::uint8_t verb, std::uint8_t option, Bytes& reply) {
  // DO and DONT concern options on our side, WILL and WONT the server's; the matching sets,
  // support test and answer verbs are picked from that.
  const bool aboutUs = verb == Do || verb == Dont;
  const bool enable = verb == Do || verb == Will;
  std::set<std::uint8_t>& requests = aboutUs ? ourRequests_ : theirRequests_;
  std::set<std::uint8_t>& options = aboutUs ? ourOptions_ : theirOptions_;
  const bool supported = aboutUs ? weOffer(option) : weAccept(option);
  const std::uint8_t yes = aboutUs ? Will : Do;
  const std::uint8_t no = aboutUs ? Wont : Dont;

  // An answer to our own request is used up here and gets no reply: after start() sent WILL
  // BINARY, the server's DO BINARY turns it on silently.
  const bool requested = requests.erase(option) > 0;
  if (enable) {
    // An option that is already on gets no reply, which keeps the two ends from looping.
    if (options.contains(option)) return;
    if (supported) {
      options.insert(option);
      if (!requested) reply.insert(reply.end(), {Iac, yes, option});
    } else {
      reply.insert(reply.end(), {Iac, no, option});
    }
  } else {
    // Turning off an option that is already off gets no reply.
    const bool wasOn = options.erase(option) > 0;
    if (wasOn) reply.insert(reply.end(), {Iac, no, option});
  }
  // Any DO or DONT about the com-port option settles comPort_, which becomes Accepted only if the
  // option ended up enabled on our side.
  if (aboutUs && option == ComPortOption) comPort_ = ourOptions_.contains(ComPortOption) ? ComPort::Accepted : ComPort::Refused;
}

void Rfc2217Session::subnegotiation(const Bytes& payload) {
  // A server reply carries its command plus ServerReplyOffset; payloads that are too short, belong
  // to another option or are not replies are ignored.
  if (payload.size() < 2 || payload[0] != ComPortOption || payload[1] <= ServerReplyOffset) return;
  const std::uint8_t command = payload[1] - ServerReplyOffset;
  const auto pending = std::find_if(pendingSettings_.begin(), pendingSettings_.end(),
                                    [command](const ComPortRequest& request) { return request.command == command; });
  // A reply that matches no pending request, such as a second reply to one already matched, is
  // dropped.
  if (pending == pendingSettings_.end()) return;
  const Bytes value(payload.begin() + 2, payload.end());
  // Only the first mismatch is kept, under the name of what was asked: a server that answers a
  // 9600 request with another rate leaves "Baudrate 9600".
  if (value != pending->value && refusedSetting_.empty()) refusedSetting_ = pending->name;
  pendingSettings_.erase(pending);
}

}  // namespace lumivox
