/*
 * Checks the line trace: a two-line header, then one line per chunk of up to 16 bytes with
 * milliseconds since the start, a direction mark, hex and printable characters, grouped into
 * paragraphs by blank lines. Helpers parse a trace back into lines, paragraphs and bytes of one
 * direction. TracedSign runs a DisplayLink through a TracingPort to an emulated sign on virtual
 * time, so the link tests can check which bytes landed in which paragraph.
 */
#include "link/line_trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "emulator/display_emulator.h"
#include "emulator/emulator_port.h"
#include "link/display_link.h"
#include "link/tracing_port.h"
#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

using testing::VirtualHost;

// std::getline drops each newline, and a final newline adds no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The trace after its two header lines, cut into paragraphs at the blank lines.
std::vector<std::vector<std::string>> paragraphsOf(const std::string& text) {
  std::vector<std::vector<std::string>> paragraphs;
  const std::vector<std::string> lines = linesOf(text);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      paragraphs.emplace_back();
    } else {
      if (paragraphs.empty()) paragraphs.emplace_back();
      paragraphs.back().push_back(lines[i]);
    }
  }
  return paragraphs;
}

// The bytes written in a paragraph's lines of one direction, read back from their hex.
Bytes tracedBytes(const std::vector<std::string>& paragraph, const std::string& direction) {
  Bytes bytes;
  for (const std::string& line : paragraph) {
    // Column layout: a 12-character time, a space, the three-character direction at 13–15, a
    // space, then up to 16 hex pairs in 47 characters from column 17. In "       0.530 PC> AA"
    // that gives "PC>" and AA. Shorter lines and other directions are skipped.
    if (line.size() < 17 || line.substr(13, 3) != direction) continue;
    std::istringstream hex(line.substr(17, 47));
    for (std::string pair; hex >> pair;) bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

TEST(LineTrace, HeaderNamesProgramAndDate) {
  std::ostringstream out;
  // The header shows the wall time only to the second.
  LineTrace trace(out, "lumivox-cli 2.5", WallTime{2026, 3, 7, 9, 4, 5, 6}, 0);
  EXPECT_EQ(out.str(),
            "lumivox-cli 2.5, Mitschnitt der Leitung vom 2026-03-07 09:04:05\n"
            "Zeit in ms seit Beginn; PC> gesendet, PC< empfangen, PC! nicht gesendet (Schnittstelle zu)\n");
}

struct ChunkCase {
  const char* name;
  std::int64_t atMicros;  // since the trace began
  // Refused is a write while the port is closed, traced with the PC! mark.
  enum { Sent, Refused, Received } kind;
  Bytes bytes;
  std::vector<std::string> lines;
};

void PrintTo(const ChunkCase& c, std::ostream* out) { *out << c.name; }

class LineTraceChunk : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(LineTraceChunk, WritesTimeDirectionHexAndCharacters) {
  const ChunkCase& c = GetParam();
  std::ostringstream out;
  // The trace begins at 5,000,000 µs, so the time column must count from that start rather than
  // from the host clock's zero.
  LineTrace trace(out, "p", WallTime{}, 5'000'000);
  const std::size_t headerEnd = out.str().size();
  const std::int64_t at = 5'000'000 + c.atMicros;
  if (c.kind == ChunkCase::Received) trace.received(at, c.bytes);
  else trace.sent(at, c.bytes, c.kind == ChunkCase::Sent);
  EXPECT_EQ(linesOf(out.str().substr(headerEnd)), c.lines);
}

// Bytes 0x20 to 0x7E print as themselves and all others as a dot. After 16 bytes a continuation
// line follows with a blank time column, 4,000,123,456 µs prints as 4000123.456, and an empty
// chunk writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTraceChunk,
    ::testing::Values(
        ChunkCase{"wake", 530, ChunkCase::Sent, {0xAA},
                  {"       0.530 PC> AA                                               ."}},
        ChunkCase{"answer", 2'311, ChunkCase::Received, {'O'},
                  {"       2.311 PC< 4F                                               O"}},
        ChunkCase{"refused", 0, ChunkCase::Refused, {0xA5},
                  {"       0.000 PC! A5                                               ."}},
        ChunkCase{"printable edges", 7, ChunkCase::Received, {0x1F, 0x20, 0x7E, 0x7F, 0x80, 0xFF, 0x0D},
                  {"       0.007 PC< 1F 20 7E 7F 80 FF 0D                             . ~...."}},
        ChunkCase{"seventeen bytes after hours", 4'000'123'456, ChunkCase::Received, bytesOf("0123456789ABCDEFG"),
                  {" 4000123.456 PC< 30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46  0123456789ABCDEF",
                   "             PC< 47                                               G"}},
        ChunkCase{"exactly sixteen", 1'000, ChunkCase::Sent, Bytes(16, 0x42),
                  {"       1.000 PC> 42 42 42 42 42 42 42 42 42 42 42 42 42 42 42 42  BBBBBBBBBBBBBBBB"}},
        ChunkCase{"nothing", 9, ChunkCase::Received, {}, {}}));

TEST(LineTrace, PortOpenedStandsInAParagraphOfItsOwn) {
  std::ostringstream out;
  LineTrace trace(out, "p", WallTime{}, 0);
  trace.portOpened(12'000, 3, "19200,N,8,2", true);
  trace.portOpened(13'500, 4, "9600,E,7,1", false);
  // Each opening, successful or not, is its own paragraph, with a blank line between the two.
  EXPECT_EQ(paragraphsOf(out.str()),
            (std::vector<std::vector<std::string>>{{"      12.000 COM 3 19200,N,8,2 geöffnet"},
                                                  {"      13.500 COM 4 9600,E,7,1 nicht geöffnet"}}));
}

// A link on virtual time through a tracing port to an emulated sign.
struct TracedSign {
  TracedSign() {
    // Lets the virtual host jump straight to the emulator's next arriving byte instead of waiting
    // tick by tick.
    host.nextInputMicros = [this] { return port.nextArrivalMicros(); };
    tracing.follow(link);
    // This opening becomes the trace's first paragraph, which every TracedLink test counts.
    link.openDisplayPort(1, LineSettings{});
  }
  std::vector<std::vector<std::string>> paragraphs() const { return paragraphsOf(out.str()); }

  // Members are built in declaration order, and each uses ones above it: the port reads host time,
  // startMicros reads the host, the trace writes to out, tracing wraps port and trace, and link
  // wraps tracing. Reordering them would use members not yet constructed.
  VirtualHost host;
  DisplayEmulator sign;
  EmulatorPort port{sign, [this] { return host.nowMicros; }, 1};
  std::ostringstream out;
  const std::int64_t startMicros = host.nowMicros;
  LineTrace trace{out, "lumivox-test", host.wallClock(), startMicros};
  TracingPort tracing{port, trace, host};
  DisplayLink link{tracing, host};
};

TEST(TracedLink, AFullReadIsOneParagraphWith7427BytesAfterTheReadCommand) {
  TracedSign s;
  ASSERT_TRUE(s.link.readDisplayMemory().image.has_value());
  const auto paragraphs = s.paragraphs();
  // The port opening plus one paragraph for the whole read.
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(paragraphs[0], std::vector<std::string>{"       0.000 COM 1 19200,N,8,2 geöffnet"});
  const std::vector<std::string>& read = paragraphs[1];
  ASSERT_GE(read.size(), 4u);
  EXPECT_EQ(read[0].substr(12), " PC> AA                                               .");
  EXPECT_EQ(read[1].substr(12), " PC< 4F                                               O");
  EXPECT_EQ(read[2].substr(12), " PC> 53                                               S");
  EXPECT_EQ(tracedBytes(read, "PC>"), (Bytes{0xAA, 'S'}));
  // The answer to "S": the memory, its XOR byte and two bytes more.
  const Bytes answer = tracedBytes(std::vector<std::string>(read.begin() + 3, read.end()), "PC<");
  ASSERT_EQ(answer.size(), 7427u);
  EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 7424), s.sign.image());
  // 7,428 received bytes in all: the wake answer 'O' plus the 7,427 answering "S".
  EXPECT_EQ(tracedBytes(read, "PC<").size(), 7428u);
}

TEST(TracedLink, EachExchangeBeginsAParagraphAtItsFirstByte) {
  TracedSign s;
  // Advancing virtual time 250 ms puts the query at 250.000 in the time column.
  s.host.nowMicros += 250'000;
  s.link.queryDisplayStatus(5, 40);
  ASSERT_TRUE(s.link.writeMemoryBlock(GraphicAreaAddress, Bytes(256, 7), write_timing::graphics));
  const auto paragraphs = s.paragraphs();
  // Opening, status query and write, each a paragraph of its own.
  ASSERT_EQ(paragraphs.size(), 3u);
  // The status query, timed from the start of the trace.
  EXPECT_EQ(paragraphs[1][0], "     250.000 PC> A5                                               .");
  EXPECT_EQ(tracedBytes(paragraphs[1], "PC<"), (Bytes{0, 80, 25, 'L', 'X'}));
  // The write: wake, "E", header, one go-ahead and the block, with the sign's answers, in one paragraph.
  EXPECT_EQ(tracedBytes(paragraphs[2], "PC>").size(), 1u + 1 + 14 + 1 + 256);
  // The sign answers the wake, echoes the 14 header bytes and sends one go-ahead: 1 + 14 + 1
  // bytes.
  EXPECT_EQ(tracedBytes(paragraphs[2], "PC<").size(), 1u + 14 + 1);
  EXPECT_EQ(paragraphs[2][0].substr(12, 7), " PC> AA");
}

TEST(TracedLink, ReSentWakeBytesStayInTheirExchangesParagraph) {
  TracedSign s;
  Fault silence = Fault::of(FaultKind::Silence);
  silence.persistent = true;
  // A persistent silence makes every wake byte go unanswered.
  s.sign.injectFault(silence);
  EXPECT_FALSE(s.link.wakeDisplay(100, true));
  const auto paragraphs = s.paragraphs();
  ASSERT_EQ(paragraphs.size(), 2u);
  // All three wake bytes are sent and land in one paragraph, one line each, not a paragraph per
  // resend.
  EXPECT_EQ(tracedBytes(paragraphs[1], "PC>"), (Bytes{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(paragraphs[1].size(), 3u);
}

TEST(TracedLink, APortThatDidNotOpenIsTracedAndNothingGoesOut) {
  TracedSign s;
  // Opening COM 2 fails; its failure is traced as a paragraph, and nothing after it reaches the
  // line.
  s.link.openDisplayPort(2, LineSettings{});
  EXPECT_EQ(s.link.wakeDisplay(10, false).failure, LinkFailure::PortNotOpen);
  const auto paragraphs = s.paragraphs();
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(paragraphs[1][0].substr(12), " COM 2 19200,N,8,2 nicht geöffnet");
}

TEST(TracedLink, BytesForALineThatHasGoneAreMarkedNotSent) {
  TracedSign s;
  s.link.queryDisplayStatus(5, 40);
  s.port.close();
  // Written straight through the tracing port after the emulator port has closed.
  s.tracing.write({BlockGoAhead});
  const auto paragraphs = s.paragraphs();
  ASSERT_EQ(paragraphs.size(), 2u);
  // The refused byte joins the status query's paragraph rather than opening a new one, and the
  // query byte stays the only one marked sent.
  EXPECT_EQ(tracedBytes(paragraphs[1], "PC!"), Bytes{BlockGoAhead});
  EXPECT_EQ(tracedBytes(paragraphs[1], "PC>"), Bytes{StatusQueryByte});
}

}  // namespace
}  // namespace lumivox
