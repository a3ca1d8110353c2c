/*
 * Drives Rfc2217Session purely on bytes, with no socket. start() offers the telnet options and
 * setLine() sends the COM-PORT subnegotiations. receive() splits incoming bytes into data and a
 * reply to send back, tracking the option states as it goes. comPort(), lineConfirmed() and
 * refusedSetting() report what the server accepted.
 */
#include "platform/rfc2217_session.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

using namespace telnet;

// Frames IAC SB COM-PORT command value IAC SE, so 6 bytes go around the value. The value is copied
// as given, so a caller passes any 0xFF already doubled.
Bytes subnegotiation(std::uint8_t command, const Bytes& value) {
  Bytes bytes;
  bytes.reserve(value.size() + 6);
  bytes.push_back(Iac);
  bytes.push_back(Sb);
  bytes.push_back(ComPortOption);
  bytes.push_back(command);
  for (const std::uint8_t byte : value) bytes.push_back(byte);
  bytes.push_back(Iac);
  bytes.push_back(Se);
  return bytes;
}

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Rfc2217Session, OffersBinaryGoAheadAndTheComPortOption) {
  Rfc2217Session session;
  EXPECT_EQ(session.start(), (Bytes{Iac, Will, Binary, Iac, Will, SuppressGoAhead, Iac, Will, ComPortOption, Iac, Do,
                                    Binary, Iac, Do, SuppressGoAhead}));
  EXPECT_EQ(session.comPort(), Rfc2217Session::ComPort::Pending);
}

