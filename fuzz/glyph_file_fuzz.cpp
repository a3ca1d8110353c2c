// Character set and graphic set bytes of any content, read by the glyph renderer: records, the width of an
// arbitrary text, and that text drawn into the model and onto the simulated display.
#include <cstddef>
#include <cstdint>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"
#include "sim/text_renderer.h"

using namespace lumivox;

namespace {

// Every record, also those before and past the end of the file, reads the file's bytes or zeros.
void checkRecords(const GlyphFile& file, GlyphLayout layout) {
  for (int number = -2; number <= 300; ++number) {
    const Glyph glyph = file.record(number);
    const std::int64_t start = layout.firstOffset + std::int64_t{layout.stride} * number;
    fuzz::require(glyph.width == file.byteAt(start));
    for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
      fuzz::require(glyph.rows[row] == file.byteAt(start + 1 + static_cast<std::int64_t>(row)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const bool wide = input.flag();
  const int columns = input.inRange(8, 24);
  const int sizeIndex = input.inRange(0, 2);
  const int startColumn = input.inRange(0, 40) - 8;
  const Bytes text = input.take(input.byte() % 48);
  const Bytes fileBytes = input.rest();

  const auto read = readGlyphFileBytes(fuzz::scratch().write(file_names::font, fileBytes));
  fuzz::require(read == fileBytes);

  SimCanvas canvas(columns);
  canvas.fontFile = GlyphFile(fileBytes, characterSetLayout);
  canvas.graphicFile = GlyphFile(fileBytes, graphicSetLayout);
  canvas.selectSize(sizeIndex);
  checkRecords(canvas.fontFile, characterSetLayout);
  checkRecords(canvas.graphicFile, graphicSetLayout);
  for (int code = 0; code < 256; ++code) {
    fuzz::require(canvas.fetchGlyph(static_cast<std::uint8_t>(code)) == canvas.fontFile.record(code));
  }

  // The text ends where its measure says, in the model and on the display.
  const int measured = canvas.measureText(text, wide);
  fuzz::require(measured >= 0);
  LedArray model;
  fuzz::require(renderText(model, text, startColumn, wide, {canvas.fontFile, canvas.graphicFile}) ==
                startColumn + measured);
  fuzz::require(canvas.renderText(text, startColumn, wide) == startColumn + measured);
  canvas.array_refresh();
  for (int column = 0; column < columns; ++column) canvas.drawColumnFromArray(column);
  canvas.array_neu();
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < 7; ++row) fuzz::require(canvas.ledArray.isLit(row, column) == model.isLit(row, column));
  }
  return 0;
}
