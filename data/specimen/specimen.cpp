// Draws the shipped character set and reference graphic set as LED dots, with code numbers and sample
// lines spaced the way the program spaces them (one dark column after each letter, none after a graphic).
//   lumivox-specimen <VE2004_2.DFN> <orig_gs.dgs> <output.png>

#include "common/windows1252.h"
#include "led_image.h"
#include "shipped_files.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lumivox::specimen;

// Colour scheme: lit and unlit LED dots, small labels, and the section headings.
constexpr Rgb kBackground{16, 16, 20};
constexpr Rgb kLit{255, 72, 24};
constexpr Rgb kDark{60, 22, 18};
constexpr Rgb kLabel{170, 170, 170};
constexpr Rgb kHeading{110, 200, 255};

// A 5-pixel dot on a 6-pixel pitch leaves a 1-pixel gap between neighbouring dots.
constexpr int kPitch = 6;
constexpr int kLed = 5;
constexpr int kLabelScale = 2;
// Each cell is 62 pixels wide: eight columns of dots plus 14 pixels of spacing.
constexpr int kCellWidth = 8 * kPitch + 14;
// Each cell is 74 pixels high: a 14-pixel label, a 6-pixel gap, 42 pixels of dots and 12 pixels of
// spacing.
constexpr int kCellHeight = 7 * kLabelScale + 6 + 7 * kPitch + 12;
constexpr int kPerRow = 16;
constexpr int kMargin = 16;
constexpr int kStripColumns = 150;
// A text byte of this value introduces a two-digit graphic record number.
constexpr int kGraphicMarker = 6;

constexpr int kFirstPrintable = 0x20;
constexpr int kGraphicCharacters = 32;
constexpr int kFirstStarFrame = 32;
constexpr int kStarFrames = 13;
// The last star frame is 32 + 13 - 1 = 44, which is the last of the 45 graphic records.
constexpr int kLastStarFrame = kFirstStarFrame + kStarFrames - 1;

// A column of the rendered model, rows 0..6.
using Column = std::array<bool, 7>;

// The program's text walk: a byte 6 and two digits is a graphic character without a gap; any other byte is a
// glyph followed by dark gap columns; `factor` 2 doubles every column as wide lettering does.
std::vector<Column> renderText(const ShippedFiles& files, const std::string& text, int factor) {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The marker only counts when two more characters follow; a trailing marker is drawn as
        // glyph 6.
        if (byte == kGraphicMarker && i + 2 < text.size()) {
            // The digits "09" select record 9. The at() lookup throws instead of reading past the
            // 45 records.
            const Pattern& graphic = files.graphics.at(static_cast<std::size_t>((text[i + 1] - '0') * 10 + text[i + 2] - '0'));
            for (int c = 0; c < graphic.width; ++c) {
                Column column{};
                for (int r = 0; r < 7; ++r) {
                    column[static_cast<std::size_t>(r)] = graphic.lit(c, r);
                }
                columns.push_back(column);
            }
            // This skips the two digits, and the loop's ++i then steps past them.
            i += 2;
            continue;
        }
        const Pattern& glyph = files.glyphs[byte];
        for (int c = 0; c < glyph.width; ++c) {
            Column column{};
            for (int r = 0; r < 7; ++r) {
                column[static_cast<std::size_t>(r)] = glyph.lit(c, r);
            }
            // With factor 2, a glyph 5 columns wide becomes 10 columns.
            columns.insert(columns.end(), static_cast<std::size_t>(factor), column);
        }
        // The gap is 2 * factor - 1 dark columns: 1 for normal text, 3 for wide text. A 5-wide
        // glyph at factor 2 therefore takes 13 columns.
        columns.insert(columns.end(), static_cast<std::size_t>(2 * factor - 1), Column{});
    }
    return columns;
}

// Plain pixels, `scale` square each, for labels; lit dots only.
void drawLabel(LedImage& image, const ShippedFiles& files, int x, int y, const std::string& text, Rgb colour) {
    // Labels use the same glyphs as the LEDs at factor 1, so hex codes and headings are drawn with
    // the sign's own font.
    const std::vector<Column> columns = renderText(files, text, 1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < 7; ++r) {
            if (columns[c][r]) {
                // Only lit dots are painted, each as a 2-by-2 block, so the background shows
                // through elsewhere.
                image.fillRect(x + static_cast<int>(c) * kLabelScale, y + static_cast<int>(r) * kLabelScale, kLabelScale,
                               kLabelScale, colour);
            }
        }
    }
}

