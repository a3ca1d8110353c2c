/*
 * Drives DisplayEmulator through SignSession and checks each FaultKind that injectFault can arm:
 * what the sign sends instead of its usual answer, how skip delays a fault by whole occasions, and
 * how persistent keeps it until clearFaults. Helpers build faults, read the whole memory through
 * wake and 'S', and write a 256-byte block with the header, go-ahead and data steps the program
 * uses. The store faults can then be checked against image() and a later read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "emulator/display_emulator.h"
#include "tests/support/sign_session.h"

namespace lumivox {
namespace {

using test::SignSession;

constexpr std::uint8_t wake = 170;
constexpr std::uint8_t statusQuery = 165;
const Bytes statusReply{0, 80, 25, 'L', 'X'};
const Bytes columnCount80Header{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 29};

// Fault::of sets the kind's own defaults; only skip and persistent are overridden here. Tests set
// index, value, count or delay on the result themselves.
Fault fault(FaultKind kind, int skip = 0, bool persistent = false) {
  Fault f = Fault::of(kind);
  f.skip = skip;
  f.persistent = persistent;
  return f;
}

// Returns an empty reply when the wake byte is not answered with 'O', so a failed wake never
// counts as a read of some length.
Bytes readReply(SignSession& session) {
  if (session.exchange({wake}) != Bytes{'O'}) return {};
  return session.exchange({'S'});
}

TEST(EmulatorFaults, OneShotSilenceSwallowsOneAnswer) {
  SignSession session;
  // A one-shot fault acts on the first occasion only; the second identical query gets the normal
  // reply.
  session.sign.injectFault(fault(FaultKind::Silence));
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
  EXPECT_EQ(session.exchange({statusQuery}), statusReply);
}

TEST(EmulatorFaults, PersistentSilenceAfterSkippedOccasionsLastsUntilCleared) {
  SignSession session;
  // skip = 1 lets the first query through. From the second on, every byte, the wake byte too, gets
  // no answer until clearFaults.
  session.sign.injectFault(fault(FaultKind::Silence, 1, true));
  EXPECT_EQ(session.exchange({statusQuery}), statusReply);
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
  EXPECT_EQ(session.exchange({wake}), Bytes{});
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
  session.sign.clearFaults();
  session.wait(1'000'000);
  EXPECT_EQ(session.exchange({statusQuery}), statusReply);
}

TEST(EmulatorFaults, WrongWakeAnswer) {
  SignSession session;
  Fault wrong = fault(FaultKind::WrongWakeAnswer);
  // value is the byte sent in place of 'O'; the next wake after the wait is answered normally
  // again.
  wrong.value = 'Q';
  session.sign.injectFault(wrong);
  EXPECT_EQ(session.exchange({wake}), Bytes{'Q'});
  session.wait(1'000'000);
  EXPECT_EQ(session.exchange({wake}), Bytes{'O'});
}

TEST(EmulatorFaults, CorruptHeaderEchoChangesExactlyOneByte) {
  SignSession session;
  Fault corrupt = fault(FaultKind::CorruptHeaderEcho);
  // Byte 8 of the echoed header goes from 188 to 189 with value 1; every other byte is echoed as
  // sent.
  corrupt.index = 8;
  corrupt.value = 0x01;
  session.sign.injectFault(corrupt);
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'E'});
  Bytes expected = columnCount80Header;
  expected[8] = 189;
  EXPECT_EQ(session.exchange(columnCount80Header), expected);
}

TEST(EmulatorFaults, MissingBlockEchoOnTheSecondGoAhead) {
  SignSession session;
  session.sign.injectFault(fault(FaultKind::MissingBlockEcho, 1));
  // skip = 1 spares the first 'B' go-ahead; after the 256 data bytes, the second 'B' gets no echo.
  const Bytes header{26, 229, 0, 0, 27, 0, 0, 0, 160, 0, 4, 0, 12, 202};
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'E'});
  ASSERT_EQ(session.exchange(header), header);
  EXPECT_EQ(session.exchange({'B'}), Bytes{'B'});
  session.send(Bytes(256, 255));
  EXPECT_EQ(session.exchange({'B'}), Bytes{});
}

class ShortRead : public testing::TestWithParam<int> {};

// The reply is cut to count bytes. For 7426 and 7425, only bytes after the image go missing; for
// 7424, the whole image arrives and nothing after it; for 100 or 0, only a prefix of the image
// arrives.
TEST_P(ShortRead, SendsOnlyTheFirstBytesOfTheReply) {
  SignSession session;
  Fault shortRead = fault(FaultKind::ShortRead);
  shortRead.count = GetParam();
  session.sign.injectFault(shortRead);
  const Bytes reply = readReply(session);
  ASSERT_EQ(reply.size(), static_cast<std::size_t>(GetParam()));
  // Bytes past 7424 are not image bytes, so the comparison stops at the image size.
  const auto imageBytes = static_cast<std::ptrdiff_t>(std::min(GetParam(), 7424));
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + imageBytes),
            Bytes(session.sign.image().begin(), session.sign.image().begin() + imageBytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortRead, testing::Values(7426, 7425, 7424, 100, 0));

TEST(EmulatorFaults, WrongXorByte) {
  SignSession session;
  session.sign.injectFault(fault(FaultKind::WrongXor));
  const Bytes reply = readReply(session);
  // The full read is 7427 bytes: 7424 image bytes, the XOR byte at index 7424, and two more. The
  // fault sends that XOR byte inverted (XOR 0xFF).
  ASSERT_EQ(reply.size(), 7427u);
  std::uint8_t check = 0;
  for (std::size_t i = 0; i < 7424; ++i) check ^= reply[i];
  EXPECT_EQ(reply[7424], static_cast<std::uint8_t>(check ^ 0xFF));
}

TEST(EmulatorFaults, ExtraBytesFollowTheAnswer) {
  SignSession session;
  session.sign.injectFault(fault(FaultKind::ExtraBytes));
  Bytes expected = statusReply;
  // Three 0x55 bytes follow the ordinary five-byte status reply.
  expected.insert(expected.end(), {0x55, 0x55, 0x55});
  EXPECT_EQ(session.exchange({statusQuery}), expected);
}

TEST(EmulatorFaults, FloodNeverStopsUntilCleared) {
  SignSession session;
  session.sign.injectFault(fault(FaultKind::Flood));
  const Bytes received = session.exchange({statusQuery});  // collect stops at its byte limit
  ASSERT_EQ(received.size(), 100'000u);
  EXPECT_EQ(Bytes(received.begin(), received.begin() + 5), statusReply);
  EXPECT_EQ(Bytes(received.begin() + 5, received.end()), Bytes(100'000 - 5, 0x55));
  // A flood keeps output scheduled without end; clearFaults must leave nothing pending.
  EXPECT_TRUE(session.sign.nextOutputMicros().has_value());
  session.sign.clearFaults();
  EXPECT_FALSE(session.sign.nextOutputMicros().has_value());
}

TEST(EmulatorFaults, LateAnswerStartsAfterTheDelay) {
  SignSession session;
  Fault late = fault(FaultKind::LateAnswer);
  late.delayMicros = 1'200'000;
  session.sign.injectFault(late);
  const double characterMicros = lumivox::characterMicros(session.line);
  session.send({statusQuery});
  // Without the fault, the first reply byte is due after the query's own character time, 1,000 µs,
  // and one more character time. With 573 µs character times that makes 2,146 µs, and the fault
  // adds its 1,200,000 µs on top.
  const std::int64_t onTimeMicros = std::llround(characterMicros) + 1'000 + std::llround(characterMicros);
  EXPECT_EQ(session.sign.nextOutputMicros(), onTimeMicros + 1'200'000);
  EXPECT_EQ(session.collect(), statusReply);
}

TEST(EmulatorFaults, LineVanishesAtTheNextExchange) {
  SignSession session;
  // skip = 1: the first exchange is normal. At the second the line is gone and lineVanished turns
  // true, and it stays gone until clearFaults.
  session.sign.injectFault(fault(FaultKind::LineVanishes, 1));
  EXPECT_EQ(session.exchange({statusQuery}), statusReply);
  EXPECT_FALSE(session.sign.lineVanished());
  EXPECT_EQ(session.exchange({wake}), Bytes{});
  EXPECT_TRUE(session.sign.lineVanished());
  EXPECT_EQ(session.exchange({statusQuery}), Bytes{});
  session.sign.clearFaults();
  EXPECT_EQ(session.exchange({statusQuery}), statusReply);
}

// The 14 header bytes of a write of data to address, as the program sends them.
Bytes headerFor(std::uint32_t address, const Bytes& data) {
  // Layout built here: the 24-bit byte sum of data, the 24-bit length, two zero bytes, the low 16
  // bits of address, the bytes 4, 0 and 12, and last the 8-bit wraparound sum of those 13 bytes.
  // For 256 data bytes the length bytes are 0, 1, 0.
  std::uint32_t sum = 0;
  for (std::uint8_t byte : data) sum += byte;
  const auto length = static_cast<std::uint32_t>(data.size());
  Bytes header{static_cast<std::uint8_t>(sum >> 16), static_cast<std::uint8_t>(sum >> 8), static_cast<std::uint8_t>(sum),
               static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length), 0, 0, static_cast<std::uint8_t>(address >> 8),
               static_cast<std::uint8_t>(address), 4, 0, 12};
  std::uint8_t headerSum = 0;
  for (std::uint8_t byte : header) headerSum = static_cast<std::uint8_t>(headerSum + byte);
  header.push_back(headerSum);
  return header;
}

// Writes one 256-byte block as the program does, every answer as usual, and lets the sign store it.
void writeBlock(SignSession& session, std::uint32_t address, const Bytes& data) {
  // The header must come back unchanged and 'B' must be echoed. The data is sent without an echo
  // check; whatever follows is collected and dropped, and the wait lets the sign store the block
  // before the caller inspects it.
  ASSERT_EQ(session.exchange({wake}), Bytes{'O'});
  session.send({'E'});
  const Bytes header = headerFor(address, data);
  ASSERT_EQ(session.exchange(header), header);
  ASSERT_EQ(session.exchange({'B'}), Bytes{'B'});
  session.send(data);
  session.collect();
  session.wait(1'000'000);
}

Bytes patternBlock() {
  Bytes data(256);
  // Since 3 is odd, i * 3 + 1 modulo 256 gives each of the 256 offsets a different value, so a
  // single changed byte is unambiguous.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 3 + 1);
  return data;
}

// address is a sign address, and mask is what the fault XORs into the byte stored there.
struct CorruptStoreCase {
  int address;
  std::uint8_t mask;
  int changedOffset;  // in the written block; -1 when the write does not cover the address
};

class CorruptStore : public testing::TestWithParam<CorruptStoreCase> {};

TEST_P(CorruptStore, StoresTheByteAtTheAddressChanged) {
  const CorruptStoreCase& c = GetParam();
  SignSession session;
  Fault corrupt = fault(FaultKind::CorruptStore);
  corrupt.index = c.address;
  corrupt.value = c.mask;
  session.sign.injectFault(corrupt);
  const Bytes data = patternBlock();
  // Block address 0xBB00 lands at image offset 0x1B00, so 0xBB05 with mask 0x10 changes block byte
  // 5. 0xBAFF and 0xBC00 fall just outside the block and change nothing in it.
  writeBlock(session, 0xBB00, data);
  Bytes expected = data;
  // The fault XORs the mask in, so the expected byte is the written byte XOR mask.
  if (c.changedOffset >= 0) expected[static_cast<std::size_t>(c.changedOffset)] ^= c.mask;
  const Bytes& image = session.sign.image();
  EXPECT_EQ(Bytes(image.begin() + 0x1B00, image.begin() + 0x1C00), expected);
  // The sign answers as if all were well: the read carries the changed byte with a fitting XOR byte.
  const Bytes reply = readReply(session);
  ASSERT_EQ(reply.size(), 7427u);
  EXPECT_EQ(Bytes(reply.begin() + 0x1B00, reply.begin() + 0x1C00), expected);
  std::uint8_t check = 0;
  for (std::size_t i = 0; i < 7424; ++i) check ^= reply[i];
  EXPECT_EQ(reply[7424], check);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptStore,
                         testing::Values(CorruptStoreCase{0xBB05, 0x10, 5}, CorruptStoreCase{0xBB00, 0x01, 0},
                                         CorruptStoreCase{0xBBFF, 0x80, 255}, CorruptStoreCase{0xBAFF, 0x01, -1},
                                         CorruptStoreCase{0xBC00, 0xFF, -1}));

TEST(EmulatorFaults, CorruptStoreOnceOrOnEveryWrite) {
  // A one-shot fault changes the first write only, so the second write of the same block restores
  // the byte; a persistent one changes it on both writes.
  for (const bool persistent : {false, true}) {
    SignSession session;
    Fault corrupt = fault(FaultKind::CorruptStore, 0, persistent);
    corrupt.index = 0xBB10;
    corrupt.value = 0x04;
    session.sign.injectFault(corrupt);
    const Bytes data = patternBlock();
    writeBlock(session, 0xBB00, data);
    writeBlock(session, 0xBB00, data);
    EXPECT_EQ(session.sign.image()[0x1B10], persistent ? (data[0x10] ^ 0x04) : data[0x10]) << persistent;
  }
}

}  // namespace
}  // namespace lumivox
