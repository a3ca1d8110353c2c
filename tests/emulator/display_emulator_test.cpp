/*
 * Drives the display emulator through SignSession, which holds the sign, the sender's line
 * settings and a clock in nowMicros, and checks what the sign answers and when. The tests cover
 * the status query, the wake and its 'O', memory writes ('E', an echoed 14-byte header, then
 * 256-byte blocks, each after an echoed 'B'), the full memory read ('S'), the date and time
 * command, activation, factory reset, busy times after storing, and line settings that must match.
 * Timing is checked in whole character times from characterMicros.
 */
#include "emulator/display_emulator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numeric>

#include "tests/support/sign_session.h"

namespace lumivox {
namespace {

using test::SignSession;

constexpr std::uint8_t wake = 170;
constexpr std::uint8_t statusQuery = 165;
// The last byte is the sum of the thirteen before it, modulo 256: 80 + 1 + 188 + 4 + 12 = 285, and
// 285 & 0xFF = 29.
const Bytes columnCount80Header{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 29};
const Bytes allFfTextHeader{26, 229, 0, 0, 27, 0, 0, 0, 160, 0, 4, 0, 12, 0};  // sum byte set below

Bytes withSumByte(Bytes header) {
  // Replaces the last byte with the low byte of the sum of all the others. For allFfTextHeader, 26
  // + 229 + 27 + 160 + 4 + 12 = 458, which gives 202.
  header.back() = static_cast<std::uint8_t>(std::accumulate(header.begin(), header.end() - 1, 0u) & 0xFF);
  return header;
}

Bytes columnCountBlock(std::uint8_t columns) {
  Bytes block(256, 0);
  // Offset 226 carries the column count; the tests read it back at image offset 7168 + 226.
  block[226] = columns;
  return block;
}

DisplayEmulatorConfig distinctConfig() {
  // Columns and firmware differ from the defaults the activation test sees (80 and 25), and the
  // active memory differs from 0, so a status answer shows which value went where.
  DisplayEmulatorConfig config;
  config.columns = 95;
  config.firmwareVersion = 31;
  config.activeTextMemory = 7;
  return config;
}

// The program's side of a memory write: wake, "E", header echo, then a "B" go-ahead echoed before each block.
// Returns false at the first answer that is not the expected one.
bool writeMemory(SignSession& session, const Bytes& header, const Bytes& data) {
  if (session.exchange({wake}) != Bytes{'O'}) return false;
  session.wait(10'000);
  session.send({'E'});
  session.wait(1'000);
  if (session.exchange(header) != header) return false;
  // data's size must be a multiple of 256, because each block is cut as 256 bytes from at. Each
  // block is sent only after its 'B' comes back.
  for (std::size_t at = 0; at < data.size(); at += 256) {
    if (session.exchange({'B'}) != Bytes{'B'}) return false;
    session.send(Bytes(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + 256)));
  }
  return true;
}

Bytes readMemory(SignSession& session) {
  // An empty result means the wake got no 'O'. Otherwise 'S' returns the whole read reply, which
  // is 7427 bytes in the tests below.
  if (session.exchange({wake}) != Bytes{'O'}) return {};
  session.wait(10'000);
  return session.exchange({'S'});
}

TEST(DisplayEmulator, StatusQueryAnswersActiveColumnsFirmwareAndLX) {
  SignSession session(distinctConfig());
  // Status order: active text memory, columns, firmware, then 'L' and 'X'. distinctConfig makes 7,
  // 95 and 31 tell the fields apart.
  EXPECT_EQ(session.exchange({statusQuery}), (Bytes{7, 95, 31, 'L', 'X'}));
}

TEST(DisplayEmulator, WakeIsAnsweredWithO) {
  SignSession session;
  EXPECT_EQ(session.exchange({wake}), Bytes{'O'});
}

TEST(DisplayEmulator, AnswerStartsAfterTheQueryArrivedAndTheReactionDelay) {
  DisplayEmulatorConfig config;
  config.reactionMicros = 2'000;
  SignSession session(config);
  const double characterMicros = lumivox::characterMicros(config.line);
  session.nowMicros = 1'000'000;
  session.send({statusQuery});
  // The query byte is heard one character time after it is sent. The first answer byte is due
  // after the 2 ms reaction plus its own character time, and asking one microsecond earlier yields
  // nothing.
  const std::int64_t heardMicros = 1'000'000 + std::llround(characterMicros);
  EXPECT_EQ(session.sign.nextOutputMicros(), heardMicros + 2'000 + std::llround(characterMicros));
  EXPECT_TRUE(session.sign.takeOutput(heardMicros + 2'000 + std::llround(characterMicros) - 1).empty());
}

TEST(DisplayEmulator, HeaderEchoWaitsUntilAll14BytesCouldHaveArrived) {
  SignSession session;
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'E'});
  session.wait(2'000);
  const std::int64_t sentMicros = session.nowMicros;
  session.send(columnCount80Header);
  const auto first = session.sign.nextOutputMicros();
  ASSERT_TRUE(first.has_value());
  // 15 character times: 14 for the header bytes to arrive, then one for the first echoed byte to
  // go out.
  EXPECT_GE(*first, sentMicros + std::llround(15 * characterMicros(session.line)));
}

TEST(DisplayEmulator, ColumnCountBlockIsEchoedStoredAndSetsTheColumnCount) {
  SignSession session(distinctConfig());
  ASSERT_TRUE(writeMemory(session, columnCount80Header, columnCountBlock(80)));
  EXPECT_EQ(session.collect(), Bytes{}) << "no acknowledgement after the last block";
  EXPECT_EQ(session.sign.columns(), 80);
  const Bytes& image = session.sign.image();
  // The block lands in the last 256 bytes of the image, from offset 7168.
  EXPECT_EQ(Bytes(image.begin() + 7168, image.end()), columnCountBlock(80));
}

TEST(DisplayEmulator, TimerBlockWithoutColumnCountKeepsTheColumnCount) {
  SignSession session(distinctConfig());
  Bytes block(256, 0);
  block[0] = 1;
  block[5] = 200;
  // Header sum: 201 + 1 + 188 + 4 + 12 = 406, whose low byte 150 is set by withSumByte. block[226]
  // is 0, so the block carries no column count and the count stays 95.
  ASSERT_TRUE(writeMemory(session, withSumByte({0, 0, 201, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 0}), block));
  EXPECT_EQ(session.sign.columns(), 95);
  EXPECT_EQ(session.sign.image()[7168 + 5], 200);
}

TEST(DisplayEmulator, TextAreaWrittenThenReadBackWithXorAndTwoTrailingBytes) {
  SignSession session;
  // 6912 bytes are 27 blocks of 256, the whole text area.
  const Bytes text(6912, 255);
  ASSERT_TRUE(writeMemory(session, withSumByte(allFfTextHeader), text));
  session.wait(3'000'000);
  const Bytes reply = readMemory(session);
  // 7427 = 7424 image bytes, one XOR byte over them, and two more trailing bytes.
  ASSERT_EQ(reply.size(), 7427u);
  const Bytes image(reply.begin(), reply.begin() + 7424);
  EXPECT_EQ(Bytes(image.begin(), image.begin() + 6912), text);
  EXPECT_EQ(image, session.sign.image());
  std::uint8_t check = 0;
  for (std::uint8_t byte : image) check ^= byte;
  EXPECT_EQ(reply[7424], check);
}

TEST(DisplayEmulator, FreshSignReadsAsDeliveryState) {
  SignSession session(distinctConfig());
  const Bytes reply = readMemory(session);
  ASSERT_EQ(reply.size(), 7427u);
  // Delivery state: the text area is all 0x0D, the next 256 bytes are zero, and the last block
  // carries the configured column count.
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 6912), Bytes(6912, 0x0D));
  EXPECT_EQ(Bytes(reply.begin() + 6912, reply.begin() + 7168), Bytes(256, 0));
  EXPECT_EQ(Bytes(reply.begin() + 7168, reply.begin() + 7424), columnCountBlock(95));
}

TEST(DisplayEmulator, MemoryReadIsPacedAtTheLineRateWithoutDrift) {
  SignSession session;
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.wait(10'000);
  const double characterMicros = lumivox::characterMicros(session.line);
  const std::int64_t sentMicros = session.nowMicros;
  session.send({'S'});
  // Byte k is due at startMicros plus k character times, rounded once from the full product, so
  // rounding errors never add up over 7427 bytes.
  const std::int64_t startMicros = sentMicros + std::llround(characterMicros) + 1'000;  // heard, then reaction
  for (std::int64_t k = 1; k <= 7427; ++k) {
    const auto due = session.sign.nextOutputMicros();
    ASSERT_TRUE(due.has_value());
    ASSERT_EQ(*due, startMicros + std::llround(static_cast<double>(k) * characterMicros)) << "byte " << k;
    ASSERT_EQ(session.sign.takeOutput(*due).size(), 1u);
  }
  // After the last byte nothing is pending, and nothing comes even 10 s later.
  EXPECT_FALSE(session.sign.nextOutputMicros().has_value());
  EXPECT_EQ(session.sign.takeOutput(startMicros + 10'000'000).size(), 0u);
}

TEST(DisplayEmulator, FullReadLasts7427CharacterTimes) {
  SignSession session;
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'S'});
  const auto first = session.sign.nextOutputMicros();
  ASSERT_TRUE(first.has_value());
  // The first byte is due one character time after the start, so one is subtracted here. collect
  // leaves nowMicros at the last byte's due time, 7427 × 572.9167 µs after startMicros.
  const std::int64_t startMicros = *first - std::llround(characterMicros(session.line));
  EXPECT_EQ(session.collect().size(), 7427u);
  EXPECT_EQ(session.nowMicros - startMicros, 4'255'052);  // 7427 x 0.5729167 ms
}

TEST(DisplayEmulator, WrongDataSumStoresNothingAndLeavesTheSignAwake) {
  SignSession session;
  Bytes block = columnCountBlock(80);
  // The header was built for columnCountBlock(80); block[0] = 1 makes the block disagree with it.
  // Offset 7168 stays 0, and the columns stay at the default 80.
  block[0] = 1;
  ASSERT_TRUE(writeMemory(session, columnCount80Header, block));
  EXPECT_EQ(session.sign.image()[7168], 0);
  EXPECT_EQ(session.sign.columns(), 80);
  // A refused block starts no busy time, and the status query still gets its 5 bytes.
  EXPECT_FALSE(session.sign.busyAt(session.nowMicros + 1));
  EXPECT_EQ(session.exchange({statusQuery}).size(), 5u);
}

TEST(DisplayEmulator, WrongHeaderSumIsEchoedButNothingIsStored) {
  SignSession session;
  Bytes header = columnCount80Header;
  // 29 is the right sum. With 30 the header is still echoed byte for byte, but the block with 90
  // columns is not stored.
  header[13] = 30;
  ASSERT_TRUE(writeMemory(session, header, columnCountBlock(90)));
  EXPECT_EQ(session.sign.columns(), 80);
  EXPECT_EQ(session.sign.image()[7168 + 226], 80);
}

struct BusyCase {
  const char* name;
  Bytes header;
  Bytes data;
  // The busy time expected after the store; it matches the config the test sets.
  std::int64_t busyMicros;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const BusyCase& c, std::ostream* out) { *out << c.name; }


class BusyAfterStoring : public testing::TestWithParam<BusyCase> {};

TEST_P(BusyAfterStoring, IgnoresTheLineUntilTheBusyTimeHasPassed) {
  DisplayEmulatorConfig config;
  config.textStoreBusyMicros = 1'500'000;
  config.shortBusyMicros = 200'000;
  SignSession session(config);
  ASSERT_TRUE(writeMemory(session, GetParam().header, GetParam().data));
  // The last block went on the line right after its "B" echo; the sign stores once its last byte is in.
  const std::int64_t storedMicros = session.nowMicros + std::llround(256 * characterMicros(session.line));
  // 20 ms before the busy time ends a wake goes unheard; 1 µs after it ends, a wake is answered.
  session.nowMicros = storedMicros + GetParam().busyMicros - 20'000;
  EXPECT_EQ(session.exchange({wake}), Bytes{}) << "a wake while busy is not heard";
  session.nowMicros = storedMicros + GetParam().busyMicros + 1;
  EXPECT_EQ(session.exchange({wake}), Bytes{'O'});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyAfterStoring,
    testing::Values(BusyCase{"TextArea", withSumByte(allFfTextHeader), Bytes(6912, 255), 1'500'000},
                    BusyCase{"ColumnCount", columnCount80Header, columnCountBlock(80), 200'000}),
    [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
  const char* name;
  LineSettings sender;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }


class SenderSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(SenderSettings, OtherLineSettingsAreNotUnderstood) {
  SignSession session;
  // A sender that differs in parity, baud, stop bits or data bits gets no answer to either query
  // or wake. Switching back to the default settings gets the status again, so the misread bytes
  // left nothing stuck.
  session.line = GetParam().sender;
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
  EXPECT_EQ(session.exchange({wake}), Bytes{});
  session.line = LineSettings{};
  EXPECT_EQ(session.exchange({statusQuery}).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SenderSettings,
                         testing::Values(SettingsCase{"EvenParity", {19200, 'E', 8, 2}},
                                         SettingsCase{"OddParity", {19200, 'O', 8, 2}},
                                         SettingsCase{"Baud9600", {9600, 'N', 8, 2}},
                                         SettingsCase{"OneStopBit", {19200, 'N', 8, 1}},
                                         SettingsCase{"SevenDataBits", {19200, 'N', 7, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayEmulator, SignWithOtherOwnSettingsAnswersOnlyThoseSettings) {
  DisplayEmulatorConfig config;
  // The sign itself runs at 9600 baud, even parity and one stop bit. It answers a sender set the
  // same way and ignores the default sender.
  config.line = LineSettings{9600, 'E', 8, 1};
  SignSession session(config);
  EXPECT_EQ(session.exchange({statusQuery}).size(), 5u);
  session.line = LineSettings{};
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
}

TEST(DisplayEmulator, DateTimeIsEchoedAndSetsTheRunningClock) {
  SignSession session;
  // The last byte 36 is the sum of the thirteen before it: 7 + 1 + 1 + 6 + 1 + 4 + 5 + 9 + 2 = 36.
  const Bytes payloadAndSum{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2, 36};
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.wait(10'000);
  Bytes command{'U'};
  command.insert(command.end(), payloadAndSum.begin(), payloadAndSum.end());
  // The reply echoes payload and sum, but not the 'U'.
  EXPECT_EQ(session.exchange(command), payloadAndSum);

  const WallTime now = session.sign.clockAt(session.nowMicros);
  EXPECT_EQ(now.year, 2007);
  EXPECT_EQ(now.month, 10);
  EXPECT_EQ(now.day, 16);
  EXPECT_EQ(now.hour, 14);
  EXPECT_EQ(now.minute, 5);
  EXPECT_EQ(now.second, 9);
  EXPECT_EQ(now.weekday, 2);

  // 16 days, 10 hours and 55 seconds later: Friday 2 November 2007, 00:06:04.
  const WallTime later = session.sign.clockAt(session.nowMicros + (16LL * 86'400 + 10 * 3'600 + 55) * 1'000'000);
  EXPECT_EQ(later.year, 2007);
  EXPECT_EQ(later.month, 11);
  EXPECT_EQ(later.day, 2);
  EXPECT_EQ(later.hour, 0);
  EXPECT_EQ(later.minute, 6);
  EXPECT_EQ(later.second, 4);
  EXPECT_EQ(later.weekday, 5);
  // Setting the clock leaves the sign busy at once.
  EXPECT_TRUE(session.sign.busyAt(session.nowMicros));
}

TEST(DisplayEmulator, DateTimeWithAWrongSumIsEchoedButNotSet) {
  SignSession session;
  // 35 is one less than the sum 36, so the time is echoed but the clock keeps its start in 2000.
  const Bytes payloadAndSum{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2, 35};
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  Bytes command{'U'};
  command.insert(command.end(), payloadAndSum.begin(), payloadAndSum.end());
  EXPECT_EQ(session.exchange(command), payloadAndSum);
  EXPECT_EQ(session.sign.clockAt(session.nowMicros).year, 2000);
}

TEST(DisplayEmulator, ActivateSwitchesTheActiveTextMemoryShownInTheStatus) {
  DisplayEmulatorConfig config;
  config.shortBusyMicros = 200'000;
  SignSession session(config);
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  // 'N' with 50 gets no reply. After 250 ms, past the 200 ms shortBusyMicros, the status shows 50
  // with the default 80 columns and firmware 25.
  EXPECT_EQ(session.exchange({'N', 50}), Bytes{});
  session.wait(250'000);
  EXPECT_EQ(session.exchange({statusQuery}), (Bytes{50, 80, 25, 'L', 'X'}));
}

TEST(DisplayEmulator, ActivateBeyond50IsIgnored) {
  SignSession session(distinctConfig());
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  // 51 is out of range: the active memory stays 7 and no busy time starts.
  session.send({'N', 51});
  EXPECT_EQ(session.sign.activeTextMemory(), 7);
  EXPECT_FALSE(session.sign.busyAt(session.nowMicros + 1'000));
}

TEST(DisplayEmulator, FactoryResetReturnsToDeliveryStateKeepingTheColumnCount) {
  SignSession session(distinctConfig());
  ASSERT_TRUE(writeMemory(session, withSumByte(allFfTextHeader), Bytes(6912, 255)));
  session.wait(2'000'000);
  ASSERT_TRUE(writeMemory(session, withSumByte({0, 0, 255, 0, 1, 0, 0, 0, 187, 0, 4, 0, 12, 0}), [] {
    Bytes graphic(256, 0);
    graphic[3] = 255;
    return graphic;
  }()));
  session.wait(1'000'000);
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  // 'R' gets no reply. Afterwards the text area and the 256 bytes after it are back in delivery
  // state and the active memory is 0, but the last block keeps the configured 95 columns and the
  // sign is busy.
  EXPECT_EQ(session.exchange({'R'}), Bytes{});

  const Bytes& image = session.sign.image();
  EXPECT_EQ(Bytes(image.begin(), image.begin() + 6912), Bytes(6912, 0x0D));
  EXPECT_EQ(Bytes(image.begin() + 6912, image.begin() + 7168), Bytes(256, 0));
  EXPECT_EQ(Bytes(image.begin() + 7168, image.end()), columnCountBlock(95));
  EXPECT_EQ(session.sign.activeTextMemory(), 0);
  EXPECT_TRUE(session.sign.busyAt(session.nowMicros + 1'000));
}

TEST(DisplayEmulator, UnknownBytesWhileIdleAreIgnored) {
  SignSession session;
  // Without a wake first, even the command letters 'S', 'B', 'E' and 'R' are dropped. image[0]
  // keeps its 0x0D, and the status query still answers.
  EXPECT_EQ(session.exchange({'x', 0, 255, 'S', 'B', 'E', 'R'}), Bytes{});
  EXPECT_EQ(session.sign.image()[0], 0x0D);
  EXPECT_EQ(session.exchange({statusQuery}).size(), 5u);
}

TEST(DisplayEmulator, CommandLetterAfterTheTimeoutIsNotTaken) {
  DisplayEmulatorConfig config;
  config.commandTimeoutMicros = 500'000;
  SignSession session(config);
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  // With a 500 ms timeout, a letter sent 600 ms after the wake is dropped. One sent 400 ms after a
  // new wake starts the full 7427-byte read.
  session.wait(600'000);
  EXPECT_EQ(session.exchange({'S'}), Bytes{});
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.wait(400'000);
  EXPECT_EQ(session.exchange({'S'}).size(), 7427u);
}

TEST(DisplayEmulator, AbandonedWriteDoesNotSwallowTheNextWake) {
  SignSession session;
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'E'});
  ASSERT_EQ(session.exchange(columnCount80Header), columnCount80Header);
  ASSERT_EQ(session.exchange({'B'}), Bytes{'B'});
  session.send(Bytes(100, 0));  // the program gives up in the middle of a block
  session.wait(1'000'000);
  // After 100 of 256 block bytes and 1 s of silence, the sign has left the write, so the next wake
  // gets its 'O' instead of being read as block data.
  EXPECT_EQ(session.exchange({wake}), Bytes{'O'});
}

TEST(DisplayEmulator, RepeatedWakeIsAnsweredAgain) {
  SignSession session;
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  // A second wake is answered again, and the 'S' that follows still starts the full read.
  EXPECT_EQ(session.exchange({wake}), Bytes{'O'});
  EXPECT_EQ(session.exchange({'S'}).size(), 7427u);
}

}  // namespace
}  // namespace lumivox