void drawLeds(LedImage& image, int x, int y, const std::vector<Column>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < 7; ++r) {
            // Unlit dots are drawn too, so the full extent of each column stays visible.
            image.fillRect(x + static_cast<int>(c) * kPitch, y + static_cast<int>(r) * kPitch, kLed, kLed,
                           columns[c][r] ? kLit : kDark);
        }
    }
}

// A pattern shown over exactly its width, so the width byte is visible as the extent of the dark dots.
void drawPatternCell(LedImage& image, const ShippedFiles& files, int x, int y, const std::string& label,
                     const Pattern& pattern, int shownWidth) {
    drawLabel(image, files, x, y, label, kLabel);
    // The columns start all unlit; shownWidth can be larger than the pattern's width, and lit()
    // returns false from column 8 on.
    std::vector<Column> columns(static_cast<std::size_t>(shownWidth));
    for (int c = 0; c < shownWidth; ++c) {
        for (int r = 0; r < 7; ++r) {
            columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = pattern.lit(c, r);
        }
    }
    // The dots start 20 pixels below the label, matching the label height plus the gap in
    // kCellHeight.
    drawLeds(image, x, y + 7 * kLabelScale + 6, columns);
}

std::string hex(int code) {
    std::ostringstream out;
    // Codes are padded to two uppercase digits; 10 becomes "0A".
    out << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << code;
    return out.str();
}

std::string twoDigits(int n) {
    std::ostringstream out;
    out << std::setw(2) << std::setfill('0') << n;
    return out.str();
}

std::string graphic(int n) {
    // graphic(9) yields the marker byte followed by "09", which renderText reads back as graphic
    // record 9.
    return std::string(1, static_cast<char>(kGraphicMarker)) + twoDigits(n);
}

struct Sample {
    std::string text;
    int factor;
};

std::vector<Sample> samples() {
    const std::vector<std::pair<const char*, int>> utf8 = {
        {"Lumivox LED-Anzeige 12:45", 1},
        {"0123456789 24.12.25 3,99", 1},
        {"Größe Ärger Übel Straße", 1},
        {"ÖFFNUNGSZEITEN MÜHLE", 1},
        {"äöü ß § 12,50 € Füße", 1},
        {"gjpqy Wq fox? (yes!) 'it's'", 1},
        {"THE QUICK BROWN FOX", 1},
        {"JUMPS OVER THE LAZY DOG", 1},
        {"the quick brown fox jumps", 1},
        {"over the lazy dog. Hallo!", 1},
        {"Ça coûte 5 €, élève, señor", 1},
        {"Øre, Ñandú, Œuvre, naïve", 1},
        {"À bientôt! ¿Qué? ¡Sí! Åse", 1},
        {"Ÿ ÿ æ ø å þ ð Ð Þ µ ×÷", 1},
        {"#@&%*+=<>/\\_^~|$", 1},
        {"©®™ °C ±½¼¾ «» „“” …", 1},
        {"Angebot 3,99 €", 2},
    };
    std::vector<Sample> result;
    for (const auto& [text, factor] : utf8) {
        // Each line is converted from UTF-8 here, and renderText then uses each resulting char as
        // a glyph index.
        result.push_back({lumivox::windows1252FromUtf8(text), factor});
    }
    // The display's own positions of the German letters, "§" and "€": they must look like the lines above.
    result.push_back({"Display bytes: [\\]{|}~\x7F\x89", 1});
    // A line that mixes ordinary text with graphic records 0..6, 9 and 10, drawn through the
    // marker form.
    result.push_back({"Tel. " + graphic(9) + " 0711 " + graphic(10) + " 8-18 " + graphic(5) + graphic(4) + graphic(6) + " " +
                          graphic(0) + graphic(1) + graphic(2) + graphic(3),
                      1});
    return result;
}

