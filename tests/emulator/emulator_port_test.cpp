/*
 * Checks EmulatorPort, which presents a DisplayEmulator as a numbered serial port whose receive
 * side follows a clock the test controls. Written bytes reach the sign at once. The sign's answers
 * become readable only when the clock has reached their arrival times and the port has been polled
 * through bufferedCount, so the fixture moves nowMicros_ forward to those times by hand.
 */
#include "emulator/emulator_port.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

constexpr std::uint8_t statusQuery = 165;

class EmulatorPortTest : public testing::Test {
 protected:
  // Advances the virtual clock to when the sign's next byte arrives.
  void advanceToNextByte() {
    const auto next = port_.nextArrivalMicros();
    ASSERT_TRUE(next.has_value());
    // max keeps the clock from running backward when an arrival time has already passed.
    nowMicros_ = std::max(nowMicros_, *next);
  }
  Bytes receiveStatus() {
    // The port learns of the next byte only once it has collected the ones before.
    while (port_.nextArrivalMicros()) {
      advanceToNextByte();
      port_.bufferedCount();
    }
    return port_.takeAll();
  }

  DisplayEmulator sign_;
  std::int64_t nowMicros_ = 0;
  // Port number 3; the lambda makes nowMicros_ the port's only time source.
  EmulatorPort port_{sign_, [this] { return nowMicros_; }, 3};
};

TEST_F(EmulatorPortTest, OpensOnlyItsOwnNumberWithReadableSettings) {
  // A wrong number or an unknown parity ('X') fails and leaves the port closed.
  EXPECT_FALSE(port_.open(4, LineSettings{}));
  EXPECT_FALSE(port_.open(3, LineSettings{19200, 'X', 8, 2}));
  EXPECT_FALSE(port_.isOpen());
  EXPECT_TRUE(port_.open(3, LineSettings{}));
  EXPECT_TRUE(port_.isOpen());
}

TEST_F(EmulatorPortTest, StatusQueryRoundTrip) {
  ASSERT_TRUE(port_.open(3, LineSettings{}));
  ASSERT_TRUE(port_.write({statusQuery}));
  EXPECT_EQ(port_.bufferedCount(), 0u) << "nothing arrives at the moment of sending";
  advanceToNextByte();
  EXPECT_EQ(port_.bufferedCount(), 1u);
  EXPECT_EQ(receiveStatus(), (Bytes{0, 80, 25, 'L', 'X'}));
  EXPECT_EQ(port_.bufferedCount(), 0u);
}

TEST_F(EmulatorPortTest, OtherSettingsTextGetsNoAnswer) {
  ASSERT_TRUE(port_.open(3, LineSettings{19200, 'E', 8, 2}));
  ASSERT_TRUE(port_.write({statusQuery}));
  // The port was opened with even parity, so the sign answers nothing: no arrival is scheduled,
  // even a second later.
  EXPECT_FALSE(port_.nextArrivalMicros().has_value());
  nowMicros_ += 1'000'000;
  EXPECT_EQ(port_.bufferedCount(), 0u);
}

TEST_F(EmulatorPortTest, ClosedPortWritesNothingAndMissesWhatWasSent) {
  EXPECT_FALSE(port_.write({statusQuery}));
  ASSERT_TRUE(port_.open(3, LineSettings{}));
  ASSERT_TRUE(port_.write({statusQuery}));
  port_.close();
  nowMicros_ += 1'000'000;
  ASSERT_TRUE(port_.open(3, LineSettings{}));
  // Bytes due while the port was closed are lost, not kept for the next open.
  EXPECT_EQ(port_.takeAll(), Bytes{});
}

TEST_F(EmulatorPortTest, FloodIsCappedAtTheReceiveBuffer) {
  sign_.injectFault(Fault::of(FaultKind::Flood));
  ASSERT_TRUE(port_.open(3, LineSettings{}));
  ASSERT_TRUE(port_.write({statusQuery}));
  for (int second = 0; second < 60; ++second) {  // about 104,700 bytes at 1,745 bytes/s
    nowMicros_ += 1'000'000;
    port_.bufferedCount();
  }
  // The buffer stops at receiveCapBytes, far below what arrived, and the rest is counted as
  // dropped; the first five bytes are still the status reply.
  EXPECT_EQ(port_.bufferedCount(), EmulatorPort::receiveCapBytes);
  EXPECT_GT(port_.droppedCount(), 30'000u);
  const Bytes received = port_.takeAll();
  EXPECT_EQ(Bytes(received.begin(), received.begin() + 5), (Bytes{0, 80, 25, 'L', 'X'}));
  nowMicros_ += 10'000;
  EXPECT_GT(port_.bufferedCount(), 0u) << "room again after taking";
}

TEST_F(EmulatorPortTest, VanishedLineFailsTheWriteAndClosesThePort) {
  sign_.injectFault(Fault::of(FaultKind::LineVanishes));
  ASSERT_TRUE(port_.open(3, LineSettings{}));
  // The write fails, the port closes itself, and it cannot be opened again.
  EXPECT_FALSE(port_.write({statusQuery}));
  EXPECT_FALSE(port_.isOpen());
  EXPECT_FALSE(port_.open(3, LineSettings{}));
  EXPECT_EQ(port_.bufferedCount(), 0u);
}

}  // namespace
}  // namespace lumivox
