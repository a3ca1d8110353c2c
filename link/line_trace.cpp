/*
 * Writes the line trace as plain text to a stream. The constructor writes the header; each public
 * call then adds a paragraph break or timed lines. Times are printed in milliseconds relative to
 * startMicros_. Byte chunks are split into rows of up to 16 bytes with aligned hex and printable
 * columns. Every write is flushed at once.
 */
#include "link/line_trace.h"

#include <algorithm>
#include <cstdio>

namespace lumivox {

namespace {

constexpr std::size_t BytesPerLine = 16;
constexpr int TimeWidth = 12;

// Whole milliseconds, a dot, then three digits of microseconds: 2311 µs gives "2.311".
std::string millisText(std::int64_t micros) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(micros / 1000),
                static_cast<long long>(micros % 1000));
  return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string dateText(const WallTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// Hex of up to 16 bytes, padded to the full width, then their printable characters.
std::string bytesColumns(Bytes::const_iterator first, Bytes::const_iterator last) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  std::string printable;
  for (auto it = first; it != last; ++it) {
    if (!hex.empty()) hex += ' ';
    hex += Digits[*it >> 4];
    hex += Digits[*it & 0x0F];
    printable += (*it >= 0x20 && *it < 0x7F) ? static_cast<char>(*it) : '.';
  }
  // Pads the hex part to 47 characters (16 bytes × 3 − 1), so the printable column starts at the
  // same place on short rows: a single 0x4F gives "4F" followed by 45 blanks.
  hex.resize(BytesPerLine * 3 - 1, ' ');
  return hex + "  " + printable;
}

}  // namespace

LineTrace::LineTrace(std::ostream& out, const std::string& program, const WallTime& started,
                     std::int64_t startMicros)
    : out_(out), startMicros_(startMicros) {
  // The header is German, like the other texts shown to the operator.
  out_ << program << ", Mitschnitt der Leitung vom " << dateText(started) << "\n"
       << "Zeit in ms seit Beginn; PC> gesendet, PC< empfangen, PC! nicht gesendet (Schnittstelle zu)\n";
  out_.flush();
}

void LineTrace::portOpened(std::int64_t atMicros, int portNumber, const std::string& settingsText, bool opened) {
  // Each port opening starts its own paragraph, like an exchange.
  newParagraph();
  line(atMicros, "COM " + std::to_string(portNumber) + " " + settingsText + (opened ? " geöffnet" : " nicht geöffnet"));
}

void LineTrace::exchangeBegins() { newParagraph(); }

void LineTrace::sent(std::int64_t atMicros, const Bytes& bytes, bool accepted) {
  chunk(atMicros, accepted ? "PC>" : "PC!", bytes);
}

void LineTrace::received(std::int64_t atMicros, const Bytes& bytes) { chunk(atMicros, "PC<", bytes); }

void LineTrace::newParagraph() {
  out_ << "\n";
  out_.flush();
}

void LineTrace::line(std::int64_t atMicros, const std::string& text) {
  out_ << padLeft(millisText(atMicros - startMicros_), TimeWidth) << " " << text << "\n";
  out_.flush();
}

void LineTrace::chunk(std::int64_t atMicros, const char* direction, const Bytes& bytes) {
  // An empty chunk writes nothing, not even its time.
  if (bytes.empty()) return;
  for (std::size_t at = 0; at < bytes.size(); at += BytesPerLine) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at + BytesPerLine, bytes.size()));
    // Only a chunk's first row carries the time; 20 bytes make a timed row of 16 and an untimed
    // row of 4.
    const std::string time = at == 0 ? millisText(atMicros - startMicros_) : "";
    out_ << padLeft(time, TimeWidth) << " " << direction << " " << bytesColumns(first, last) << "\n";
  }
  out_.flush();
}

}  // namespace lumivox