// Frame order of one pass of the star effect.
std::vector<int> starPass() {
    // The pass runs 32..44, then 37..40, then 33..35, for 20 frames in all.
    std::vector<int> frames;
    for (int n = kFirstStarFrame; n <= kLastStarFrame; ++n) {
        frames.push_back(n);
    }
    for (int n = 37; n <= 40; ++n) {
        frames.push_back(n);
    }
    for (int n = 33; n <= 35; ++n) {
        frames.push_back(n);
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for wrong usage and 1 when reading or writing fails.
    if (argc != 4) {
        std::cerr << "usage: lumivox-specimen <character set> <graphic set> <output.png>\n";
        return 2;
    }
    std::string error;
    const std::optional<ShippedFiles> files = readShippedFiles(argv[1], argv[2], error);
    if (!files) {
        std::cerr << error << '\n';
        return 1;
    }

    const std::vector<Sample> lines = samples();
    const std::vector<int> pass = starPass();
    // (224 + 15) / 16 = 14 rows hold the codes 0x20..0xFF.
    const int charsetRows = (256 - kFirstPrintable + kPerRow - 1) / kPerRow;
    const int headingHeight = 7 * kLabelScale + 10;
    const int stripHeight = 7 * kPitch + 8;
    // The height adds up every section in drawing order. With 19 sample lines it comes to 2434
    // pixels.
    const int height = kMargin + headingHeight + charsetRows * kCellHeight + headingHeight +
                       static_cast<int>(lines.size()) * stripHeight + headingHeight + 2 * kCellHeight + headingHeight +
                       kCellHeight + headingHeight + kCellHeight + kMargin;
    // The width is 32 + max(16 * 62, 150 * 6) = 1024 pixels, which also fits the 20 star-pass
    // cells at 46 pixels each.
    const int width = 2 * kMargin + std::max(kPerRow * kCellWidth, kStripColumns * kPitch);
    LedImage image(width, height, kBackground);

    int y = kMargin;
    drawLabel(image, *files, kMargin, y, "Character set VE2004_2.DFN (hex codes)", kHeading);
    y += headingHeight;
    for (int code = kFirstPrintable; code < 256; ++code) {
        const int cell = code - kFirstPrintable;
        // Code 0x30 is cell 16, so it lands in row 1, column 0.
        drawPatternCell(image, *files, kMargin + (cell % kPerRow) * kCellWidth, y + (cell / kPerRow) * kCellHeight, hex(code),
                        files->glyphs[static_cast<std::size_t>(code)], files->glyphs[static_cast<std::size_t>(code)].width);
    }
    y += charsetRows * kCellHeight;

    drawLabel(image, *files, kMargin, y, "Sample lines, 150 columns", kHeading);
    y += headingHeight;
    for (const Sample& sample : lines) {
        std::vector<Column> columns = renderText(*files, sample.text, sample.factor);
        // One unlit column in front of each strip matches the leading gap of the display.
        columns.insert(columns.begin(), Column{});
        // Resizing truncates longer lines and pads shorter ones with unlit columns, so every strip
        // is exactly 150 columns wide.
        columns.resize(kStripColumns);
        drawLeds(image, kMargin, y, columns);
        y += stripHeight;
    }

    drawLabel(image, *files, kMargin, y, "Graphic set orig_gs.dgs, characters 00 to 31", kHeading);
    y += headingHeight;
    for (int n = 0; n < kGraphicCharacters; ++n) {
        // Graphics are shown over all eight columns regardless of their width byte, so bits beyond
        // the width remain visible.
        drawPatternCell(image, *files, kMargin + (n % kPerRow) * kCellWidth, y + (n / kPerRow) * kCellHeight, twoDigits(n),
                        files->graphics[static_cast<std::size_t>(n)], 8);
    }
    y += 2 * kCellHeight;

    drawLabel(image, *files, kMargin, y, "Star frames 32 to 44", kHeading);
    y += headingHeight;
    for (int n = kFirstStarFrame; n <= kLastStarFrame; ++n) {
        drawPatternCell(image, *files, kMargin + (n - kFirstStarFrame) * kCellWidth, y, twoDigits(n),
                        files->graphics[static_cast<std::size_t>(n)], 7);
    }
    y += kCellHeight;

    drawLabel(image, *files, kMargin, y, "One pass of the star: 32-44, 37-40, 33-35", kHeading);
    y += headingHeight;
    // Pass cells are 46 pixels wide, narrower than kCellWidth, so all 20 frames fit on one row.
    const int passCell = 7 * kPitch + 4;
    for (std::size_t i = 0; i < pass.size(); ++i) {
        drawPatternCell(image, *files, kMargin + static_cast<int>(i) * passCell, y, twoDigits(pass[i]),
                        files->graphics[static_cast<std::size_t>(pass[i])], 7);
    }

    if (!image.writePng(argv[3], error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
