/*
 * Tests DisplayLink, the serial exchange with the sign: waking it, writing a memory area in
 * blocks, reading the whole memory image back, the read progress bar segments and the five-second
 * countdown. A LinkFixture pairs a virtual host, whose clock advances only as the link waits or
 * sends, with a ScriptedPort that records every write and lets a responder schedule answers at
 * given delays. Because that clock is virtual, timing tests compare elapsed microseconds exactly:
 * whole 1 ms ticks per wait plus the line time of each byte sent. Each failure ends in one error
 * box or, once a failure report is set, one call to it.
 */
#include "link/display_link.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "link/read_progress.h"
#include "textmem/image_fetch.h"

#include "tests/support/link_fixture.h"

namespace lumivox {
namespace {

using testing::echoingDisplay;
using testing::LinkFixture;
using testing::ScriptedPort;

// One byte at 19200 baud with 8 data bits, no parity and 2 stop bits.
constexpr std::int64_t WakeByteMicros = 573;

// Builds a read reply from the image, its XOR check byte over the whole image, and then extra
// trailing 0x0D bytes; corruptXor flips the check byte's lowest bit. The read tests show that two
// trailing bytes are needed for a complete answer.
Bytes memoryReply(const Bytes& image, std::size_t extra, bool corruptXor = false) {
  Bytes reply = image;
  reply.push_back(static_cast<std::uint8_t>(xorCheck(image, image.size()) ^ (corruptXor ? 1 : 0)));
  reply.insert(reply.end(), extra, 0x0D);
  return reply;
}

Bytes patternImage() {
  Bytes image(MemoryImageSize);
  // i * 7 + 3 wraps modulo 256 and gives a repeating pattern, so a shifted or truncated image
  // would not compare equal.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return image;
}

TEST(WakeDisplay, SilentDisplayGetsThreeWaits) {
  struct Case {
    int limit;
    bool resend;
    int wakeBytes;
  } cases[] = {{1000, false, 1}, {100, true, 3}, {10, false, 1}};
  for (const auto& c : cases) {
    LinkFixture f;
    const auto start = f.host.nowMicros;
    EXPECT_EQ(f.link.wakeDisplay(c.limit, c.resend).failure, LinkFailure::NoAnswer);
    EXPECT_EQ(f.wakeBytesSent(), c.wakeBytes);
    // Each wait ends when the count exceeds the limit: (limit + 1) whole ticks, counted once the wake byte
    // has left the line.
    EXPECT_EQ(f.host.nowMicros - start, 3 * (c.limit + 1) * 1000 + c.wakeBytes * WakeByteMicros) << c.limit;
  }
}

TEST(WakeDisplay, AnswerMustBeginWithO) {
  struct Case {
    Bytes answer;
    std::optional<LinkFailure> failure;
  } cases[] = {{{'O'}, std::nullopt},
               {{'O', 'K'}, std::nullopt},
               {{'X'}, LinkFailure::WrongWakeAnswer},
               {{0, 'O'}, LinkFailure::WrongWakeAnswer}};
  for (const auto& c : cases) {
    LinkFixture f;
    // Every write is answered 40 ms later, well inside the first 101-tick wait.
    f.port.responder = [&](const Bytes&, ScriptedPort& port) { port.answer(c.answer, 40'000); };
    EXPECT_EQ(f.link.wakeDisplay(100, false).failure, c.failure);
    // The received bytes stay in the exchange's buffer whether or not they were accepted.
    EXPECT_EQ(f.link.exchange().rxBuffer(), c.answer);
    // A wrong answer may be the tail of an earlier one: the display is woken once more on a quiet line.
    EXPECT_EQ(f.wakeBytesSent(), c.failure ? 2 : 1);
  }
}

TEST(WakeDisplay, LateAnswerIsTakenInTheSecondWait) {
  LinkFixture f;
  // 150 ms lies past the first wait of 101 ms plus the wake byte's 573 µs, so the answer can only
  // arrive during the second wait.
  f.port.responder = [](const Bytes&, ScriptedPort& port) { port.answer({'O'}, 150'000); };
  EXPECT_TRUE(f.link.wakeDisplay(100, false));
}

TEST(WriteMemoryBlock, SendsHeaderAndBlocksAfterEchoes) {
  LinkFixture f;
  f.port.responder = echoingDisplay;
  Bytes data(512);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i);
  std::vector<std::size_t> progress;
  // Progress reports how many blocks have been sent so far; the second argument is ignored here.
  ASSERT_TRUE(f.link.writeMemoryBlock(GraphicAreaAddress, data, write_timing::graphics,
                                      [&](std::size_t sent, std::size_t) { progress.push_back(sent); }));

  // The header carries the data sum, the length and the target address, followed by its own sum;
  // the echoing responder returns each write so that the link can compare it.
  Bytes header = transferHeader(dataSum(data), 512, GraphicAreaAddress);
  header.push_back(headerSum(header));
  // A go-ahead byte precedes each 256-byte block, and the next one is sent only after the previous
  // go-ahead has been echoed.
  const std::vector<Bytes> expected = {{WakeByte},    {WriteCommand},
                                       header,        {BlockGoAhead},
                                       Bytes(data.begin(), data.begin() + 256), {BlockGoAhead},
                                       Bytes(data.begin() + 256, data.end())};
  EXPECT_EQ(f.port.writes, expected);
  // 512 bytes make two blocks, so progress steps 1 then 2.
  EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(WriteMemoryBlock, EchoWaitsCountFromTheEndOfOurOwnTransmission) {
  // 256 data bytes and the go-ahead take 147 ms on the line, far more than the 10 ticks of a graphic send;
  // the display echoes 2 ms after the go-ahead has reached it.
  LinkFixture f;
  f.port.responder = [](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{BlockGoAhead}) {
      // The wake byte, write command, header and first go-ahead make four writes, so a go-ahead
      // seen with more than four writes follows a data block.
      const bool afterBlock = p.writes.size() > 4;
      // After a block, the echo comes 257 byte times plus 2 ms after the write, about 149 ms,
      // which only a wait counted from the end of the transmission can catch within 10 ticks.
      p.answer({BlockGoAhead}, (afterBlock ? 257 : 1) * WakeByteMicros + 2000);
    } else {
      echoingDisplay(w, p);
    }
  };
  // 1024 bytes make four blocks, each followed by a delayed go-ahead echo.
  EXPECT_TRUE(f.link.writeMemoryBlock(GraphicAreaAddress, Bytes(1024, 7), write_timing::graphics));
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(WriteMemoryBlock, FailuresStopWithOneErrorBox) {
  struct Case {
    const char* name;
    ScriptedPort::Responder display;
    std::size_t goAheadsSent;
    LinkFailure failure;
  } cases[] = {
      {"silent display", [](const Bytes&, ScriptedPort&) {}, 0, LinkFailure::NoAnswer},
      {"header echo with one byte wrong",
       [](const Bytes& w, ScriptedPort& p) {
         // Fourteen bytes is the length of the header with its sum, so only the header echo is
         // damaged.
         if (w.size() == 14) {
           Bytes echo = w;
           // Flipping one bit of byte 5 keeps the echo's length right but makes its content wrong.
           echo[5] ^= 0x40;
           p.answer(echo);
         } else {
           echoingDisplay(w, p);
         }
       },
       0, LinkFailure::WrongEcho},
      {"no header echo",
       [](const Bytes& w, ScriptedPort& p) {
         if (w.size() != 14) echoingDisplay(w, p);
       },
       0, LinkFailure::NoAnswer},
      {"missing block echo",
       [](const Bytes& w, ScriptedPort& p) {
         // Everything except the go-ahead is echoed, so the first go-ahead is sent and never
         // answered.
         if (w != Bytes{BlockGoAhead}) echoingDisplay(w, p);
       },
       1, LinkFailure::NoAnswer},
      {"block echo that is not B",
       [](const Bytes& w, ScriptedPort& p) {
         if (w == Bytes{BlockGoAhead}) p.answer({'b'});
         else echoingDisplay(w, p);
       },
       1, LinkFailure::WrongBlockGoAhead},
  };
  for (const auto& c : cases) {
    LinkFixture f;
    f.port.responder = c.display;
    // 6912 bytes of 0x0D fill the text area in 27 blocks of 256.
    EXPECT_EQ(f.link.writeMemoryBlock(TextAreaAddress, Bytes(6912, 0x0D), write_timing::texts).failure, c.failure)
        << c.name;
    EXPECT_EQ(f.link.lastFailure(), c.failure) << c.name;
    EXPECT_EQ(f.errorBoxes(), 1u) << c.name;
    std::size_t goAheads = 0;
    // Counting the go-ahead writes shows how far the transfer got before it stopped.
    for (const auto& w : f.port.writes) goAheads += (w == Bytes{BlockGoAhead});
    EXPECT_EQ(goAheads, c.goAheadsSent) << c.name;
  }
}

TEST(WriteMemoryBlock, SilentDisplayGivesUpAfterThreeLongWaits) {
  LinkFixture f;
  const auto start = f.host.nowMicros;
  EXPECT_FALSE(f.link.writeMemoryBlock(TextAreaAddress, Bytes(6912, 0x0D), write_timing::texts));
  // The text timing waits 1000 ticks, so three waits last 3 × 1001 ms, plus the line time of the
  // wake byte, which is the only write.
  EXPECT_EQ(f.host.nowMicros - start, 3 * 1001 * 1000 + WakeByteMicros);
  EXPECT_EQ(f.port.writes.size(), 1u);
}

TEST(ReadDisplayMemory, ReturnsTheImageWhenComplete) {
  LinkFixture f;
  const Bytes image = patternImage();
  f.port.responder = [&](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    if (w == Bytes{ReadCommand}) {
      const Bytes reply = memoryReply(image, 2);
      // Delivered in chunks, as a line would.
      for (std::size_t at = 0; at < reply.size(); at += 10) {
        const auto end = std::min(reply.size(), at + 10);
        // Each 10-byte chunk is due 573 µs per byte after the answer's start, 2 ms after the
        // command, matching the line's own rate.
        p.answer(Bytes(reply.begin() + at, reply.begin() + end), 2000 + static_cast<std::int64_t>(at) * 573);
      }
    }
  };
  std::vector<std::size_t> progress;
  int yieldsAtFirstBytes = 0;
  auto result = f.link.readDisplayMemory([&](std::size_t n) {
    // Records the yield count at the first progress call, so the bound below covers only the
    // reading of the answer.
    if (progress.empty()) yieldsAtFirstBytes = f.host.yields;
    progress.push_back(n);
  });
  ASSERT_TRUE(result.image);
  EXPECT_EQ(*result.image, image);
  // Complete means the image, the XOR byte and two trailing bytes, as memoryReply with 2 builds.
  EXPECT_EQ(progress.back(), ReadCompleteBytes);
  // The bar moves in steps, yet the link looks at the line a few times a second rather than for every few
  // bytes: eight reads at once must leave the processor nearly idle.
  EXPECT_GE(progress.size(), 10u);
  EXPECT_LE(f.host.yields - yieldsAtFirstBytes, 100);
  EXPECT_TRUE(f.host.messages.empty());
}

// The program may run again only after the answer has begun to arrive (a busy machine): nothing of it is lost.
TEST(ReadDisplayMemory, KeepsAnAnswerThatIsThereWhenTheCommandHasGone) {
  LinkFixture f;
  const Bytes image = patternImage();
  f.port.responder = [&](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    // A delay of 0 puts the whole answer in the port before the link's first wait begins.
    if (w == Bytes{ReadCommand}) p.answer(memoryReply(image, 2), 0);
  };
  const auto result = f.link.readDisplayMemory();
  ASSERT_TRUE(result.image);
  EXPECT_EQ(*result.image, image);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(ReadDisplayMemory, FailsOnIncompleteOrWrongAnswers) {
  struct Case {
    const char* name;
    Bytes reply;
    LinkFailure failure;
  } cases[] = {
      {"image and XOR byte only: ends by the quiet limit", memoryReply(patternImage(), 0), LinkFailure::ShortRead},
      {"one trailing byte is still too short", memoryReply(patternImage(), 1), LinkFailure::ShortRead},
      {"wrong XOR byte", memoryReply(patternImage(), 2, true), LinkFailure::WrongCheckByte},
      {"short image", Bytes(5000, 1), LinkFailure::ShortRead},
      {"no answer to the read command", {}, LinkFailure::NoAnswer},
  };
  // Each reply arrives 5 ms after the read command; without two trailing bytes the read keeps
  // waiting until the quiet limit ends it as ShortRead, while a complete answer with a flipped XOR
  // byte fails the check instead.
  for (const auto& c : cases) {
    LinkFixture f;
    f.port.responder = [&](const Bytes& w, ScriptedPort& p) {
      if (w == Bytes{WakeByte}) p.answer({'O'});
      if (w == Bytes{ReadCommand}) p.answer(c.reply, 5000);
    };
    const auto read = f.link.readDisplayMemory();
    EXPECT_FALSE(read.image) << c.name;
    EXPECT_EQ(read.failure, c.failure) << c.name;
    EXPECT_EQ(f.errorBoxes(), 1u) << c.name;
  }
}

TEST(ReadDisplayMemory, ImageFileIsReplacedOnlyAfterAGoodRead) {
  // The process id in the file name keeps parallel test runs from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / ("anzeige-" + std::to_string(::getpid()) + ".dat");
  const std::string earlier = "timers and graphics of the last good read";
  { std::ofstream(path, std::ios::binary) << earlier; }
  auto content = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };

  LinkFixture failing;
  failing.port.responder = [](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    if (w == Bytes{ReadCommand}) p.answer(memoryReply(patternImage(), 2, true), 5000);
  };
  bool imageFetched = true;
  // fetchDisplayImage clears imageFetched on failure, even though it was true before the call.
  const auto failed = fetchDisplayImage(failing.link, path, imageFetched);
  EXPECT_FALSE(failed.image);
  EXPECT_EQ(failed.failure, LinkFailure::WrongCheckByte);
  EXPECT_FALSE(failed.fileWritten);
  EXPECT_FALSE(imageFetched);
  // The earlier file content survives a failed read unchanged.
  EXPECT_EQ(content(), earlier);

  LinkFixture good;
  good.port.responder = [](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    if (w == Bytes{ReadCommand}) p.answer(memoryReply(patternImage(), 2), 5000);
  };
  const auto fetched = fetchDisplayImage(good.link, path, imageFetched);
  EXPECT_TRUE(fetched.image);
  EXPECT_TRUE(fetched.fileWritten);
  EXPECT_TRUE(imageFetched);
  const Bytes image = patternImage();
  // The file holds only the image, without the XOR byte or the trailing bytes.
  EXPECT_EQ(content(), std::string(image.begin(), image.end()));
  std::filesystem::remove(path);
}

TEST(ReadProgressSegment, RunsFromRedToGreenOverTheScaledBar) {
  struct Case {
    std::size_t n;
    int previousX;
    ProgressSegment expected;
  } cases[] = {
      {0, 0, {0, 0, {255, 0, 0}}},
      {256, 0, {0, 11, {246, 9, 0}}},
      {3456, 100, {100, 150, {127, 128, 0}}},
      {6912, 250, {250, 300, {0, 255, 0}}},
      {7427, 300, {300, 322, {0, 255, 0}}},
  };
  for (const auto& c : cases) {
    // The bar is 300 wide and the expected values put 6912 bytes at its end: 256 bytes reach x 11,
    // 3456 reach 150, and 7427 runs past the end to 322. Each segment starts at the previous
    // segment's end.
    const auto segment = readProgressSegment(c.n, 300, c.previousX);
    EXPECT_EQ(segment.x0, c.expected.x0) << c.n;
    EXPECT_EQ(segment.x1, c.expected.x1) << c.n;
    // Green grows in proportion to the bytes read and red is the rest of 255: 256 bytes give red
    // 246 and green 9, half the bytes give 127 and 128, and from 6912 bytes on the colour stays
    // full green.
    EXPECT_EQ(segment.color, c.expected.color) << c.n;
  }
}

TEST(ReadDisplayMemory, SilentDisplayGetsThreeWakeBytes) {
  LinkFixture f;
  const auto start = f.host.nowMicros;
  EXPECT_EQ(f.link.readDisplayMemory().failure, LinkFailure::NoAnswer);
  // Unlike the write, the read resends the wake byte before each of its three waits.
  EXPECT_EQ(f.wakeBytesSent(), 3);
  // This is 3 × 101 ms of waiting plus three wake bytes of 573 µs each.
  EXPECT_EQ(f.host.nowMicros - start, 3 * 101 * 1000 + 3 * WakeByteMicros);
  EXPECT_EQ(f.errorBoxes(), 1u);
}

TEST(ReadDisplayMemory, FloodingLineDoesNotGrowTheBuffer) {
  LinkFixture f;
  const Bytes image = patternImage();
  f.port.responder = [&](const Bytes& w, ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    if (w == Bytes{ReadCommand}) {
      Bytes flood = memoryReply(image, 2);
      // 200 000 extra bytes follow a complete answer on the line.
      flood.insert(flood.end(), 200'000, 0xAA);
      p.answer(flood, 5000);
    }
  };
  auto result = f.link.readDisplayMemory();
  ASSERT_TRUE(result.image);
  EXPECT_EQ(*result.image, image);
  // The receive buffer stops at the length of a complete answer; the surplus is not kept.
  EXPECT_EQ(f.link.exchange().rxBuffer().size(), ReadCompleteBytes);
}

TEST(DisplayLink, SecondExchangeDuringAWaitIsRefused) {
  LinkFixture f;
  std::vector<LinkOutcome> nested;
  // The host calls onYield while the link waits, so the nested wakeDisplay starts during the outer
  // exchange; only the first yield tries it.
  f.host.onYield = [&] {
    if (nested.empty()) nested.push_back(f.link.wakeDisplay(10, false));
  };
  const auto writesBefore = f.port.writes.size();
  EXPECT_FALSE(f.link.wakeDisplay(10, false));
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_EQ(nested[0].failure, LinkFailure::Busy);
  EXPECT_EQ(f.port.writes.size() - writesBefore, 1u);  // only the outer wake byte went out
  // After the refused nested call the link is idle again, so the refusal did not leave it locked.
  EXPECT_TRUE(f.link.idle());
}

TEST(DisplayLink, FailuresWithTheLineClosedAreTheLines) {
  {
    LinkFixture f;
    // Closing the port before the call makes the link fail at once, before the wake byte.
    f.port.close();
    const auto start = f.host.nowMicros;
    EXPECT_EQ(f.link.writeMemoryBlock(TextAreaAddress, Bytes(6912, 0x0D), write_timing::texts).failure,
              LinkFailure::PortNotOpen);
    EXPECT_TRUE(f.port.writes.empty());
    EXPECT_EQ(f.host.nowMicros, start);  // no waits for a sign that cannot hear
    EXPECT_EQ(f.errorBoxes(), 1u);
  }
  struct Case {
    const char* name;
    ScriptedPort::Responder display;
  } cases[] = {
      {"gone before the wake answer", [](const Bytes&, ScriptedPort& p) { p.close(); }},
      {"gone after the header",
       [](const Bytes& w, ScriptedPort& p) {
         // The port closes when the 14-byte header goes out.
         if (w.size() == 14) p.close();
         else echoingDisplay(w, p);
       }},
      {"gone with the last block",
       [](const Bytes& w, ScriptedPort& p) {
         // A 256-byte write is the only data block of this 256-byte transfer, so the line closes
         // as the last block leaves.
         if (w.size() == BlockSize) p.close();
         else echoingDisplay(w, p);
       }},
  };
  for (const auto& c : cases) {
    LinkFixture f;
    f.port.responder = c.display;
    // All three cases end in LineGone, wherever in the exchange the line disappears.
    EXPECT_EQ(f.link.writeMemoryBlock(GraphicAreaAddress, Bytes(256, 7), write_timing::graphics).failure,
              LinkFailure::LineGone)
        << c.name;
    EXPECT_EQ(f.link.lastFailure(), LinkFailure::LineGone) << c.name;
    EXPECT_EQ(f.errorBoxes(), 1u) << c.name;
  }
}

TEST(DisplayLink, AFailureReportReplacesTheErrorBox) {
  LinkFixture f;
  std::vector<LinkFailure> reported;
  // With a report set, failures go to it and no error box appears.
  f.link.setFailureReport([&](LinkFailure failure) { reported.push_back(failure); });
  EXPECT_FALSE(f.link.readDisplayMemory().image);
  EXPECT_EQ(reported, std::vector<LinkFailure>{LinkFailure::NoAnswer});
  EXPECT_EQ(f.errorBoxes(), 0u);
  // A later exchange that succeeds clears the remembered failure.
  f.port.responder = echoingDisplay;
  // This write succeeds, which clears the failure remembered from the read.
  EXPECT_TRUE(f.link.writeMemoryBlock(GraphicAreaAddress, Bytes(256, 7), write_timing::graphics));
  EXPECT_FALSE(f.link.lastFailure());
}

TEST(WaitCountdown, CountsFiveSecondsOnTheWallClock) {
  LinkFixture f;
  f.host.wallBase.second = 30;
  const auto start = f.host.nowMicros;
  f.link.waitCountdown();
  // One label per remaining second, from 5 down to 0.
  EXPECT_EQ(f.host.countdownLabels,
            (std::vector<std::string>{" 5 Sekunden muß nun gewartet werden !", " 4 Sekunden muß nun gewartet werden !",
                                      " 3 Sekunden muß nun gewartet werden !", " 2 Sekunden muß nun gewartet werden !",
                                      " 1 Sekunden muß nun gewartet werden !", " 0 Sekunden muß nun gewartet werden !"}));
  EXPECT_TRUE(f.host.countdownClosed);
  const auto waited = f.host.nowMicros - start;
  // The labels follow the changes of the wall clock's second, so the wait lies between four and
  // five seconds.
  EXPECT_GE(waited, 4'000'000);
  EXPECT_LE(waited, 5'000'000);
  // The busy pointer is released once the countdown closes.
  EXPECT_FALSE(f.host.busyPointer);
}

}  // namespace
}  // namespace lumivox
