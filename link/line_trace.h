#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "common/bytes.h"
#include "common/host.h"

namespace lumivox {

// A record of what went over the line, for a support request. After a header, one paragraph per exchange;
// each chunk of bytes is a line with its time in ms since the trace began, its direction and up to 16 bytes
// in hex with their printable characters ('.' for the others); longer chunks go on in lines without a time:
//
//        0.530 PC> AA                                               .
//        2.311 PC< 4F                                               O
//
// "PC>" bytes sent, "PC<" bytes received (taken from the port), "PC!" bytes the port refused to send.
// Every record goes out at once, so a trace of a program that hangs or is stopped still shows the last bytes.
class LineTrace {
 public:
  // program names the program and its version; startMicros (monotonic) counts as time 0, started as date.
  LineTrace(std::ostream& out, const std::string& program, const WallTime& started, std::int64_t startMicros);

  void portOpened(std::int64_t atMicros, int portNumber, const std::string& settingsText, bool opened);
  // A new paragraph: the link starts an exchange.
  void exchangeBegins();
  void sent(std::int64_t atMicros, const Bytes& bytes, bool accepted);
  void received(std::int64_t atMicros, const Bytes& bytes);

 private:
  void newParagraph();
  void line(std::int64_t atMicros, const std::string& text);
  void chunk(std::int64_t atMicros, const char* direction, const Bytes& bytes);

  std::ostream& out_;
  std::int64_t startMicros_;
};

}  // namespace lumivox
