/*
 * Runs a PtyFrontEnd end to end. Each test builds a DisplayEmulator and a front end on a fresh
 * pseudo-terminal, runs serve on a background thread, and talks to the device path through
 * PtyClient as a program on the other end would. The fixture shares the emulator, the thread and
 * two atomics with the serving thread: the thread writes how serve ended and how often the image
 * changed, and the test reads them. end_ is read only after stop, which calls requestStop and then
 * joins. TearDown calls stop too, so a failed assertion never leaves the thread running.
 */
#include "emulator/pty_front_end.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <thread>

#include "tests/support/pty_client.h"

namespace lumivox {
namespace {

using test::PtyClient;

// Bound for replies that must come. Tests that expect silence wait 300 ms instead, so a passing
// run stays quick and a loaded machine still passes.
constexpr int generousMillis = 10'000;
// Answer of a fresh sign to the query byte 165. ColumnCountWriteIsStoredAndReported shows its
// second byte follows the column count, moving from 80 to 100.
const Bytes statusReply{0, 80, 25, 'L', 'X'};

// A fresh pseudo-terminal pair served on its own thread for every test.
class PtyFrontEndTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The front end takes the emulator's own line settings. On failure create returns null and
    // fills error, which the assertion prints.
    front_ = PtyFrontEnd::create(sign_.lineSettings(), error);
    ASSERT_NE(front_, nullptr) << error;
  }
  void TearDown() override { stop(); }

  void start() {
    // The callback runs on the serving thread while the test polls imageChanges_, which is why
    // both fields are atomic.
    server_ = std::thread([this] { end_ = front_->serve(sign_, [this] { ++imageChanges_; }); });
  }
  void stop() {
    // The joinable check makes a second call harmless. A test that already stopped or joined the
    // thread still reaches TearDown.
    if (!server_.joinable()) return;
    front_->requestStop();
    server_.join();
  }

  DisplayEmulator sign_;
  std::unique_ptr<PtyFrontEnd> front_;
  std::thread server_;
  // Holds Failed until serve returns and overwrites it.
  std::atomic<PtyFrontEnd::ServeEnd> end_{PtyFrontEnd::ServeEnd::Failed};
  std::atomic<int> imageChanges_{0};
};

TEST_F(PtyFrontEndTest, StatusQueryOverTheDevice) {
  start();
  PtyClient client(front_->devicePath());
  ASSERT_TRUE(client.isOpen());
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  ASSERT_TRUE(client.send({165}));
  EXPECT_EQ(client.receive(5, generousMillis), statusReply);
  stop();
  EXPECT_EQ(end_, PtyFrontEnd::ServeEnd::Stopped);
}

TEST_F(PtyFrontEndTest, ProgramMayCloseAndReopenTheDevice) {
  start();
  {
    PtyClient first(front_->devicePath());
    ASSERT_TRUE(first.setLine(B19200, 'N', 2));
    ASSERT_TRUE(first.send({165}));
    // first closes the device as its scope ends. The second client then proves serve outlives a
    // hang-up by its peer.
    ASSERT_EQ(first.receive(5, generousMillis), statusReply);
  }
  PtyClient second(front_->devicePath());
  ASSERT_TRUE(second.setLine(B19200, 'N', 2));
  ASSERT_TRUE(second.send({165}));
  EXPECT_EQ(second.receive(5, generousMillis), statusReply);
}

struct MismatchCase {
  const char* name;
  speed_t speed;
  char parity;
  int stopBits;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const MismatchCase& c, std::ostream* out) { *out << c.name; }


class PtyMismatch : public PtyFrontEndTest, public testing::WithParamInterface<MismatchCase> {};

