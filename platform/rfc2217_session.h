#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "link/line_settings.h"

namespace lumivox {

// One COM-PORT request: the command, its value, and what to call the setting when the server refuses it.
struct ComPortRequest {
  std::uint8_t command;
  Bytes value;
  std::string name;
};

// The COM-PORT requests that set a line. The one place that knows how the line is described.
std::vector<ComPortRequest> comPortRequests(const LineSettings& settings);

// The client's side of a Telnet connection with the COM-PORT option (RFC 2217) to a serial server: option
// negotiation, the line settings and their confirmation, and the data bytes with 0xFF doubled on the wire.
// Plain bytes in, plain bytes out, so that the socket around it stays small and the rules can be tested alone.
class Rfc2217Session {
 public:
  enum class ComPort { Pending, Accepted, Refused };

  // The offers that open the session: binary both ways, suppressed go-ahead, and the COM-PORT option.
  Bytes start();
  // The requests that set the line and empty the server's buffers; what the server must confirm.
  Bytes setLine(const LineSettings& settings);
  // Data for the server, with 0xFF doubled.
  static Bytes escape(const Bytes& data);
  // Takes bytes from the server: returns the data bytes among them and appends to `reply` what must be answered.
  Bytes receive(const Bytes& chunk, Bytes& reply);

  ComPort comPort() const { return comPort_; }
  // True once the server has confirmed every line setting asked for.
  bool lineConfirmed() const { return pendingSettings_.empty() && refusedSetting_.empty() && settingsAsked_; }
  // The first setting the server answered with another value than asked, e.g. "4 Datenbits"; empty when none.
  const std::string& refusedSetting() const { return refusedSetting_; }

 private:
  void negotiate(std::uint8_t verb, std::uint8_t option, Bytes& reply);
  void subnegotiation(const Bytes& payload);

  enum class State { Data, Command, Option, Sub, SubCommand };
  State state_ = State::Data;
  std::uint8_t verb_ = 0;
  Bytes sub_;
  std::set<std::uint8_t> ourRequests_;    // WILL sent, no answer yet
  std::set<std::uint8_t> ourOptions_;     // options we perform
  std::set<std::uint8_t> theirRequests_;  // DO sent, no answer yet
  std::set<std::uint8_t> theirOptions_;   // options the server performs
  ComPort comPort_ = ComPort::Pending;
  std::vector<ComPortRequest> pendingSettings_;
  bool settingsAsked_ = false;
  std::string refusedSetting_;
};

namespace telnet {
inline constexpr std::uint8_t Iac = 255;
inline constexpr std::uint8_t Dont = 254;
inline constexpr std::uint8_t Do = 253;
inline constexpr std::uint8_t Wont = 252;
inline constexpr std::uint8_t Will = 251;
inline constexpr std::uint8_t Sb = 250;
inline constexpr std::uint8_t Se = 240;
inline constexpr std::uint8_t Binary = 0;
inline constexpr std::uint8_t SuppressGoAhead = 3;
inline constexpr std::uint8_t ComPortOption = 44;
// COM-PORT commands from the client; the server answers each with the command plus 100.
inline constexpr std::uint8_t SetBaudRate = 1;
inline constexpr std::uint8_t SetDataSize = 2;
inline constexpr std::uint8_t SetParity = 3;
inline constexpr std::uint8_t SetStopSize = 4;
inline constexpr std::uint8_t PurgeData = 12;
inline constexpr std::uint8_t ServerReplyOffset = 100;
inline constexpr std::uint8_t PurgeBothBuffers = 3;
}  // namespace telnet

}  // namespace lumivox
