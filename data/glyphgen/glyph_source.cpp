/*
 * Parses pixel-art sources into a GlyphSheet. addSource splits the text on '\n' and skips blank
 * lines and lines starting with ';'. It reads a header "code N width W", then exactly seven rows,
 * turning each '#' into a bit with column 0 in bit 7. It stops at the first fault and returns the
 * file name and 1-based line. Blocks stored before the fault stay in the sheet. All sources added
 * to one sheet share its slots, so a code drawn again in a later file is reported together with
 * where it was first drawn.
 */
#include "glyph_source.h"

#include <charconv>
#include <sstream>

namespace lumivox::glyphgen {

namespace {

std::string_view trimRight(std::string_view s) {
    // Dropping '\r' lets CRLF sources parse; trimLeft leaves it alone.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    return s;
}

// Returns an empty word once `s` holds only blanks, and consumes the word from `s`.
std::string_view nextWord(std::string_view& s) {
    s = trimLeft(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') {
        ++end;
    }
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// Decimal, or hexadecimal with a 0x prefix; nothing when the word is not a whole number.
std::optional<int> parseNumber(std::string_view word) {
    int base = 10;
    // "0x41" gives 65 and "65" gives 65. A bare "0x" is read in base 10 and fails at 'x'.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        word.remove_prefix(2);
        base = 16;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // Trailing characters ("12a") and values outside int both give nothing.
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::string hexCode(int code) {
    std::ostringstream out;
    // Pads one hex digit to two: 5 gives "0x05", 65 gives "0x41".
    out << "0x" << std::hex << std::uppercase << (code < 16 ? "0" : "") << code;
    return out.str();
}

// A final '\n' adds no empty line, but "a\n\nb" gives "a", "" and "b". Empty text gives no lines.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace

std::string describe(const SourceError& error) {
    return error.file + ":" + std::to_string(error.line) + ": " + error.message;
}

// One empty slot per code 0..maxCode; maxCode() recomputes the bound from the size.
GlyphSheet::GlyphSheet(int maxCode) : glyphs_(static_cast<std::size_t>(maxCode) + 1) {}

std::optional<SourceError> GlyphSheet::addSource(std::string_view text, std::string_view fileName) {
    const std::vector<std::string_view> lines = splitLines(text);
    // Turns the 0-based index into the 1-based line of the message.
    const auto fault = [&](std::size_t index, std::string message) {
        return SourceError{std::string(fileName), static_cast<int>(index) + 1, std::move(message)};
    };

    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = trimRight(lines[i]);
        // A comment's ';' must be in the first column. "  ;" is not skipped, so it is then
        // rejected as a header.
        if (trimLeft(line).empty() || line.front() == ';') {
            ++i;
            continue;
        }

        std::string_view rest = line;
        // "code" and "width" must match exactly; anything after the fourth word is a free label.
        const std::string_view codeWord = nextWord(rest);
        const std::optional<int> code = parseNumber(nextWord(rest));
        const std::string_view widthWord = nextWord(rest);
        const std::optional<int> width = parseNumber(nextWord(rest));
        if (codeWord != "code" || widthWord != "width" || !code || !width) {
            return fault(i, "expected a block header 'code <number> width <number>', found '" + std::string(line) + "'");
        }
        if (*code < 0 || *code > maxCode()) {
            return fault(i, "code " + std::to_string(*code) + " is outside 0.." + std::to_string(maxCode()));
        }
        if (*width < 1 || *width > kMaxGlyphWidth) {
            return fault(i, "glyph " + hexCode(*code) + " is " + std::to_string(*width) + " columns wide; it must be 1 to " +
                                std::to_string(kMaxGlyphWidth));
        }
        // Finds a draw from this source or from any source added earlier.
        const std::optional<Glyph>& earlier = glyphs_[static_cast<std::size_t>(*code)];
        if (earlier) {
            return fault(i, "code " + hexCode(*code) + " is drawn twice; first at " + earlier->file + ":" +
                                std::to_string(earlier->line));
        }

        Glyph glyph{*width, {}, std::string(fileName), static_cast<int>(i) + 1};
        const std::size_t header = i;
        for (int row = 0; row < kGlyphRows; ++row) {
            ++i;
            if (i >= lines.size()) {
                return fault(header, "glyph " + hexCode(*code) + " has " + std::to_string(row) + " rows; it needs " +
                                         std::to_string(kGlyphRows));
            }
            const std::string_view pixels = trimRight(lines[i]);
            // A blank line or the next header inside a block means too few rows, reported at the
            // block's header. A ';' line here counts as a row.
            if (pixels.empty() || pixels.starts_with("code")) {
                return fault(header, "glyph " + hexCode(*code) + " has " + std::to_string(row) + " rows; it needs " +
                                         std::to_string(kGlyphRows));
            }
            // Rows are not trimmed on the left, so leading blanks count as columns.
            if (static_cast<int>(pixels.size()) != *width) {
                return fault(i, "row has " + std::to_string(pixels.size()) + " columns but glyph " + hexCode(*code) +
                                    " is " + std::to_string(*width) + " wide");
            }
            for (std::size_t column = 0; column < pixels.size(); ++column) {
                if (pixels[column] == '#') {
                    // Example: with width 5, "#.#.." gives 0x80 | 0x20 = 0xA0.
                    glyph.rows[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80U >> column);
                } else if (pixels[column] != '.') {
                    return fault(i, std::string("row holds '") + pixels[column] + "'; only '#' and '.' are pixels");
                }
            }
        }
        // A block is stored only after all seven rows pass, so a faulty block fills no slot.
        glyphs_[static_cast<std::size_t>(*code)] = std::move(glyph);
        // Steps past the block's last row to the next line.
        ++i;
    }
    return std::nullopt;
}

}  // namespace lumivox::glyphgen