TEST_P(PtyMismatch, QueryWithOtherSettingsIsNotAnswered) {
  start();
  PtyClient client(front_->devicePath());
  ASSERT_TRUE(client.isOpen());
  // A kernel whose pseudo-terminals drop these settings cannot show the mismatch, so the case is
  // skipped, not failed.
  if (!client.setLine(GetParam().speed, GetParam().parity, GetParam().stopBits)) {
    GTEST_SKIP() << "this kernel's pseudo-terminals do not keep these settings";
  }
  ASSERT_TRUE(client.send({165}));
  EXPECT_EQ(client.receive(5, 300), Bytes{});
  // The line itself works: with the sign's settings the same query is answered, and only once.
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  ASSERT_TRUE(client.send({165}));
  EXPECT_EQ(client.receive(5, generousMillis), statusReply);
  // Proves the mismatched query was dropped, not queued and answered late after the settings
  // changed.
  EXPECT_EQ(client.receive(1, 300), Bytes{});
}

INSTANTIATE_TEST_SUITE_P(Cases, PtyMismatch,
                         testing::Values(MismatchCase{"EvenParity", B19200, 'E', 2},
                                         MismatchCase{"OneStopBit", B19200, 'N', 1},
                                         MismatchCase{"Baud9600", B9600, 'N', 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PtyFrontEndTest, ColumnCountWriteIsStoredAndReported) {
  start();
  PtyClient client(front_->devicePath());
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  // Same layout as the header decoded in sign_wire_test: data sum 100, 256 bytes at 0xBC00. The
  // last byte, 49, is the low byte of 305, the sum of the 13 bytes before it.
  const Bytes header{0, 0, 100, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 49};
  Bytes block(256, 0);
  // Offset 226 of the parameter block holds the column count, as the block's data sum of 100 also
  // shows.
  block[226] = 100;
  ASSERT_TRUE(client.send({170}));
  ASSERT_EQ(client.receive(1, generousMillis), Bytes{'O'});
  ASSERT_TRUE(client.send({'E'}));
  ASSERT_TRUE(client.send(header));
  // The whole 14-byte header comes back as its echo before the block may follow.
  ASSERT_EQ(client.receive(14, generousMillis), header);
  ASSERT_TRUE(client.send({'B'}));
  ASSERT_EQ(client.receive(1, generousMillis), Bytes{'B'});
  ASSERT_TRUE(client.send(block));
  // The store is reported as soon as the block is on its way; a status query after the block's line time
  // (147 ms) and the busy time (200 ms) shows the new count.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousMillis);
  while (imageChanges_ == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(imageChanges_, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1'000));
  ASSERT_TRUE(client.send({165}));
  // Only the second byte changes, from 80 to 100.
  EXPECT_EQ(client.receive(5, generousMillis), (Bytes{0, 100, 25, 'L', 'X'}));
}

TEST_F(PtyFrontEndTest, WholeMemoryReadArrivesWithItsXor) {
  start();
  PtyClient client(front_->devicePath());
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  ASSERT_TRUE(client.send({170}));
  ASSERT_EQ(client.receive(1, generousMillis), Bytes{'O'});
  ASSERT_TRUE(client.send({'S'}));
  // 7427 bytes are the 7424-byte image, its XOR byte and two more. At line speed they take
  // seconds, hence the longer bound.
  const Bytes reply = client.receive(7427, 3 * generousMillis);
  ASSERT_EQ(reply.size(), 7427u);
  std::uint8_t check = 0;
  // The check byte covers the image only, not the trailing bytes.
  for (std::size_t i = 0; i < 7424; ++i) check ^= reply[i];
  EXPECT_EQ(reply[7424], check);
  // A fresh emulator's text area is all 0x0D.
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 6912), Bytes(6912, 0x0D));
  EXPECT_EQ(client.receive(1, 300), Bytes{});
}

TEST_F(PtyFrontEndTest, VanishingLineClosesTheDevice) {
  sign_.injectFault(Fault::of(FaultKind::LineVanishes));
  start();
  PtyClient client(front_->devicePath());
  ASSERT_TRUE(client.setLine(B19200, 'N', 2));
  ASSERT_TRUE(client.send({165}));
  EXPECT_TRUE(client.hangsUp(generousMillis));
  // Joined without requestStop: serve ends by itself when the line vanishes. The later stop in
  // TearDown finds nothing to join.
  server_.join();
  EXPECT_EQ(end_, PtyFrontEnd::ServeEnd::LineVanished);
}

}  // namespace
}  // namespace lumivox