TEST(Rfc2217Session, SetsEveryPartOfTheLineThenPurgesTheServer) {
  struct Case {
    LineSettings line;
    Bytes baud;
    std::uint8_t dataSize;
    std::uint8_t parity;
    std::uint8_t stopSize;
  };
  // The baud is four bytes, high byte first: 19200 = 0x4B00, 300 = 0x012C and 256000 = 0x03E800.
  // Parity codes here are N = 1, O = 2 and E = 3.
  const Case cases[] = {
      {{19200, 'N', 8, 2}, {0, 0, 0x4B, 0}, 8, 1, 2},
      {{300, 'O', 7, 1}, {0, 0, 0x01, 0x2C}, 7, 2, 1},
      {{256000, 'E', 4, 2}, {0, 0x03, 0xE8, 0}, 4, 3, 2},
      // A value byte 0xFF is doubled inside the subnegotiation too.
      {{65535, 'N', 8, 2}, {0, 0, Iac, Iac, Iac, Iac}, 8, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(settingsText(c.line));
    Rfc2217Session session;
    // The order is baud, data size, parity and stop size, followed by a purge of both of the
    // server's buffers.
    EXPECT_EQ(session.setLine(c.line),
              joined({subnegotiation(SetBaudRate, c.baud), subnegotiation(SetDataSize, {c.dataSize}),
                      subnegotiation(SetParity, {c.parity}), subnegotiation(SetStopSize, {c.stopSize}),
                      subnegotiation(PurgeData, {PurgeBothBuffers})}));
  }
}

TEST(Rfc2217Session, DoublesEveryIacInDataAndUndoesItOnTheWayBack) {
  EXPECT_EQ(Rfc2217Session::escape({0x41, 0xFF, 0xFF, 0x00}), (Bytes{0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
  Rfc2217Session session;
  Bytes reply;
  // An IAC at the end of one chunk pairs with the first byte of the next.
  EXPECT_EQ(session.receive({0x4F, Iac}, reply), (Bytes{0x4F}));
  EXPECT_EQ(session.receive({Iac, 0x4C, 0x58}, reply), (Bytes{Iac, 0x4C, 0x58}));
  // Commands between data bytes take nothing away from them.
  const Bytes mixed =
      joined({{0x41}, subnegotiation(SetBaudRate + ServerReplyOffset, {0, 0, 0x4B, 0}), {Iac, 241, 0x42}});
  // The server's baud answer and the two-byte command IAC 241 are consumed without being given as
  // data, and they call for no reply.
  EXPECT_EQ(session.receive(mixed, reply), (Bytes{0x41, 0x42}));
  EXPECT_TRUE(reply.empty());
}

TEST(Rfc2217Session, AnswersOnlyWhatChangesAnOptionAndRefusesWhatItDoesNotKnow) {
  struct Case {
    const char* name;
    Bytes fromServer;
    Bytes reply;
    Rfc2217Session::ComPort comPort;
  };
  const Case cases[] = {
      {"server takes our offers", {Iac, Do, ComPortOption, Iac, Do, Binary, Iac, Will, Binary}, {},
       Rfc2217Session::ComPort::Accepted},
      {"server refuses the COM-PORT option", {Iac, Dont, ComPortOption}, {}, Rfc2217Session::ComPort::Refused},
      {"asked twice, answered once", {Iac, Do, ComPortOption, Iac, Do, ComPortOption}, {},
       Rfc2217Session::ComPort::Accepted},
      {"echo is not for a serial line", {Iac, Will, 1, Iac, Do, 1}, {Iac, Dont, 1, Iac, Wont, 1},
       Rfc2217Session::ComPort::Pending},
      {"an option taken back is confirmed", {Iac, Do, Binary, Iac, Dont, Binary}, {Iac, Wont, Binary},
       Rfc2217Session::ComPort::Pending},
      {"a refusal of what we never had needs no word", {Iac, Wont, 1, Iac, Dont, 24}, {},
       Rfc2217Session::ComPort::Pending},
  };
  // Every fromServer is only commands, so no data comes out. A reply is sent only where an
  // option's state changes. Unknown option 1 is refused with DONT/WONT, and a Do for an option
  // already offered needs no answer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rfc2217Session session;
    session.start();
    Bytes reply;
    EXPECT_TRUE(session.receive(c.fromServer, reply).empty());
    EXPECT_EQ(reply, c.reply);
    EXPECT_EQ(session.comPort(), c.comPort);
  }
}

// Without start(), the server's own requests are each answered once: WILL for the COM-PORT option
// and DO for suppressing go-ahead.
TEST(Rfc2217Session, ServerAsksFirstAndIsAnsweredOnce) {
  Rfc2217Session session;
  Bytes reply;
  session.receive({Iac, Do, ComPortOption, Iac, Will, SuppressGoAhead}, reply);
  EXPECT_EQ(reply, (Bytes{Iac, Will, ComPortOption, Iac, Do, SuppressGoAhead}));
  EXPECT_EQ(session.comPort(), Rfc2217Session::ComPort::Accepted);
}

// The server confirms a setting with its command plus ServerReplyOffset. The line counts as
// confirmed only when all four settings have come back with the values asked for.
TEST(Rfc2217Session, TheLineCountsAsSetOnlyWhenEverySettingCameBackAsAsked) {
  const LineSettings line{19200, 'N', 8, 2};
  const Bytes confirmations = joined({subnegotiation(SetBaudRate + ServerReplyOffset, {0, 0, 0x4B, 0}),
                                      subnegotiation(SetDataSize + ServerReplyOffset, {8}),
                                      subnegotiation(SetParity + ServerReplyOffset, {1})});
  Rfc2217Session session;
  EXPECT_FALSE(session.lineConfirmed());
  session.setLine(line);
  Bytes reply;
  session.receive(confirmations, reply);
  EXPECT_FALSE(session.lineConfirmed()) << "the stop bits are not confirmed yet";
  session.receive(subnegotiation(SetStopSize + ServerReplyOffset, {2}), reply);
  EXPECT_TRUE(session.lineConfirmed());
  EXPECT_EQ(session.refusedSetting(), "");

  Rfc2217Session refusing;
  refusing.setLine({19200, 'N', 4, 2});
  // Asked for 4 data bits, the server answers 8. refusedSetting names the setting that was asked
  // for, and the line stays unconfirmed.
  refusing.receive(subnegotiation(SetDataSize + ServerReplyOffset, {8}), reply);
  EXPECT_EQ(refusing.refusedSetting(), "4 Datenbits");
  EXPECT_FALSE(refusing.lineConfirmed());
}

}  // namespace
}  // namespace lumivox
