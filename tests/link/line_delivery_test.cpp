/*
 * Checks how the link decides how long to wait for a sign's answer. The allowance comes from the
 * serial adapter driver's latency timer, then the operator's setting overrides it, then a default
 * applies, and a network server's allowance is derived from its round trip. Further cases run a
 * DisplayLink against a LinkFixture or an EmulatedSign on virtual time. They show that waits for
 * an answer grow by the allowance while plain pauses keep their ticks, that a late answer is taken
 * only within the allowance, and that whole reads and block writes survive slow or bursty lines.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "common/data_file_names.h"
#include "link/delivery_delay.h"
#include "link/display_link.h"
#include "tests/support/temp_dir.h"
#include "tests/support/link_fixture.h"
#include "tests/support/emulated_sign.h"
#include "textmem/image_fetch.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;
using testing::LinkFixture;
using testing::ScriptedPort;
using testing::TempDir;

// One byte's line time at the default settings, rounded up; characterMicros gives about 572.9 µs
// for 19200,N,8,2. The wake case adds it once to its expected duration.
constexpr std::int64_t WakeByteMicros = 573;

TEST(DeliveryDelay, TheAdapterDriverTellsItsLatencyTimer) {
  TempDir dir("delivery-delay");
  const auto sys = dir / "sys";
  const auto setTimer = [&](const std::string& tty, const std::string& text) {
    std::filesystem::create_directories(sys / "class" / "tty" / tty / "device");
    testing::writeAll(sys / "class" / "tty" / tty / "device" / "latency_timer", text);
  };
  setTimer("ttyUSB0", "16\n");
  setTimer("ttyUSB1", "1\n");
  setTimer("ttyUSB2", "sechzehn\n");
  setTimer("ttyUSB3", "300\n");
  std::filesystem::create_directories(dir / "dev" / "by-id");
  // A device file and a by-id symlink to it, so the lookup must follow the link to ttyUSB0 to find
  // its timer.
  testing::writeAll(dir / "dev" / "ttyUSB0", "");
  std::filesystem::create_symlink("../ttyUSB0", dir / "dev" / "by-id" / "usb-adapter-port0");

  struct Case {
    std::filesystem::path device;
    std::optional<std::int64_t> micros;
  };
  // The timer's milliseconds plus one are returned in microseconds: 16 gives 17,000 and 1 gives
  // 2,000. Unparsable or too large values, and ttyS0, which has no sysfs entry here, give nothing.
  const Case cases[] = {
      {"/dev/ttyUSB0", 17'000},                        // 16 ms and one USB frame
      {dir / "dev" / "by-id" / "usb-adapter-port0", 17'000},  // a link names the adapter
      {"/dev/ttyUSB1", 2'000},
      {"/dev/ttyUSB2", std::nullopt},  // not a number
      {"/dev/ttyUSB3", std::nullopt},  // no latency timer can hold it
      {"/dev/ttyS0", std::nullopt},    // the driver does not tell
      {"/dev/pts/4", PseudoTerminalDelayMicros},  // an emulated sign at the other end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(driverDeliveryDelayMicros(c.device, sys), c.micros) << c.device;
  }
}

TEST(DeliveryDelay, TheOperatorOverridesTheDriverWhichOverridesTheDefault) {
  // The operator's value wins even when it is 0; the driver's value is used only without it, and
  // DefaultDeliveryDelayMicros only when neither is given.
  EXPECT_EQ(deliveryDelayMicros(5'000, 17'000), 5'000);
  EXPECT_EQ(deliveryDelayMicros(0, 17'000), 0);
  EXPECT_EQ(deliveryDelayMicros(std::nullopt, 17'000), 17'000);
  EXPECT_EQ(deliveryDelayMicros(std::nullopt, std::nullopt), DefaultDeliveryDelayMicros);
}

// A server on the network gets at least what a program behind a pseudo-terminal gets, and more the longer its
// round trip, so that a far server is not taken for a silent sign.
TEST(DeliveryDelay, ANetworkServerGetsThePseudoTerminalsAllowanceAndTwiceItsRoundTrip) {
  EXPECT_EQ(networkDeliveryDelayMicros(0), PseudoTerminalDelayMicros);
  // Twice the round trip is added: 20,000 µs gives PseudoTerminalDelayMicros + 40,000. Going to
  // 300,000 adds 560,000, which exceeds the 500,000 the next check demands.
  EXPECT_EQ(networkDeliveryDelayMicros(20'000), PseudoTerminalDelayMicros + 40'000);
  EXPECT_GT(networkDeliveryDelayMicros(300'000), networkDeliveryDelayMicros(20'000) + 500'000);
}

TEST(DeliveryDelay, WaitsForAnAnswerGetItAndPausesKeepTheirTicks) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> driver;
    std::optional<std::int64_t> operatorSetting;
    std::int64_t allowance;
  };
  const Case cases[] = {
      {"driver does not tell", std::nullopt, std::nullopt, DefaultDeliveryDelayMicros},
      {"driver tells", 17'000, std::nullopt, 17'000},
      {"operator sets it", 17'000, 3'000, 3'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture per case, so virtual time and the port's settings do not carry over.
    LinkFixture f;
    f.port.deliveryDelayMicros = c.driver;
    f.link.setDeliveryDelay(c.operatorSetting);
    EXPECT_EQ(f.link.answerAllowanceMicros(), c.allowance);

    auto start = f.host.nowMicros;
    EXPECT_FALSE(f.link.wakeDisplay(10, false));
    // The wake gets no answer here and takes three waits of 10 ticks (11,000 µs) plus the
    // allowance, and one wake byte. With the driver's 17,000 that is 3 × 28,000 + 573 = 84,573 µs.
    EXPECT_EQ(f.host.nowMicros - start, 3 * (11'000 + c.allowance) + WakeByteMicros);

    start = f.host.nowMicros;
    // A plain pause gets no allowance: 10 ticks stay 11,000 µs whatever the delay setting.
    f.link.exchange().pauseTicks(10);
    EXPECT_EQ(f.host.nowMicros - start, 11'000);
  }
}

TEST(DeliveryDelay, AnAnswerHeldBackByTheAdapterBeyondTheTicksIsStillTaken) {
  for (const std::int64_t allowance : {std::int64_t{0}, DefaultDeliveryDelayMicros}) {
    LinkFixture f;
    f.link.setDeliveryDelay(allowance);
    // The status arrives 25 ms after the query: past the 10 ticks, within the default allowance.
    f.port.responder = [](const Bytes&, ScriptedPort& p) { p.answer({3, 80, 25, 'L', 'X'}, 25'000); };
    // The query waits 10 ticks plus the allowance. With 0 the 25 ms answer misses the wait and
    // nothing is taken; all 5 bytes arrive only when the allowance exceeds 25,000 µs.
    EXPECT_EQ(f.link.queryDisplayStatus(5, 10).bytes.size(), allowance > 25'000 ? 5u : 0u) << allowance;
  }
}

// One line condition, an optional operator delay and whether a read over it must succeed.
struct ReadCase {
  const char* name;
  LineConditions line;
  std::optional<std::int64_t> operatorDelay;
  bool succeeds;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }


class ReadOverALine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadOverALine, SucceedsWithinTheLimitsAndKeepsTheImageFileOtherwise) {
  const ReadCase& c = GetParam();
  DisplayEmulatorConfig config;
  config.lineConditions = c.line;
  EmulatedSign s(config);
  s.link.setDeliveryDelay(c.operatorDelay);
  TempDir dir("read-over-line");
  // The image file gets known text first, so a failed read can be seen to leave it untouched.
  const auto imageFile = dir / file_names::memoryImage;
  testing::writeAll(imageFile, "the timers of the last good read");

  bool imageFetched = false;
  const auto fetched = fetchDisplayImage(s.link, imageFile, imageFetched);
  EXPECT_EQ(fetched.image.has_value(), c.succeeds);
  // Exactly one error box on failure, none on success.
  EXPECT_EQ(s.errorBoxes(), c.succeeds ? 0u : 1u);
  if (c.succeeds) {
    EXPECT_EQ(*fetched.image, s.sign.image());
    // On success the file is rewritten with the fetched image, its size matching the sign's
    // memory.
    EXPECT_EQ(testing::readAll(imageFile).size(), s.sign.image().size());
  } else {
    EXPECT_EQ(testing::readAll(imageFile), "the timers of the last good read");
  }
}

// Every condition succeeds except a 300 ms pause every 2000 bytes, which must fail and keep the
// old file.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadOverALine,
    ::testing::Values(
        ReadCase{"plain line", {}, std::nullopt, true},
        ReadCase{"USB adapter, 16 ms bursts", {16'000, 0, 0}, std::nullopt, true},
        // Between looks the read lets bytes gather for longer than the adapter holds them.
        ReadCase{"USB adapter, allowance set to nothing", {16'000, 0, 0}, 0, true},
        ReadCase{"sign pauses 20 ms every 2000 bytes", {0, 20'000, 2000}, std::nullopt, true},
        ReadCase{"sign pauses 15 ms every 1000 bytes, allowance 20 ms", {0, 15'000, 1000}, 20'000, true},
        ReadCase{"sign pauses 300 ms every 2000 bytes", {0, 300'000, 2000}, std::nullopt, false}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
      std::string name;
      // Characters that are not letters or digits become underscores, since gtest test names allow
      // no others: "plain line" gives plain_line.
      for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(DeliveryDelay, WritesGoThroughAnAdapterWithTheirTightBlockWaits) {
  struct Case {
    const char* name;
    std::uint32_t address;
    std::size_t length;
    WriteTiming timing;
  };
  const Case cases[] = {
      {"text area", TextAreaAddress, 6912, write_timing::texts},
      {"graphic area", GraphicAreaAddress, 256, write_timing::graphics},
      {"parameter block", ParameterBlockAddress, 256, write_timing::timers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayEmulatorConfig config;
    config.lineConditions.adapterLatencyMicros = 16'000;
    EmulatedSign s(config);
    Bytes data(c.length);
    // Values run 1 to 251 and repeat every 251 bytes, so no byte is zero and a block stored at a
    // shifted place differs from the data.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 251 + 1);
    ASSERT_TRUE(s.link.writeMemoryBlock(c.address, data, c.timing));
    // The sign stores once the last block has reached it.
    s.host.yield(1'000'000, false);
    // Turns the bus address into an index into the sign's image, which begins at
    // MemoryBaseAddress.
    const auto offset = static_cast<std::ptrdiff_t>(c.address - MemoryBaseAddress);
    EXPECT_EQ(Bytes(s.sign.image().begin() + offset, s.sign.image().begin() + offset + static_cast<std::ptrdiff_t>(c.length)),
              data);
    EXPECT_EQ(s.errorBoxes(), 0u);
  }
}

}  // namespace
}  // namespace lumivox
